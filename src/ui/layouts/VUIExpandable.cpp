/*
 * Folds a section open and shut by animating the preferred size of its layout element.
 * VUIExpandableSection turns toggle changes into Open and Close, each of which runs a tween that
 * writes the size through SetOpenness. No separate flag records the state: IsOpen and IsClosed
 * compare the preferred height with the opened and closed heights, so whatever writes that height
 * can also change the state. A finished close, or a layout completed while closed, ends in
 * OnCloseCompleted.
 */
#include "ui/layouts/VUIExpandable.h"

#include "engine/canvas/layout/Layout.h"
#include "platform/device/DeviceInfo.h"
#include "ui/elements/VUICanvas.h"
#include "ui/toggles/VUIToggleButton.h"
#include "ui/utilities/CanvasElementEvents.h"
#include "ui/utilities/GraphicHelpers.h"

namespace plumette {

void VUIExpandableLayoutElement::Describe(Fields<VUIExpandableLayoutElement>& fields) {
    using Self = VUIExpandableLayoutElement;
    fields.Inherit<VUILayoutElement>();
    fields.Add("m_MatchContentWidth", &Self::m_MatchContentWidth)
        .Add("m_MatchContentHeight", &Self::m_MatchContentHeight);
    fields.Add("m_CloseEaseType", &Self::m_CloseEaseType).Add("m_CloseDuration", &Self::m_CloseDuration);
    fields.Add("m_ClosedWidth", &Self::m_ClosedWidth).Add("m_ClosedHeight", &Self::m_ClosedHeight);
    fields.Add("m_OpenEaseType", &Self::m_OpenEaseType).Add("m_OpenDuration", &Self::m_OpenDuration);
    fields.Add("m_OpenedWidth", &Self::m_OpenedWidth).Add("m_OpenedHeight", &Self::m_OpenedHeight);
    fields.Add("m_ToggleObjects", &Self::m_ToggleObjects);
}

// Width and height are maximised apart and may come from different rectangles: 300 by 40 and 120
// by 200 give 300 by 200.
Vec2 VUIExpandableLayoutElement::GetMaxPreferredSize(const SceneObject& root) {
    Vec2 size{};
    for (const canvas::AnchoredRect* rect : root.GetComponentsInChildren<canvas::AnchoredRect>()) {
        for (const canvas::Axis axis : canvas::kBothAxes)
            size[axis] = std::max(size[axis], canvas::Layout::Measure(*rect, axis).preferred);
    }
    return size;
}

void VUIExpandableLayoutElement::Open() {
    OpenStarted();
    // Shown before UpdateConstraints, which measures active rectangles only.
    ShowToggleObjects(true);
    UpdateConstraints();
    Animate(0, 1, m_OpenDuration, m_OpenEaseType).OnComplete([this] { Opened(); });
}

// The toggle objects stay visible until the tween ends and OnCloseCompleted hides them.
void VUIExpandableLayoutElement::Close() {
    Animate(1, 0, m_CloseDuration, m_CloseEaseType)
        .OnComplete({this, &VUIExpandableLayoutElement::OnCloseCompleted});
}

void VUIExpandableLayoutElement::UpdateConstraints() {
    // Read first, because the -1 below makes IsOpen false.
    const bool wasOpen = IsOpen();
    // Takes away the old height, which could otherwise keep the measured content from shrinking.
    SetPreferredHeight(-1);
    if (m_MatchContentWidth || m_MatchContentHeight) {
        canvas::Layout::Rebuild(GetRect());
        const Vec2 content = GetMaxPreferredSize(Object());
        m_OpenedWidth = m_MatchContentWidth ? content.x : m_OpenedWidth;
        m_OpenedHeight = m_MatchContentHeight ? content.y : m_OpenedHeight;
    }
    // Negative sizes become 0; a height of -1 has its own meaning in IsClosed.
    for (float* size : {&m_ClosedWidth, &m_ClosedHeight, &m_OpenedWidth, &m_OpenedHeight})
        *size = std::max(*size, 0.0f);
    if (wasOpen)
        SetOpenness(1);
}

void VUIExpandableLayoutElement::OnCreate() {
    VUILayoutElement::OnCreate();
    // At exactly 1024 the durations stay as configured.
    if (DeviceInfo::Facts().memoryMegabytes < RAM_THRESHOLD_FOR_ANIMATIONS)
        m_OpenDuration = m_CloseDuration = 0;
    if (const auto events = GetComponent<CanvasElementEvents>())
        events->LayoutCompleted.Add(this, [this] { m_WasLayoutRebuilt = IsActiveAndEnabled(); });
}

void VUIExpandableLayoutElement::OnLateFrame() {
    // The flag is cleared even for an open element, and several layouts before this point lead to
    // one call.
    if (std::exchange(m_WasLayoutRebuilt, false) && IsClosed())
        OnCloseCompleted();
}

Tween VUIExpandableLayoutElement::Animate(float from, float to, float seconds, Ease ease) {
    // Stops a running tween, which would go on writing the same size.
    Tweens::Kill(this);
    SetOpenness(from);
    return Tweens::Value(this, from, to, seconds, [this](float openness) { SetOpenness(openness); })
        .SetEase(ease);
}

void VUIExpandableLayoutElement::SetOpenness(float openness) {
    // Exact at the ends, which IsOpen and IsClosed compare with.
    SetPreferredSize(glm::mix(Vec2(m_ClosedWidth, m_ClosedHeight), Vec2(m_OpenedWidth, m_OpenedHeight),
                              Clamp01(openness)));
}

void VUIExpandableLayoutElement::ShowToggleObjects(bool isShown) {
    for (const auto& object : m_ToggleObjects)
        object->SetActive(isShown);
}

void VUIExpandableLayoutElement::OnCloseCompleted() {
    ShowToggleObjects(false);
    // Clears the current event system's selection, even if that lies outside this element.
    VUIEventSystem::SetSelectedObject();
    Closed();
}

void VUIExpandableSectionOverlay::Describe(Fields<VUIExpandableSectionOverlay>& fields) {
    fields.Add("m_Images", &VUIExpandableSectionOverlay::m_Images)
        .Add("m_Color", &VUIExpandableSectionOverlay::m_Color);
}

void VUIExpandableSectionOverlay::SetStyle(const StylePtr& style) {
    if (style)
        SetColor(style->BackgroundColor);
}

void VUIExpandableSectionOverlay::SetColor(Color color) {
    m_Color = color;
    for (const auto& image : m_Images)
        image->SetColor(color);
}

void VUIExpandableSection::Describe(Fields<VUIExpandableSection>& fields) {
    using Self = VUIExpandableSection;
    fields.Add("m_Expandable", &Self::m_Expandable).Add("m_ContentOverlay", &Self::m_ContentOverlay);
    fields.Add("m_Toggle", &Self::m_Toggle).Add("m_StateIndicator", &Self::m_StateIndicator);
}

void VUIExpandableSection::OnEnable() {
    if (m_Toggle)
        m_Toggle->ValueChanged.Add(this, &VUIExpandableSection::OnToggleValueChanged);
}

void VUIExpandableSection::OnDisable() {
    if (m_Toggle)
        m_Toggle->ValueChanged.Remove(this, &VUIExpandableSection::OnToggleValueChanged);
}

void VUIExpandableSection::OnToggleValueChanged(bool isOn) {
    // Steps on at every change regardless of isOn, so it has to start in step with the toggle.
    if (m_StateIndicator)
        m_StateIndicator->Next();
    if (m_Expandable && isOn)
        m_Expandable->Open();
    else if (m_Expandable)
        m_Expandable->Close();
}

} // namespace plumette
