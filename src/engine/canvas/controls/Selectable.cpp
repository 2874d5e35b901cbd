/*
 * Keeps the interaction state of a control and shows it as a tint, a sprite and a focus mark. The
 * pointer and selection handlers set flags and call Refresh, which derives one state from them and
 * starts a fade only when it differs from the state last shown. Refresh also runs every frame,
 * because groups, flashes and the use of keys change without a call to the control. The selection
 * itself belongs to the event system, and arrow keys find the next control by links or by
 * position.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/EventSystem.h"
#include "engine/scene/Time.h"

namespace plumette::canvas {

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    fields.Add("normal", &ColorBlock::normal).Add("highlighted", &ColorBlock::highlighted);
    fields.Add("pressed", &ColorBlock::pressed).Add("disabled", &ColorBlock::disabled);
    fields.Add("multiplier", &ColorBlock::multiplier).Add("fadeSeconds", &ColorBlock::fadeSeconds);
}

Color ColorBlock::For(SelectionState state) const {
    // The order must match that of SelectionState, whose value is the index.
    return std::array{normal, highlighted, pressed, disabled}[static_cast<size_t>(state)];
}

void Navigation::Describe(Fields<Navigation>& fields) {
    fields.Add("mode", &Navigation::mode);
    fields.Add("up", &Navigation::up).Add("down", &Navigation::down);
    fields.Add("left", &Navigation::left).Add("right", &Navigation::right);
}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::m_Interactable).Add("navigation", &Selectable::Links);
    fields.Add("target", &Selectable::m_Target).Add("colors", &Selectable::m_Colors);
    fields.Add("pressedSprite", &Selectable::m_PressedSprite);
    fields.Add("disabledSprite", &Selectable::m_DisabledSprite);
    fields.Add("focusMark", &Selectable::m_FocusMark);
}

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    Refresh();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllAbove(Object(), &CanvasGroup::Interactable);
}

// A touch asks this too, so a control whose mode is None isn't selected by pressing it either.
bool Selectable::IsReachable() const {
    return IsActiveAndEnabled() && Links.mode != NavigationMode::None && IsInteractable() &&
           CanvasGroup::AllAbove(Object(), &CanvasGroup::TakesHits);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    // Refresh would see no change of state and leave the old tint, so the shown state is applied
    // again.
    if (IsActiveAndEnabled())
        ShowState(m_ShownState, true);
}

SelectionState Selectable::State() const {
    // The order ranks the states: disabled hides a press, and a press hides the highlight. A held
    // control whose finger has slid off isn't pressed, but becomes so again if the finger returns.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if ((m_IsHeld && m_IsHovered) || Time::UnscaledNow() < m_FlashEndsAt)
        return SelectionState::Pressed;
    return m_IsHovered || m_IsSelected ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    if (const auto system = EventSystem::Current())
        system->Select(&Object());
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_IsHovered = true;
    Refresh();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsReachable())
        Select();
    m_IsHeld = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_IsHeld = false;
    Refresh();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    m_IsHovered = false;
    Refresh();
}

void Selectable::OnSelect() {
    m_IsSelected = true;
    Refresh();
}

void Selectable::OnDeselect() {
    m_IsSelected = false;
    Refresh();
}

Selectable* Selectable::OnMove(Direction direction) {
    if (Links.mode == NavigationMode::Automatic)
        return FindNeighbour(direction);
    Selectable* linked =
        std::array{Links.up, Links.down, Links.left, Links.right}[static_cast<size_t>(direction)];
    // An unreachable link leads nowhere; there is no search for a substitute.
    return linked && linked->IsReachable() ? linked : nullptr;
}

Selectable* Selectable::FindNeighbour(Direction direction) const {
    // Straying sideways counts for more than going further ahead.
    constexpr float kSidewaysCost = 3;
    const Ref<Canvas> canvas = Canvas::Holding(Object());
    if (!canvas)
        return nullptr;
    const Vec2 ahead =
        std::array<Vec2, 4>{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}}[static_cast<size_t>(direction)];
    const Axis across = ahead.x == 0 ? kHorizontal : kVertical;
    const Rect own = GetRect().WorldArea();

    Selectable* best = nullptr;
    float leastCost = std::numeric_limits<float>::max();
    for (Selectable* candidate : canvas->GetComponentsInChildren<Selectable>()) {
        const Rect area = candidate->GetRect().WorldArea();
        const float advance = glm::dot(area.Center() - own.Center(), ahead);
        // The centre must lie beyond this control's own edge. That also rules out the control
        // itself, whose advance is 0.
        if (!candidate->IsReachable() || advance <= std::abs(glm::dot(own.Size(), ahead)) / 2)
            continue;
        // Negative where the two overlap, which costs nothing below. A control 200 straight ahead
        // costs 200, while one 100 ahead with a sideways gap of 50 costs 100 + 3 * 50 = 250, so
        // the first wins. On a tie the one found earlier stays.
        const Vec2 gap = glm::max(area.Min() - own.Max(), own.Min() - area.Max());
        if (const float cost = advance + kSidewaysCost * std::max(gap[across], 0.0f); cost < leastCost) {
            leastCost = cost;
            best = candidate;
        }
    }
    return best;
}

void Selectable::ShowState(SelectionState state, bool instant) {
    const Ref<Graphic> target = TargetGraphic();
    if (!target)
        return;
    target->CrossFade(m_Colors.For(state) * m_Colors.multiplier, instant ? 0 : m_Colors.fadeSeconds);
    if (const auto picture = target.As<Picture>()) {
        picture->SetOverrideSprite(state == SelectionState::Pressed    ? m_PressedSprite
                                   : state == SelectionState::Disabled ? m_DisabledSprite
                                                                       : nullptr);
    }
}

void Selectable::Flash() {
    // State reports a press until this time; the frame update then notices that it has passed and
    // fades back.
    m_FlashEndsAt = Time::UnscaledNow() + m_Colors.fadeSeconds;
    Refresh();
}

void Selectable::OnEnable() {
    Element::OnEnable();
    // Shown without comparing, since Refresh would skip a state equal to the stored one and leave
    // the graphic as it was.
    m_ShownState = State();
    ShowState(m_ShownState, true);
}

void Selectable::OnFrame() {
    // A group around it may have changed, or a flash ended.
    Refresh();
}

void Selectable::OnDisable() {
    Element::OnDisable();
    // Gives up the selection only if it is this control's, so that disabling one control doesn't
    // deselect another.
    if (const auto system = EventSystem::Current(); system && system->SelectedObject() == &Object())
        system->Select(nullptr);
    // The up or exit that would clear these may not arrive while disabled, and the control would
    // come back looking held.
    m_IsHovered = m_IsHeld = m_IsSelected = false;
}

void Selectable::Refresh() {
    if (!IsActiveAndEnabled())
        return;
    // The stored state is replaced as it is compared, so the calls of later frames don't start the
    // fade anew.
    if (const SelectionState state = State(); std::exchange(m_ShownState, state) != state)
        ShowState(state, false);
    // Outside the test above, because switching between keys and finger can leave the state
    // unchanged.
    if (m_FocusMark) {
        const Ref<EventSystem> system = EventSystem::Current();
        m_FocusMark->SetActive(m_IsSelected && system && system->IsUsingKeys());
    }
}

} // namespace plumette::canvas
