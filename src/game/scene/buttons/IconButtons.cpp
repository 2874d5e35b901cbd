/*
 * Swaps button pictures as input or a selection changes. An IconUIButton wraps the ActionUIButton
 * handlers: the pressed icon goes on at the press, and up, fire or cancel brings the normal one
 * back. A SelectableIconUIButton instead keeps a selected flag, and SelectButton and
 * UnSelectButton both go through ShowSelected, which stores the flag and redraws from it.
 */
#include "game/scene/buttons/IconButtons.h"

#include "game/hands/challenges/ChallengeManager.h"
#include "media/audio/AudioManager.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {

void IconUIButton::Describe(Fields<IconUIButton>& fields) {
    fields.Inherit<ActionUIButton>();
    fields.Add("m_ButtonUpIconSpriteName", &IconUIButton::ButtonUpIconSpriteName);
    fields.Add("m_ButtonDownIconSpriteName", &IconUIButton::ButtonDownIconSpriteName);
}

bool IconUIButton::OnButtonDown() {
    // A button that is inactive or disabled keeps its normal icon, but the base class still gets
    // the press and gives the result.
    if (IsActive() && m_IsEnabled)
        SwitchIconSprite(ButtonDownIconSpriteName);
    return ActionUIButton::OnButtonDown();
}

void IconUIButton::OnButtonUp() {
    SwitchIconSprite(ButtonUpIconSpriteName);
    ActionUIButton::OnButtonUp();
}

void IconUIButton::OnButtonFire() {
    ActionUIButton::OnButtonFire();
    SwitchIconSprite(ButtonUpIconSpriteName);
}

void IconUIButton::OnButtonCancel() {
    if (m_IsEnabled)
        SwitchIconSprite(ButtonUpIconSpriteName);
    ActionUIButton::OnButtonCancel();
}

void PlumetteHomeButton::OnButtonFire() {
    IconUIButton::OnButtonFire();
    ChallengeManager::Instance().ExitChallenge();
}

void SelectableIconUIButton::SelectableIconData::Describe(Fields<SelectableIconData>& fields) {
    using Self = SelectableIconData;
    fields.Add("UpName", &Self::UpName).Add("DownName", &Self::DownName).Add("Sprite", &Self::Sprite);
}

void SelectableIconUIButton::Describe(Fields<SelectableIconUIButton>& fields) {
    using Self = SelectableIconUIButton;
    fields.Inherit<UIButton>();
    fields.Add("m_ButtonUpIconSpriteName", &Self::m_ButtonUpIconSpriteName);
    fields.Add("m_ButtonDownIconSpriteName", &Self::m_ButtonDownIconSpriteName);
    fields.Add("m_GreyScaleAssetSprites", &Self::m_GreyScaleAssetSprites);
}

void SelectableIconUIButton::SelectButton(bool playSFX) {
    // m_IsSelected must be read before ShowSelected sets it; the other way round the sound would
    // never play.
    if (playSFX && !m_IsSelected && m_ButtonDownSFX)
        AudioManager::Instance().PlayUISFX(m_ButtonDownSFX, m_IsPlaySFXOneShot);
    ShowSelected(true);
}

void SelectableIconUIButton::ShowSelected(bool selected) {
    m_IsSelected = selected;
    // The overrides in this class do nothing, so the base versions are named outright; an
    // unqualified call would change no picture.
    UIButton::SwitchIconSprite(selected ? m_ButtonDownIconSpriteName : m_ButtonUpIconSpriteName);
    UIButton::SwitchSprite(selected ? m_ButtonDownSpriteName : m_ButtonUpSpriteName);
    for (const SelectableIconData& entry : m_GreyScaleAssetSprites) {
        // An empty name leaves the sprite as it is: with DownName empty, selecting keeps whatever
        // picture was there.
        const std::string& name = selected ? entry.DownName : entry.UpName;
        if (entry.Sprite && !name.empty())
            entry.Sprite->SwitchSprite(name);
    }
}

} // namespace plumette
