/*
 * Decides what the buttons of a design step do when they fire. In a club design the next button is
 * hidden, and its action is found by walking the fixed order of steps past those that the current
 * nail already meets. The tick runs the cancel button's action, leaves the challenge and then
 * disables the ok, cancel and home buttons.
 */
#include "game/nails/steps/StepButtons.h"

#include "game/FlowUtilities.h"
#include "game/nails/steps/StepContext.h"

namespace plumette {

using enum eNailViewActivity;

std::string NextModeButton::GetActivityActionKey(eNailViewActivity activityId) {
    return "GO_TO_NAIL_" + std::string(EnumName(activityId)) + "_MODE";
}

eNailViewActivity NextModeButton::FindNextActivity(eNailViewActivity targetActivity) {
    switch (targetActivity) {
    case POLISH: return PATTERNS;
    case PATTERNS: return CHARACTER;
    case CHARACTER: return STICKERS;
    default: return SHAPES;
    }
}

void NextModeButton::Initialize(eNailViewActivity currentActivity) {
    if (!StepContext::IsClubDesign())
        return;
    Object().SetActive(false);
    if (m_ActionKey == ACTION_NEXT)
        SetupNextActivity(FindNextActivity(currentActivity));
}

void NextModeButton::SetupNextActivity(eNailViewActivity next) {
    // Say PATTERNS is met and CHARACTER is not: one pass sets the key that opens CHARACTER. If the
    // first candidate is still unmet, the loop does not run and the key stays ACTION_NEXT.
    while (next != SHAPES && StepContext::IsTargetMet(next)) {
        next = FindNextActivity(next);
        m_ActionKey = GetActivityActionKey(next);
    }
    if (next == SHAPES)
        m_ActionKey = FlowUtilities::GO_TO_HAND_NAIL_SELECTION;
}

void OkButton::OnButtonFire() {
    CancelButton::OnButtonFire();
    ChallengeManager::Instance().ExitChallenge();
    for (UIButton* button : std::initializer_list<UIButton*>{m_OkButton, m_CancelButton, m_HomeButton})
        button->SetEnabled(false);
}

void DailyManiUIButton::Describe(Fields<DailyManiUIButton>& fields) {
    fields.Inherit<UIButton>().Add("m_Overlay", &DailyManiUIButton::m_Overlay);
}

void DailyManiUIButton::SwitchSprite(std::string_view name) {
    UIButton::SwitchSprite(name);
    m_Overlay->SetActive(IsEnabled() && name != m_ButtonUpSpriteName);
}

} // namespace plumette
