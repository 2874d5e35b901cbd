/*
 * Writes tray events as short lines of text, with slots and scrolling sharing one label and
 * buttons using the other. ItemManager sorts the notifications and calls these handlers, which
 * pass their text to Show.
 */
#include "game/trays/DraggableScrollItemControllerModuleExample.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextMesh.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

void DraggableScrollItemControllerModuleExample::Describe(
    Fields<DraggableScrollItemControllerModuleExample>& fields) {
    using Self = DraggableScrollItemControllerModuleExample;
    fields.Inherit<ItemManager>()
        .Add("m_ItemEventText", &Self::m_ItemEventText)
        .Add("m_ButtonEventText", &Self::m_ButtonEventText);
}

void DraggableScrollItemControllerModuleExample::OnItemTouchBegin(ItemContainer& slot) {
    Show(m_ItemEventText, "Tap Begin: " + slot.ItemId());
}

void DraggableScrollItemControllerModuleExample::OnItemTouchTap(ItemContainer& slot) {
    Show(m_ItemEventText, "Tap End: " + slot.ItemId());
}

void DraggableScrollItemControllerModuleExample::OnItemTouchDrop(ItemContainer& slot) {
    Show(m_ItemEventText, "Drop: " + slot.ItemId());
}

void DraggableScrollItemControllerModuleExample::OnScrollTouchBegin(ScrollTouchController&) {
    m_IsFirstScrollMove = true;
}

void DraggableScrollItemControllerModuleExample::OnScrollTouchMove(ScrollTouchController& surface) {
    ItemManager::OnScrollTouchMove(surface);
    // Move events repeat during a scroll, so the flag set at touch begin lets only the first one
    // write. The others leave the label alone.
    if (std::exchange(m_IsFirstScrollMove, false))
        Show(m_ItemEventText, "Tap Cancelled.");
}

void DraggableScrollItemControllerModuleExample::OnButtonDown(UIButton& button) {
    // The base call remembers the pressed button, which is what lets a later scroll cancel it.
    ItemManager::OnButtonDown(button);
    Show(m_ButtonEventText, "Button Down: " + button.Object().Name());
}

// Also runs for a cancelled button, since ItemManager sends both states here.
void DraggableScrollItemControllerModuleExample::OnButtonUp(UIButton& button) {
    ItemManager::OnButtonUp(button);
    Show(m_ButtonEventText, "Button Up: " + button.Object().Name());
}

void DraggableScrollItemControllerModuleExample::OnButtonFire(UIButton& button) {
    Show(m_ButtonEventText, "Button Tap: " + button.Object().Name());
}

// A missing label is allowed for each kind of event separately.
void DraggableScrollItemControllerModuleExample::Show(const Ref<TextMesh>& label, std::string text) {
    if (label)
        label->Text = std::move(text);
    else
        Log::Message("{}", text);
}

} // namespace plumette
