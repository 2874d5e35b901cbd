/*
 * Binds a recycled slot to a data entry and filters the touches and button events that reach it.
 * SetScrollDataItem swaps the picture and moves the button observation along with it. The three
 * CanTouch checks then decide, from the slot's animation and the tray's movement, which touches
 * and button events go through.
 */
#include "game/trays/ItemContainer.h"

#include "engine/render/Screen.h"
#include "game/trays/BaseItemController.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

void ItemContainer::Describe(Fields<ItemContainer>& fields) {
    using Self = ItemContainer;
    fields.Inherit<TouchedItem>();
    fields.Add("m_ScrollDataItem", &Self::m_ScrollDataItem)
        .Add("m_Item", &Self::m_Item)
        .Add("m_ItemId", &Self::m_ItemId);
    fields.Add("m_SFXTouchBegin", &Self::m_SFXTouchBegin).Add("m_SFXTouchEnded", &Self::m_SFXTouchEnded);
    fields.Add("m_MoveThreshold", &Self::MoveThreshold).Add("m_DetectButtons", &Self::m_DetectButtons);
}

void ItemContainer::OnCopied(const Component& source, const CopyMap& /*copies*/) {
    // Going through the setter makes the source's tray observe the copy as well.
    SetScrollController(static_cast<const ItemContainer&>(source).m_ScrollController);
}

void ItemContainer::SetScrollDataItem(ScrollDataItem* entry) {
    if (entry != m_ScrollDataItem) {
        // The hooks run before the members change, so an override can still read the old entry
        // from the slot. Setting the same entry again skips them but reads its picture and buttons
        // afresh.
        if (entry)
            OnScrollDataItemChanged(*entry);
        OnItemChanged(m_ScrollDataItem, entry);
    }
    m_ScrollDataItem = entry;
    m_Item = entry ? entry->m_ToBeDisplayed : nullptr;
    // A null entry clears the picture, but the last id and sounds remain.
    if (entry) {
        m_ItemId = entry->ItemId();
        m_SFXTouchBegin = entry->m_SFXTouchBegin;
        m_SFXTouchEnded = entry->m_SFXTouchEnded;
        m_SFXTap = entry->m_SFXTap;
    }

    // The old buttons are let go before new ones are gathered; otherwise a recycled slot would go
    // on hearing the buttons of an earlier picture.
    for (Subject* button : std::exchange(m_SubjectsList, {})) {
        if (button)
            button->UnregisterObserver(this);
    }
    if (m_Item)
        std::ranges::copy(m_Item->GetComponentsInChildren<UIButton>(Search::IncludeInactive),
                          std::back_inserter(m_SubjectsList));
    RegisterSubjectsList();
}

void ItemContainer::SetScrollController(BaseItemController* controller) {
    UnregisterObserver(m_ScrollController.Get());
    m_ScrollController = controller;
    RegisterObserver(controller);
}

void ItemContainer::SetDetectButtons(bool detect) {
    m_DetectButtons = detect;
    // A handler that already exists holds its own flag, so it is updated together with the field.
    if (const auto handler = GetTouchHandler())
        handler->m_swallowsTouches = !detect;
}

bool ItemContainer::CanTouchStart() const {
    return m_TouchState != TouchStates::TouchMove && CanTouchMove();
}

bool ItemContainer::CanTouchMove() const {
    // If the first test fails on a slot that is not animating, the tray exists and is moving, so
    // the pointer is not null here.
    return CanTouchEnd() || (!IsAnimating && m_ScrollController->AllowInputOnControllerMove());
}

bool ItemContainer::CanTouchEnd() const {
    return !IsAnimating && !(m_ScrollController && m_ScrollController->IsItemControllerMoved());
}

bool ItemContainer::OnTouchBegan(const TouchEvent& touch) {
    if (!CanTouchStart() || m_TouchState == TouchStates::TouchStart)
        return false;
    m_TouchBeginPosition = touch.position;
    BeginTouch(touch);
    return true;
}

void ItemContainer::OnTouchMoved(const TouchEvent& touch) {
    // Each axis is a share of the screen, and the two are averaged. On a 1000 by 500 screen, a
    // move of (100, 50) gives 0.1.
    const Vec2 travel = glm::abs(touch.position - m_TouchBeginPosition) / Vec2(Screen::Size());
    if (MoveThreshold > 0 && (travel.x + travel.y) / 2 > MoveThreshold && CanTouchMove()) {
        m_TouchState = TouchStates::TouchMove;
        TrackTouch(touch);
    }
}

void ItemContainer::OnTouchEnded(const TouchEvent& touch) {
    TrackTouch(touch);
    // A moving tray rules out a tap, but the touch is still finished.
    if (CanTouchEnd())
        CheckEndTapAction(touch);
    FinishTouch(touch);
}

void ItemContainer::OnNotify(ISubject& subject, const Value& args) {
    auto* button = dynamic_cast<UIButton*>(&subject);
    const ButtonState state = args.GetOr(ButtonState::ButtonIdle);
    if (!m_DetectButtons || !button || state == ButtonState::ButtonIdle)
        return;
    // ButtonCancel is in none of these cases, so it is passed on even while the slot is animating.
    const bool isRefused = (state == ButtonState::ButtonDown && !CanTouchStart()) ||
                           (state == ButtonState::ButtonUp && !CanTouchMove()) ||
                           (state == ButtonState::ButtonFire && !CanTouchEnd());
    if (isRefused)
        button->CancelButton();
    else
        NotifyObservers(Value::Of(Ref(button)));
}

} // namespace plumette
