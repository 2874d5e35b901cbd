/*
 * Moves a content rectangle inside its viewport in answer to a finger or the wheel, then lets it
 * glide and spring back. The input handlers shift the content at once. The late frame then
 * measures the speed while a drag lasts, or coasts on that speed once it has ended, and finally
 * updates the thumb and reports the movement. A planned shift is first passed to Overshoot, which
 * tells how much of it to take back. The geometry helpers use the content without testing it, so
 * their callers check it for null first.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Time.h"

namespace plumette::canvas {
namespace {

/// The share of a fling's speed that is left after a second, inside the ends and beyond them.
constexpr float kGlide = 0.135f;
constexpr float kGlideBeyondEnds = 1e-12f;
/// The share of an overshoot that is left after a second.
constexpr float kSpring = 1e-5f;
/// How far the content follows a finger beyond its ends.
constexpr float kStretch = 0.35f;
/// How quickly, per second, the fling's speed follows the finger's.
constexpr float kSpeedResponse = 15;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.5f;
constexpr float kRevealMargin = 16;
/// How far a notch of the wheel moves the content, about two lines of text.
constexpr float kUnitsPerNotch = 80;

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::m_Content).Add("thumb", &ScrollView::m_Thumb);
    fields.Add("horizontal", &ScrollView::Horizontal).Add("vertical", &ScrollView::Vertical);
}

AnchoredRect& ScrollView::Viewport() const {
    AnchoredRect* parent = m_Content->ParentRect();
    return parent ? *parent : GetRect();
}

Vec2 ScrollView::InViewport(const PointerEvent& event) const {
    return Viewport().GetTransform().InverseTransformPoint({event.worldPosition, 0});
}

Rect ScrollView::ContentArea() const {
    const Transform& transform = m_Content->GetTransform();
    // Content smaller than the view grows about its pivot: 300 units high in a view of 500, with
    // the pivot at the top, it keeps its top edge and gains 200 below.
    const Vec2 size = glm::max(m_Content->Size() * Vec2(transform.LocalScale()), Viewport().Size());
    const Vec2 min = Vec2(transform.LocalPosition()) - m_Content->Pivot() * size;
    return {min.x, min.y, size.x, size.y};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    // As the area is at least as large as the view, at most one of the two terms counts on an
    // axis. With a view of 0 to 500 and content from -600 to 400, the result is 100 upwards.
    const Rect view = Viewport().Area(), content = ContentArea();
    return Freedom() * (glm::min(view.Min() - content.Min() - shift, 0.0f) +
                        glm::max(view.Max() - content.Max() - shift, 0.0f));
}

void ScrollView::MoveContent(Vec2 shift) {
    if (shift != Vec2())
        m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + shift);
}

float ScrollView::NormalizedPosition(Axis axis) const {
    if (!m_Content)
        return 0;
    const Rect view = Viewport().Area(), content = ContentArea();
    const float hidden = (content.Size() - view.Size())[axis];
    if (hidden <= 0)
        return axis == kVertical ? 1 : 0;
    return (view.Min() - content.Min())[axis] / hidden;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!m_Content)
        return;
    Layout::Update();
    Vec2 shift{};
    // With 600 units hidden, going from 0.25 to 1 moves the content by -450, which brings its top
    // into view.
    shift[axis] = (NormalizedPosition(axis) - position) * (ContentArea().Size() - Viewport().Size())[axis];
    m_Velocity[axis] = 0;
    MoveContent(shift);
}

void ScrollView::Reveal(const AnchoredRect& rect) {
    if (!m_Content || !rect.Object().IsUnder(m_Content->Object()))
        return;
    const Rect view = Viewport().Area(), area = rect.AreaIn(Viewport());
    // In a view of 0 to 400, an item from -30 to 20 is moved up by 46, to clear the lower edge by
    // the margin.
    const Vec2 shift = Freedom() * (glm::max(view.Min() + kRevealMargin - area.Min(), 0.0f) +
                                    glm::min(view.Max() - kRevealMargin - area.Max(), 0.0f));
    StopMovement();
    // Near an end the margin may ask for more than there is, so the excess is taken back.
    MoveContent(shift + Overshoot(shift));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger keeps the drag; others are ignored until it ends.
    if (m_Content && !m_Drag)
        m_Drag = Drag{event.pointerId, m_Content->AnchoredPosition() - InViewport(event)};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Content || !m_Drag || m_Drag->pointerId != event.pointerId)
        return;
    // The target is worked out afresh from the grip, not added to the last move, so the stretch
    // below doesn't build up from event to event.
    const Vec2 shift = Freedom() * (InViewport(event) + m_Drag->grip - m_Content->AnchoredPosition());
    // A finger 100 units beyond an end leaves the content 35 beyond it.
    MoveContent(shift + Overshoot(shift) * (1 - kStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_Drag && m_Drag->pointerId == event.pointerId)
        m_Drag.reset();
}

void ScrollView::OnScroll(const PointerEvent&, Vec2 notches) {
    if (!m_Content || m_Drag)
        return;
    // Turning the wheel towards the user brings up what lies below, or to the right in a sideways list.
    Vec2 shift = -notches * kUnitsPerNotch;
    // In a sideways list one notch towards the user gives a y of 80, which becomes an x of -80;
    // Freedom then drops the y.
    if (Horizontal && !Vertical)
        shift.x -= shift.y;
    shift *= Freedom();
    StopMovement();
    MoveContent(shift + Overshoot(shift));
}

void ScrollView::OnLateFrame() {
    if (!m_Content)
        return;
    const float seconds = Time::UnscaledDelta();
    // At 60 frames a second the speed moves a quarter of the way to the finger's each frame, so
    // one jerky frame hardly shows in the fling.
    if (m_Drag)
        m_Velocity = Lerp(m_Velocity, (m_Content->AnchoredPosition() - m_LastPosition) / seconds,
                          seconds * kSpeedResponse);
    else
        Coast(seconds);
    ShowThumb();
    // Comparing once a frame catches moves from any source and reports them together, after the
    // thumb has been updated.
    if (const Vec2 position = m_Content->AnchoredPosition();
        std::exchange(m_LastPosition, position) != position)
        Scrolled();
}

void ScrollView::OnDisable() {
    Element::OnDisable();
    m_Drag.reset();
    StopMovement();
}

void ScrollView::Coast(float seconds) {
    const Vec2 overshoot = Overshoot();
    const float distance = glm::length(overshoot);
    // Raising the yearly share would depend on the frame rate if applied per frame; the power of
    // the elapsed time makes two half steps equal one whole step.
    m_Velocity *= std::pow(distance > 0 ? kGlideBeyondEnds : kGlide, seconds);
    if (glm::length(m_Velocity) < kRestSpeed)
        StopMovement();
    // At 60 frames a second about a sixth of the overshoot goes each frame. The last half unit is
    // closed in one step, as the decay alone would never quite reach the end.
    const float spring = distance < kRestDistance ? 1 : 1 - std::pow(kSpring, seconds);
    MoveContent(m_Velocity * seconds + overshoot * spring);
}

void ScrollView::ShowThumb() {
    if (!m_Thumb)
        return;
    const Rect view = Viewport().Area(), content = ContentArea();
    const bool isNeeded = glm::dot(content.Size() - view.Size(), Freedom()) > kRestDistance;
    m_Thumb->Object().SetActive(isNeeded);
    if (!isNeeded)
        return;
    const auto share = [&](Vec2 point) {
        return glm::clamp((point - content.Min()) / glm::max(content.Size(), 1.0f), 0.0f, 1.0f);
    };
    // With content of 1000 and a view of 400 that starts 150 from its lower end, the anchors are
    // 0.15 and 0.55. Beyond an end the clamp makes the thumb shrink.
    m_Thumb->SetAnchors(share(view.Min()), share(view.Max()));
}

} // namespace plumette::canvas
