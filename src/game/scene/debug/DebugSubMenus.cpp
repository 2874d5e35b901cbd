/*
 * Runs three cheat pages that push values into the game's shared managers and services and read
 * them back for their labels. The free-style page keeps a selected design name, sets up the design
 * and then triggers the flow action that opens the hand. The other two pages change the first-time
 * steps, the album, the level or the day, and finish most changes with their own Refresh so that
 * the labels show the new state. Initialize has to run before a page shows current values; it can
 * run again on each visit.
 */
#include "game/scene/debug/DebugSubMenus.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/ExtremityUtilities.h"
#include "ui/buttons/VUIButton.h"
#include "ui/text/VUIText.h"
#include "ui/toggles/VUIToggle.h"
#include "ui/toggles/VUIToggleButton.h"

#include <charconv>

namespace plumette::Debugging {
namespace {

/// The steps that the first-time page offers.
constexpr eFtuxStepsType kOfferedSteps[] = {
    eFtuxStepsType::MAIN_MENU_INTRO, eFtuxStepsType::FIRST_DAILY_MANI_INTRO, eFtuxStepsType::REWARD_PAYOFF,
    eFtuxStepsType::FREESTYLE_INTRO, eFtuxStepsType::FTUX_COMPLETED};

// Labels are optional on all three pages: an unset one is skipped and the rest of the page still
// works.
void SetText(const Ref<VUIText>& label, const std::string& text) {
    if (label)
        label->SetValue(text);
}

} // namespace

// --- Free style and club designs ---

void DebugFreeStyle::Describe(Fields<DebugFreeStyle>& fields) {
    using Self = DebugFreeStyle;
    fields.Add("m_Label", &Self::m_Label).Add("m_Options", &Self::m_Options);
    fields.Add("m_OptionTemplate", &Self::m_OptionTemplate);
    fields.Method("StartManicure", &Self::StartManicure).Method("StartPedicure", &Self::StartPedicure);
    fields.Method("LoadChallenge", &Self::LoadChallenge);
}

// The option list is built on the first call alone, while the selection is applied on each call. A
// later visit therefore keeps the design chosen before, and only an empty selection falls back to
// the first challenge.
void DebugFreeStyle::Initialize() {
    // The exchange comes first in the condition, so the flag is set even when the list or the
    // template is missing, and no later call tries to fill the list again.
    if (!std::exchange(m_IsFilled, true) && m_Options && m_OptionTemplate) {
        for (const auto& challenge : ChallengeManager::Instance().Challenges()) {
            const Ref<VUIToggleButton> option = Instantiate(*m_OptionTemplate, &m_Options->Object());
            // The object's name is the key that Select and OnOptionChanged compare with
            // m_Selection, so it must stay equal to the challenge name.
            option->Object().SetName(challenge->ChallengeName());
            option->SetText(challenge->ChallengeName());
            option->SetGroup(m_Options.Get());
            m_Options->AddToggle(option);
        }
        // Subscribed after the options are added, and inside the guarded block, so that repeated
        // visits do not add the handler twice.
        m_Options->ActiveToggleChanged.Add(this, &DebugFreeStyle::OnOptionChanged);
    }
    const auto& challenges = ChallengeManager::Instance().Challenges();
    Select(m_Selection.empty() && !challenges.empty() ? challenges.front()->ChallengeName() : m_Selection);
}

// The list may outlive this page or go first, hence the test; removing the handler keeps the list
// from calling a destroyed page.
void DebugFreeStyle::OnDestroy() {
    if (m_Options)
        m_Options->ActiveToggleChanged.RemoveAll(this);
}

// Makes the name, the label and the toggles agree. The name is not checked here: an unknown one
// turns every option off, and LoadChallenge then does nothing.
void DebugFreeStyle::Select(std::string_view challengeName) {
    // Stored before the toggles are switched. A change report for the same option then finds its
    // name already selected in OnOptionChanged, which stops the two methods from calling each
    // other without end.
    m_Selection = challengeName;
    SetText(m_Label, std::string(LOAD_CHALLENGE_TEXT) + m_Selection);
    if (!m_Options)
        return;
    for (const auto& child : m_Options->Object().Children())
        if (const auto option = child->GetComponent<VUIToggleButton>())
            option->SetOn(child->Name() == m_Selection);
}

// A null option, meaning that no toggle is on, leaves the selection as it was.
void DebugFreeStyle::OnOptionChanged(canvas::Toggle* option) {
    if (option && option->Object().Name() != m_Selection)
        Select(option->Object().Name());
}

void DebugFreeStyle::StartManicure() {
    StartFreeStyle(eExtremityType::HAND);
}

void DebugFreeStyle::StartPedicure() {
    StartFreeStyle(eExtremityType::FOOT);
}

void DebugFreeStyle::StartFreeStyle(eExtremityType extremity) {
    // Clears a challenge picked earlier, so that the free-style design does not start with one
    // still current.
    ChallengeManager::Instance().ResetCurrentChallenge();
    auto& design = PersistantObjectManager::Instance();
    design.SetExtrimityType(extremity);
    design.SetBackground(ExtremityUtilities::FreeStyleBackgroundIndex(extremity));
    OpenHand();
}

// The name is looked up before anything is changed, so an unknown or empty selection leaves the
// current design untouched.
void DebugFreeStyle::LoadChallenge() {
    auto& challenges = ChallengeManager::Instance();
    if (!challenges.GetChallenge(m_Selection))
        return;
    auto& design = PersistantObjectManager::Instance();
    design.SetExtrimityVisualType(eExtremityVisualType::MODEL);
    // SetCurrentChallenge both switches the challenge and returns its extremity type. It has to
    // run before the next line, which reads the background from the challenge that is now current.
    design.SetExtrimityType(challenges.SetCurrentChallenge(m_Selection));
    design.SetBackground(challenges.CurrentChallenge()->BackgroundIndex());
    OpenHand(ValueTable{{std::string(APPLY_CHALLENGE_PARAM), m_Selection}});
}

void DebugFreeStyle::OpenHand(ValueTable parameters) {
    ProgressionService& progression = menu::Progression();
    // Set before RefreshRewardList so that the refresh sees everything as unlocked. This page
    // never clears the flag again.
    progression.Debug_UnlockAll = true;
    progression.RefreshRewardList();
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_NAIL_SELECTION, std::move(parameters));
}

