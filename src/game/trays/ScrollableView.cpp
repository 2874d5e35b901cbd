/*
 * Drags one long object behind a window and lets it run on after a quick release. Finger moves and
 * coasting both go through MoveWithDelta, which shifts the content, pulls it back when a gap opens
 * at an end, and tells the observers. Each frame coasts first, then compares the view's position
 * and the content's box with those of the last Refresh to decide whether the clip edges in the
 * materials are stale. Both window and content must have a BoxCollider.
 */
#include "game/trays/ScrollableView.h"

#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "game/scene/cameras/CameraManager.h"
#include "native/device/HardwareManager.h"
#include "ui/widgets/UIButton.h"

namespace plumette {
namespace {

// Drag speeds are clamped to this, so with the deceleration below a coast lasts at most 300 / 400
// = 0.75 seconds.
constexpr float kMaxSpeed = 300;
constexpr float kAutoMoveSpeedTrigger = 50;
// Compared after the halving for 4x resolution, where a finger therefore has to move more than 20
// pixels.
constexpr float kMouvementTrigger = 10;
constexpr float kDeceleration = 400;

} // namespace

void ScrollableView::Describe(Fields<ScrollableView>& fields) {
    using Self = ScrollableView;
    fields.Add("m_ScrollingObject", &Self::m_ScrollingObject).Add("m_IsVertical", &Self::m_IsVertical);
    fields.Add("m_ButtonsToCancelOnMove", &Self::m_ButtonsToCancelOnMove);
    fields.Add("m_TouchPriority", &Self::m_TouchPriority)
        .Add("m_HandleMultiTouches", &Self::m_HandleMultiTouches);
    fields.Add("m_IsClipBoxToScreen", &Self::m_IsClipBoxToScreen).Add("m_ParentRoot", &Self::m_ParentRoot);
    fields.Add("m_VerticalClipShader", &Self::m_VerticalClipShader);
    fields.Add("m_HorizontalClipShader", &Self::m_HorizontalClipShader);
    fields.Add("m_VerticalTextClipShader", &Self::m_VerticalTextClipShader);
    fields.Add("m_HoriontalTextClipShader", &Self::m_HoriontalTextClipShader);
}

BoxCollider& ScrollableView::Window() const {
    return *GetComponent<BoxCollider>();
}

BoxCollider& ScrollableView::Content() const {
    return *m_ScrollingObject->GetComponent<BoxCollider>();
}

float ScrollableView::EdgeOf(const BoxCollider& box, float side) const {
    const Bounds bounds = box.WorldBounds();
    return bounds.center[Axis()] + side * Run() * bounds.Extents()[Axis()];
}

void ScrollableView::OnStart() {
    m_TouchableComponent.emplace(*this, false).RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMultiTouches;
    // Refresh may trim the window to the screen, so the snap to its edge has to come afterwards.
    Refresh();
    SnapTopOrLeft();
}

void ScrollableView::OnFrame() {
    if (m_IsAutoMoving)
        Coast();
    // The content's box is compared in local space, so that scrolling does not count as a change.
    // A resize may have opened a gap at an end, which the zero move below closes.
    const bool isResized = Content().LocalBounds() != m_ContentBox;
    if (isResized || GetTransform().Position() != m_LastPosition)
        Refresh();
    if (isResized)
        MoveWithDelta(0);
}

void ScrollableView::Coast() {
    // At a speed of 300 and a frame of 0.02 seconds, the speed drops by 8 to 292 and the content
    // moves 5.84. The floor of zero keeps it from turning back.
    m_DragSpeed =
        glm::sign(m_DragSpeed) * std::max(std::abs(m_DragSpeed) - kDeceleration * Time::Delta(), 0.0f);
    m_IsAutoMoving = m_DragSpeed != 0;
    if (m_IsAutoMoving)
        MoveWithDelta(m_DragSpeed * Time::Delta());
}

void ScrollableView::Snap(float side) {
    m_IsAutoMoving = false;
    Transform& content = m_ScrollingObject->GetTransform();
    Vec3 position(Vec2(GetTransform().Position()), content.Position().z);
    position[Axis()] = content.Position()[Axis()] + EdgeOf(Window(), side) - EdgeOf(Content(), side);
    content.SetPosition(position);
}

void ScrollableView::MoveWithDelta(float delta) {
    Transform& content = m_ScrollingObject->GetTransform();
    Vec3 position = content.Position();
    position[Axis()] += delta;
    content.SetPosition(position);
    for (const float side : {-1, +1}) {
        // A positive result means that the content's edge lies inside the window's. In a vertical
        // view with the window's top at 200 and the content's at 150, side -1 gives -1 * -1 * (200
        // - 150) = 50, and Snap moves the content up by 50. Snap also ends any coasting.
        if (side * Run() * (EdgeOf(Window(), side) - EdgeOf(Content(), side)) > 0) {
            Snap(side);
            break;
        }
    }
    NotifyObservers(Value::Of(TouchPhase::Moved));
}

void ScrollableView::Refresh() {
    if (m_IsClipBoxToScreen)
        ClipBoxToScreen();
    m_LastPosition = GetTransform().Position();
    m_ContentBox = Content().LocalBounds();

    const auto forPictures =
        Resources::Load<Shader>(m_IsVertical ? m_VerticalClipShader : m_HorizontalClipShader);
    const auto forText =
        Resources::Load<Shader>(m_IsVertical ? m_VerticalTextClipShader : m_HoriontalTextClipShader);
    for (const auto& renderer :
         m_ScrollingObject->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        Material& material = *renderer->GetMaterial();
        // Text falls back on the picture shader when its own has not loaded; with neither, the
        // material keeps the shader it has.
        if (const auto& shader = forText && renderer.As<TextMesh>() ? forText : forPictures)
            material.SetShader(shader);
        material.SetFloat("_PositionTop", GetScrollViewTopOrLeft());
        material.SetFloat("_PositionBottom", GetScrollViewBottomOrRight());
    }
}

void ScrollableView::ClipBoxToScreen() {
    BoxCollider& box = Window();
    const Vec2 origin = GetTransform().Position() - (m_ParentRoot ? m_ParentRoot->Position() : Vec3());
    const Vec2 corner = CameraManager::Instance().GUICamera()->ViewSize() / 2.0f;
    const Vec2 min = origin + Vec2(box.LocalBounds().Min()), max = origin + Vec2(box.LocalBounds().Max());
    // One edge a side is brought onto the screen, the lower or left one first.
    Vec2 overflow{};
    for (const int axis : {0, 1}) {
        overflow[axis] = min[axis] < -corner[axis]  ? min[axis] + corner[axis]
                         : max[axis] > corner[axis] ? max[axis] - corner[axis]
                                                    : 0;
    }
    // With a corner at 500, a box from -550 to 300 has an overflow of -50: its centre goes from
    // -125 to -100 and its size from 850 to 800, which leaves -500 to 300. The box is never
    // widened again here.
    box.Center = {Vec2(box.Center) - overflow / 2.0f, box.Center.z};
    box.Size = {Vec2(box.Size) - glm::abs(overflow), box.Size.z};
}

bool ScrollableView::OnTouchBegan(const TouchEvent& touch) {
    m_IsDragging = m_IsAutoMoving = false;
    m_DragSpeed = 0;
    m_LastTouchPosition = touch.position;
    NotifyObservers(Value::Of(TouchPhase::Began));
    // Content that fits the window refuses the touch, although the observers have already been
    // told that it began.
    return Content().WorldBounds().size[Axis()] > Window().WorldBounds().size[Axis()];
}

void ScrollableView::OnTouchMoved(const TouchEvent& touch) {
    const float pixels = (touch.position - m_LastTouchPosition)[Axis()];
    const float delta = HardwareManager::Instance().IsRunning4xResolution() ? pixels / 2 : pixels;
    // The last position is not updated on this way out, so small moves add up until they pass the
    // trigger.
    if (!m_IsDragging && std::abs(delta) <= kMouvementTrigger)
        return;
    const auto seconds = static_cast<float>(Time::Now() - std::exchange(m_LastTouchTime, Time::Now()));
    m_LastTouchPosition = touch.position;
    // The move that passes the trigger only starts the drag: the content stays put, and the next
    // move's distance and speed are measured from here.
    if (std::exchange(m_IsDragging, true)) {
        // Two moves at the same time keep the earlier speed, which avoids a division by zero.
        if (seconds > 0)
            m_DragSpeed = std::clamp(delta / seconds, -kMaxSpeed, kMaxSpeed);
        MoveWithDelta(delta);
        return;
    }
    for (UIButton* button : m_ButtonsToCancelOnMove) {
        if (button && button->IsEnabled())
            button->CancelButton();
    }
}

void ScrollableView::OnTouchEnded(const TouchEvent& /*touch*/) {
    m_IsAutoMoving = std::abs(m_DragSpeed) > kAutoMoveSpeedTrigger;
    m_IsDragging = false;
    NotifyObservers(Value::Of(TouchPhase::Ended));
}

} // namespace plumette
