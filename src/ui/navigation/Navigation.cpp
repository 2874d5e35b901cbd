/*
 * Keeps directional navigation between controls in step with the layout, and scrolls to a selected
 * button that is off screen. NavigationLayout works out the links at once and again after each
 * completed layout that its CanvasElementEvents reports. VUIAutoScroller listens to its buttons
 * and moves the scroll position with a tween. InitializeFirstSelected clears the event system's
 * selection on creation.
 */
#include "ui/navigation/Navigation.h"

#include "engine/canvas/controls/EventSystem.h"
#include "engine/motion/Tween.h"
#include "ui/buttons/IVUIButton.h"
#include "ui/elements/VUIElements.h"
#include "ui/utilities/CanvasElementEvents.h"

namespace plumette {

void NavigationGroup::UpdateNavigationLinks() {
    using enum canvas::Direction;
    const SelectableList selectables = Selectables();
    for (canvas::Selectable* selectable : selectables) {
        // A control with mode None keeps its links, but stays in the list handed to the search for
        // the others.
        if (selectable->Links.mode == canvas::NavigationMode::None)
            continue;
        const auto find = [&](canvas::Direction way) {
            return FindNearestSelectable(*selectable, selectables, way);
        };
        selectable->Links = {canvas::NavigationMode::Explicit, find(Up), find(Down), find(Left), find(Right)};
    }
}

void NavigationLayout::Initialize(CanvasElementEvents* events) {
    // Must come before the pointer changes, or the old source keeps its subscription. It also
    // leaves a single subscription when the same source is passed twice.
    ClearCanvasElementEvents();
    m_CanvasElementEvents = events;
    UpdateNavigationLinks();
    SetupCanvasElementEvents();
}

void NavigationLayout::OnStart() {
    if (!m_CanvasElementEvents)
        Initialize(GetComponent<CanvasElementEvents>());
}

void NavigationLayout::SetupCanvasElementEvents() {
    if (m_CanvasElementEvents)
        m_CanvasElementEvents->LayoutCompleted.Add(this, &NavigationLayout::UpdateNavigationLinks);
}

void NavigationLayout::ClearCanvasElementEvents() {
    if (m_CanvasElementEvents)
        m_CanvasElementEvents->LayoutCompleted.Remove(this, &NavigationLayout::UpdateNavigationLinks);
}

void VUIAutoScroller::Describe(Fields<VUIAutoScroller>& fields) {
    fields.Add("m_EaseType", &VUIAutoScroller::m_EaseType)
        .Add("m_EdgePadding", &VUIAutoScroller::m_EdgePadding);
    fields.Add("m_AnimationDuration", &VUIAutoScroller::m_AnimationDuration);
}

void VUIAutoScroller::ScrollToPosition(const Transform& target) {
    if (!m_Scroller)
        return;
    Tweens::Kill(this);
    // The tween is made for m_Scroller, so SetId(this) below is what lets Kill(this) find it next
    // time.
    Tweens::Value(m_Scroller, m_Scroller->VerticalNormalizedPosition(), GetVerticalNormalizedPosition(target),
                  m_AnimationDuration,
                  [this](float position) { m_Scroller->SetVerticalNormalizedPosition(position); })
        .SetEase(m_EaseType)
        .SetId(this);
}

// 0 is the content's bottom edge and 1 the scaled height above it: with the bottom at 100 and a
// scaled height of 800, a target at 300 gives 0.25.
float VUIAutoScroller::GetVerticalNormalizedPosition(const Transform& target) const {
    if (!m_Scroller || !m_Scroller->Content())
        return 0;
    const canvas::AnchoredRect& content = *m_Scroller->Content();
    const float bottom = content.WorldCorners().front().y;
    return InverseLerp(bottom, bottom + content.Height() * SCROLLER_HEIGHT_SCALER, target.Position().y);
}

void VUIAutoScroller::OnCreate() {
    m_Scroller = GetComponentInChildren<VUIScrollRect>();
    // Inactive buttons are hooked up too, but ones added later are not.
    for (IVUIButton* button : GetComponentsInChildren<IVUIButton>(Search::IncludeInactive))
        button->Selected.Add(this, &VUIAutoScroller::OnElementSelected);
}

void VUIAutoScroller::OnElementSelected(IVUIButton& button) {
    // A button that isn't a Component has no transform to scroll to and is passed over.
    const auto* component = dynamic_cast<Component*>(&button);
    if (component && !ScreenUtility::IsPointOnScreen(component->GetTransform().Position(), -m_EdgePadding))
        ScrollToPosition(component->GetTransform());
}

void InitializeFirstSelected::OnCreate() {
    const auto system = GetComponent<canvas::EventSystem>();
    // On tvOS the selection stays, since the remote moves a focus instead of pointing.
    if (!system || PlatformUtility::GetTargetPlatform() == eRuntimePlatform::tvOS)
        return;
    system->FirstSelected = nullptr;
    system->Select(nullptr);
}

} // namespace plumette
