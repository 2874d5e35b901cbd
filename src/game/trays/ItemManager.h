#pragma once

#include "game/trays/ItemContainer.h"

namespace plumette {

class ScrollItemController;
class ScrollTouchController;
class UIButton;

/// Observes the trays in its subject list, and turns their notifications into one call for each event.
class ItemManager : public SubjectObserver {
public:
    static void Describe(Fields<ItemManager>& fields);

    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    virtual void OnItemTouchBegin(ItemContainer&) {}
    virtual void OnItemTouchTap(ItemContainer&) {}
    virtual void OnItemTouchDrag(ItemContainer&) {}
    /// With the slot that was dragged out, which is about to be destroyed.
    virtual void OnItemTouchDrop(ItemContainer&) {}
    virtual void OnItemTouchCancel(ItemContainer&) {}

    virtual void OnButtonDown(UIButton& button);
    virtual void OnButtonUp(UIButton&) { m_DownButton = nullptr; }
    virtual void OnButtonFire(UIButton&) {}

    virtual void OnScrollTouchBegin(ScrollTouchController&) {}
    /// Cancels the pressed button, which must not fire once the tray scrolls.
    virtual void OnScrollTouchMove(ScrollTouchController&);
    virtual void OnScrollTouchEnd(ScrollTouchController&) {}
    /// The touch neither scrolled nor did anything to a slot.
    virtual void OnScrollTouchCancel(ScrollTouchController&) {}

    // With the selected entry, if there is one.
    virtual void OnScrollSelectItem(ScrollDataItem*) {}
    virtual void OnItemSnap(ScrollDataItem*) {}
    virtual void OnScrollStarted(ScrollDataItem*) {}
    virtual void OnScrollFinished() {}

    Ref<ScrollData> m_ScrollData;
    Ref<UIButton> m_DownButton;

private:
    void OnSurfaceEvent(ScrollTouchController& surface);
    void OnSlotEvent(ItemContainer& slot);
    void OnButtonEvent(UIButton& button);

    ItemContainer::TouchSubStates m_LastItemContainerSubState = ItemContainer::TouchSubStates::TouchFail;
};

/// Scrolls a palette to the colour that is tapped.
class ColorPaletteItemManager : public ItemManager {
public:
    static void Describe(Fields<ColorPaletteItemManager>& fields);

protected:
    void OnStart() override;
    void OnItemTouchTap(ItemContainer& slot) override;

private:
    Ref<ScrollItemController> m_ScrollItemController;
};

} // namespace plumette
