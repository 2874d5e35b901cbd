#pragma once

// Buttons whose pictures follow a press or a selection.

#include "ui/widgets/ActionUIButton.h"

namespace plumette {

/// Shows another icon while it is pressed.
class IconUIButton : public ActionUIButton {
public:
    static void Describe(Fields<IconUIButton>& fields);

    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;

    std::string ButtonUpIconSpriteName, ButtonDownIconSpriteName;
};

/// Leaves the club design for the main menu.
class PlumetteHomeButton : public IconUIButton {
public:
    void OnButtonFire() override;
};

/// One of a set of choices. Presses do not change its look; its owner selects it.
class SelectableIconUIButton : public UIButton {
public:
    /// A further sprite that follows the selection.
    struct SelectableIconData {
        static void Describe(Fields<SelectableIconData>& fields);

        std::string UpName, DownName;
        Ref<VeltoSprite> Sprite;
    };

    static void Describe(Fields<SelectableIconUIButton>& fields);

    /// Sounds only when it was not selected already.
    void SelectButton(bool playSFX);
    void UnSelectButton() { ShowSelected(false); }
    bool IsSelected() const { return m_IsSelected; }

    void SwitchSprite(std::string_view) override {}
    void SwitchIconSprite(std::string_view) override {}

private:
    void ShowSelected(bool selected);

    std::string m_ButtonUpIconSpriteName, m_ButtonDownIconSpriteName;
    std::vector<SelectableIconData> m_GreyScaleAssetSprites;
    bool m_IsSelected = false;
};

/// A button that its owner can make look pressed.
class HighlightableButton : public UIButton {
public:
    void SetHighlight(bool highlight) {
        SwitchSprite(highlight ? m_ButtonDownSpriteName : m_ButtonUpSpriteName);
    }
};

} // namespace plumette
