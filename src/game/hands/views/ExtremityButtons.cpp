/*
 * Gives buttons the pictures of the extremity being designed, and holds back the way out of the
 * polish step in a club design. The icon buttons run the base OnCreate first and then replace both
 * picture names, showing the "Up" one.
 */
#include "game/hands/views/ExtremityButtons.h"

#include "game/hands/PersistantObjectManager.h"
#include "game/hands/model/HandController.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/scene/effects/Pulses.h"

#include <fmt/format.h>

namespace plumette {
namespace {

// Fills the pattern once for each state: on a foot "ButtonFoot_{1}" becomes ButtonFoot_Up and
// ButtonFoot_Down. A pattern may leave {0} out, as fmt ignores arguments that it does not use.
void UseIcons(IconUIButton& button, const std::string& format) {
    const std::string extremity =
        ExtremityUtilities::ToFormatedString(PersistantObjectManager::Instance().ExtrimityType());
    button.ButtonUpIconSpriteName = fmt::format(fmt::runtime(format), extremity, "Up");
    button.ButtonDownIconSpriteName = fmt::format(fmt::runtime(format), extremity, "Down");
    button.SwitchIconSprite(button.ButtonUpIconSpriteName);
}

} // namespace

void BackToExtremityButton::OnCreate() {
    IconUIButton::OnCreate();
    if (PersistantObjectManager::Instance().IsManicure())
        SwitchIconSprite(ButtonUpIconSpriteName);
    else
        UseIcons(*this, "ButtonFoot_{1}");
}

void ExtremityIconButton::Describe(Fields<ExtremityIconButton>& fields) {
    fields.Inherit<IconUIButton>().Add("m_IconFormat", &ExtremityIconButton::m_IconFormat);
}

void ExtremityIconButton::OnCreate() {
    IconUIButton::OnCreate();
    // Without {0} the pattern cannot tell hand from foot, so the authored pictures stay.
    if (m_IconFormat.find("{0}") != std::string::npos)
        UseIcons(*this, m_IconFormat);
}

void SkinColorChangeButton::Describe(Fields<SkinColorChangeButton>& fields) {
    fields.Inherit<IconUIButton>().Add("m_Pulse", &SkinColorChangeButton::m_Pulse);
}

void SkinColorChangeButton::OnCreate() {
    IconUIButton::OnCreate();
    if (!PersistantObjectManager::Instance().IsManicure())
        UseIcons(*this, "ButtonFootSkinTone_{1}");
}

void SkinColorChangeButton::StartPulse() {
    if (m_Pulse)
        m_Pulse->StartPulse();
}

void SkinColorChangeButton::StopPulse() {
    if (m_Pulse)
        m_Pulse->StopPulse();
}

void PolishHandViewButton::OnButtonFire() {
    if (!PersistantObjectManager::Instance().IsClubDesign())
        return ActionUIButton::OnButtonFire();
    HandController::Current().AutoCompleteCanvas(true);
    StartRoutine(FireOnceDrawn());
}

Routine PolishHandViewButton::FireOnceDrawn() {
    // The completed nail gets the rest of this frame before the flow moves on.
    co_await EndOfFrame{};
    // Named through the base class: the override would complete the canvas and start this routine
    // again.
    ActionUIButton::OnButtonFire();
}

} // namespace plumette
