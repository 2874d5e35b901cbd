#pragma once

#include "game/trays/ItemManager.h"

namespace plumette {

class TextMesh;

/// The screen that shows what a draggable tray reports: the last event of an entry in one label and that
/// of a button in the other. Without labels the events are logged.
class DraggableScrollItemControllerModuleExample : public ItemManager {
public:
    static void Describe(Fields<DraggableScrollItemControllerModuleExample>& fields);

protected:
    void OnItemTouchBegin(ItemContainer& slot) override;
    void OnItemTouchTap(ItemContainer& slot) override;
    void OnItemTouchDrop(ItemContainer& slot) override;
    void OnScrollTouchBegin(ScrollTouchController& surface) override;
    void OnScrollTouchMove(ScrollTouchController& surface) override;
    void OnButtonDown(UIButton& button) override;
    void OnButtonUp(UIButton& button) override;
    void OnButtonFire(UIButton& button) override;

private:
    static void Show(const Ref<TextMesh>& label, std::string text);

    Ref<TextMesh> m_ItemEventText;
    Ref<TextMesh> m_ButtonEventText;
    bool m_IsFirstScrollMove = false;
};

} // namespace plumette