// --- First-time steps ---

void DebugFtux::Describe(Fields<DebugFtux>& fields) {
    using Self = DebugFtux;
    fields.Add("m_CurrentStep", &Self::m_CurrentStep).Add("m_AlbumState", &Self::m_AlbumState);
    fields.Add("m_Popup", &Self::m_Popup);
    fields.Method("AskForStep", &Self::AskForStep).Method("ToggleAlbum", &Self::ToggleAlbum);
}

void DebugFtux::Initialize() {
    Refresh();
}

void DebugFtux::Refresh() {
    SetText(m_CurrentStep, std::string(CURRENT_STEP_TEXT) + EnumName(menu::Ftux().CurrentFtuxStep()));
    SetText(m_AlbumState, menu::Progression().CanDisplayAlbum() ? "Accessible" : "Hidden");
}

// Two filters apply: the text must name a step, and that step must be among kOfferedSteps. A valid
// step outside that list is ignored just like a misspelt one.
void DebugFtux::AskForStep(std::string_view stepName) {
    const std::optional<eFtuxStepsType> step = ParseEnum<eFtuxStepsType>(stepName);
    if (!step || std::ranges::find(kOfferedSteps, *step) == std::end(kOfferedSteps))
        return;
    // The popup may run this after the page is gone, so it holds a Ref and tests it instead of
    // keeping a bare pointer. The step is copied for the same reason.
    const auto set = [self = Ref<DebugFtux>(this), chosen = *step] {
        if (self)
            self->SetStep(chosen);
    };
    const std::string question = std::string(SET_STEP_TEXT) + std::string(stepName) + "?";
    if (m_Popup)
        m_Popup->Show(question, set);
    else
        set();
}

// Rebuilds the state around the step instead of only storing it. The level goes back to 0 first,
// so a completion further down counts from there and not from the earlier level.
void DebugFtux::SetStep(eFtuxStepsType step) {
    ProgressionService& progression = menu::Progression();
    FtuxService& ftux = menu::Ftux();
    progression.DebugSetLevel(0);
    ftux.SetCurrentFtuxStep(step);
    ftux.SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType::FREESTYLE_INTRO);
    // Relies on the declaration order of eFtuxStepsType: steps declared after FIRST_DAILY_MANI
    // imply that a first challenge was done. Reordering the enum would change which steps get this
    // treatment.
    if (step > eFtuxStepsType::FIRST_DAILY_MANI) {
        progression.ChallengeCompleted(!ftux.IsFirstChallengeCompleted());
        progression.SetIsInPayoff(false);
    }
    if (!ftux.IsFtuxCompleted())
        ftux.StartFtuxTimer();
    Refresh();
}

