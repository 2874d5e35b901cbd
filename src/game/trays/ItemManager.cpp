/*
 * Sorts the notifications of trays into separate handlers for scrolling, slots, buttons and
 * selection. OnNotify picks the route by the payload's type, and the event functions then pick the
 * handler by touch or button state. Two pieces of state link the routes: the last slot result,
 * which tells whether a touch on the surface came to nothing, and the pressed button, which a
 * scroll cancels. The colour palette manager builds on this to bring a tapped colour to the
 * centre.
 */
#include "game/trays/ItemManager.h"

#include "game/scene/GenericFunctions.h"
#include "game/trays/ScrollItemController.h"
#include "game/trays/ScrollTouchController.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

void ItemManager::Describe(Fields<ItemManager>& fields) {
    fields.Inherit<SubjectObserver>().Add("m_ScrollData", &ItemManager::m_ScrollData);
}

void ItemManager::OnNotify(ISubject& subject, const Value& args) {
    // Only trays are listened to; slots, surfaces and buttons arrive as payloads of a tray's
    // notification.
    auto* tray = dynamic_cast<BaseItemController*>(&subject);
    if (!tray)
        return;
    if (const auto* surface = args.TryGet<Ref<ScrollTouchController>>()) {
        OnSurfaceEvent(**surface);
    } else if (const auto* slot = args.TryGet<Ref<ItemContainer>>()) {
        OnSlotEvent(**slot);
    } else if (const auto* button = args.TryGet<Ref<UIButton>>()) {
        OnButtonEvent(**button);
    } else if (const auto* state = args.TryGet<BaseItemController::eNotifyState>()) {
        using enum BaseItemController::eNotifyState;
        switch (*state) {
        case ITEM_SELECTED: return OnScrollSelectItem(tray->GetSelectedComponent());
        case ITEM_SNAPPED: return OnItemSnap(tray->GetSelectedComponent());
        case SCROLL_STARTED: return OnScrollStarted(tray->GetSelectedComponent());
        case SCROLL_FINISHED: return OnScrollFinished();
        }
    }
}

void ItemManager::OnSurfaceEvent(ScrollTouchController& surface) {
    using enum ScrollTouchController::TouchStates;
    constexpr auto kNothing = ItemContainer::TouchSubStates::TouchFail;
    if (surface.TouchState() == TouchStart) {
        // Clears what an earlier touch left behind. A slot event during this touch overwrites it,
        // and the end of the touch reads it below.
        m_LastItemContainerSubState = kNothing;
        OnScrollTouchBegin(surface);
    } else if (surface.TouchState() == TouchMove && surface.IsScrolling()) {
        OnScrollTouchMove(surface);
    } else if (surface.TouchState() == TouchEnd && surface.IsScrolling()) {
        OnScrollTouchEnd(surface);
    } else if (surface.TouchState() == TouchEnd && m_LastItemContainerSubState == kNothing) {
        OnScrollTouchCancel(surface);
    }
}

void ItemManager::OnSlotEvent(ItemContainer& slot) {
    using enum ItemContainer::TouchStates;
    m_LastItemContainerSubState = slot.TouchSubState();
    const bool isDrag = slot.TouchSubState() == ItemContainer::TouchSubStates::TouchDrag;
    const bool isTap = slot.TouchSubState() == ItemContainer::TouchSubStates::TouchTap;
    if (slot.TouchState() == TouchStart)
        OnItemTouchBegin(slot);
    else if (slot.TouchState() == TouchMove && isDrag)
        OnItemTouchDrag(slot);
    else if (slot.TouchState() == TouchEnd)
        isTap ? OnItemTouchTap(slot) : isDrag ? OnItemTouchDrop(slot) : OnItemTouchCancel(slot);
}

void ItemManager::OnButtonEvent(UIButton& button) {
    switch (button.State()) {
    case ButtonState::ButtonDown: return OnButtonDown(button);
    case ButtonState::ButtonUp:
    // A cancelled button is released in the same way as one let go, so handlers need not tell them
    // apart.
    case ButtonState::ButtonCancel: return OnButtonUp(button);
    case ButtonState::ButtonFire: return OnButtonFire(button);
    case ButtonState::ButtonIdle: return;
    }
}

void ItemManager::OnButtonDown(UIButton& button) {
    m_DownButton = &button;
}

void ItemManager::OnScrollTouchMove(ScrollTouchController&) {
    // The member is emptied before the call, so a press is cancelled once however many moves
    // follow, and a notification raised by the cancel finds no pressed button.
    if (const auto button = std::exchange(m_DownButton, nullptr))
        button->CancelButton();
}

void ColorPaletteItemManager::Describe(Fields<ColorPaletteItemManager>& fields) {
    fields.Inherit<ItemManager>().Add("m_ScrollItemController",
                                      &ColorPaletteItemManager::m_ScrollItemController);
}

void ColorPaletteItemManager::OnStart() {
    ItemManager::OnStart();
    // Taps reach OnItemTouchTap through this registration, so the palette must be set by the time
    // this runs.
    m_ScrollItemController->RegisterObserver(this);
}

void ColorPaletteItemManager::OnItemTouchTap(ItemContainer& slot) {
    constexpr float kScrollSpeed = 1000;
    ScrollItemController& palette = *m_ScrollItemController;
    const int selected = palette.GetSelectedComponentIndex();
    // A short palette repeats its colours, so the nearest occurrence is looked for, ahead before behind.
    for (int distance = 0; distance <= palette.ItemCount() / 2; ++distance) {
        for (const int offset : {distance, -distance}) {
            // Wrapping lets the search cross the ends of the list. With 10 entries, 0 selected and
            // the colour at 8, offset -2 finds it at distance 2, before offset 8 would be needed.
            // Going up to half the count covers the whole list.
            const int index = GenericFunctions::Modulo(selected + offset, palette.ItemCount());
            if (palette.GetScrollData()->ComponentList()[index]->ItemId() != slot.ItemId())
                continue;
            // At distance 0 the colour is already selected, so nothing scrolls.
            if (distance > 0)
                palette.ScrollTo(kScrollSpeed, index);
            return;
        }
    }
    // An item that the palette does not hold brings its first colour.
    palette.ScrollTo(kScrollSpeed, palette.GetItemIndexByItemId(slot.ItemId()));
}

} // namespace plumette
