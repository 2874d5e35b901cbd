#pragma once

// The parts of a free-standing sticker screen: tabs over its tray, and buttons that save and load creations.

#include "game/trays/ScrollItemController.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {

class Texture;

/// A button that stands for one set of stickers.
class StickerTab : public UIButton {
public:
    static void Describe(Fields<StickerTab>& fields);

    Ref<ScrollData> m_ScrollData;
};

/// A panel with a tray, and the tabs among its subjects. A tab shows its set; tapped again, it puts the panel
/// away.
class StickerTabController : public UIPanel {
public:
    static void Describe(Fields<StickerTabController>& fields);

    void SelectTab(StickerTab& tab);
    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ReorderStickerTabs();
    void SetScrollData();

    Ref<ScrollItemController> m_ScrollItemController;
    float m_DepthBetweenStickerTabs = 1;
    /// Front to back: the selected one first.
    std::vector<Ref<StickerTab>> m_StickerTabs;
};

/// Wires the buttons among its subjects, told apart by their ids, to the screen's StickerGameManager.
class StickerGameModuleExample : public Observer {
public:
    enum class ButtonId { SaveStickers, LoadStickers, DeleteStickers, ChooseTexture };

    static void Describe(Fields<StickerGameModuleExample>& fields);

    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The backgrounds to choose from.
    std::vector<std::shared_ptr<Texture>> m_Textures;
};

} // namespace plumette