void DebugFtux::ToggleAlbum() {
    ProgressionService& progression = menu::Progression();
    progression.SetAlbumState(!progression.CanDisplayAlbum());
    Refresh();
}

// --- Progression ---

void DebugProgression::Describe(Fields<DebugProgression>& fields) {
    using Self = DebugProgression;
    fields.Add("m_LevelText", &Self::m_LevelText).Add("m_NextDayText", &Self::m_NextDayText);
    fields.Add("m_LevelField", &Self::m_LevelField)
        .Add("m_UpdateChallengeButton", &Self::m_UpdateChallengeButton);
    fields.Method("IncreaseLevel", &Self::IncreaseLevel).Method("DecreaseLevel", &Self::DecreaseLevel);
    fields.Method("SetLevel", &Self::SetLevel).Method("SetMaxLevel", &Self::SetMaxLevel);
    fields.Method("NextDay", &Self::NextDay).Method("SetNextDay", &Self::SetNextDay);
    fields.Method("CompleteChallenge", &Self::CompleteChallenge);
    fields.Method("UnlockMainMenuScroller", &Self::UnlockMainMenuScroller);
    fields.Method("UpdateCurrentChallenge", &Self::UpdateCurrentChallenge);
}

// The typed level is a draft of its own: it starts at the real level and reaches the service only
// through SetLevel.
void DebugProgression::Initialize() {
    m_TypedLevel = menu::Progression().CurrentLevel();
    Refresh();
}

void DebugProgression::OnFrame() {
    ProgressionService& progression = menu::Progression();
    // The service's time is brought up to date before the remaining time is read, so the label
    // counts down from the present moment.
    progression.SetTimeNow();
    SetText(m_NextDayText,
            std::string(NEXT_DAY_TEXT) + progression.TimeUntilRefresh().ToString(R"(hh\:mm\:ss)"));
    // The other pages move the level too.
    Refresh();
}

void DebugProgression::Refresh() {
    const ProgressionService& progression = menu::Progression();
    SetText(m_LevelText, FormatText(LEVEL_TEXT, progression.CurrentLevel(), progression.MaxLevel()));
    SetText(m_LevelField, std::to_string(m_TypedLevel));
    if (m_UpdateChallengeButton)
        m_UpdateChallengeButton->SetInteractable(progression.IsMaxLevel());
}

void DebugProgression::IncreaseLevel() {
    ++m_TypedLevel;
    Refresh();
}

// Stops at 0: from 1 it goes to 0, and from 0 it stays there.
void DebugProgression::DecreaseLevel() {
    m_TypedLevel = std::max(0, m_TypedLevel - 1);
    Refresh();
}

void DebugProgression::SetLevel() {
    menu::Progression().DebugSetLevel(m_TypedLevel);
    Refresh();
}

// Moves the real level but not the draft, so the field may show another number than the level
// label.
void DebugProgression::SetMaxLevel() {
    ProgressionService& progression = menu::Progression();
    progression.DebugSetLevel(progression.MaxLevel());
    Refresh();
}

void DebugProgression::NextDay() {
    menu::Progression().DebugNextDay();
    Refresh();
}

// Reads the leading digits and stops at the first other character, so "30 min" gives 30. Text
// without a leading number, or with one too large for an int, leaves 0 and changes nothing;
// negative numbers are refused too.
void DebugProgression::SetNextDay(std::string_view option) {
    int minutes = 0;
    std::from_chars(option.data(), option.data() + option.size(), minutes);
    if (minutes > 0)
        menu::Progression().DebugSetNextDay(minutes);
    Refresh();
}

// The argument is true only while the first challenge has not been completed yet.
void DebugProgression::CompleteChallenge() {
    menu::Progression().ChallengeCompleted(!menu::Ftux().IsFirstChallengeCompleted());
    Refresh();
}

void DebugProgression::UnlockMainMenuScroller() {
    menu::Progression().Debug_UnlockMainMenuScroller = true;
}

// Repeats the test that greys out the button in Refresh, because the method can also be called
// without the button.
void DebugProgression::UpdateCurrentChallenge() {
    ProgressionService& progression = menu::Progression();
    if (progression.IsMaxLevel())
        progression.DebugUpdateCurrentChallenge();
    Refresh();
}

} // namespace plumette::Debugging
