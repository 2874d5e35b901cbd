#pragma once

// The cheat pages of the debug menu: start any club design or a free-style design, move the first-time
// steps, and look at or push the progression. They live on the debug menu alone, which players never reach.

#include "game/scene/debug/DeveloperDiagnostics.h"

namespace plumette {

class VUIButton;
class VUIText;
class VUIToggleButton;
class VUIToggleGroup;
enum class eFtuxStepsType;

namespace canvas {
class Toggle;
}

namespace Debugging {

/// Starts a free-style manicure or pedicure, or any club design chosen from the list of all of them.
class DebugFreeStyle : public DebugSubMenu {
public:
    static constexpr std::string_view LOAD_CHALLENGE_TEXT = "Load Challenge : ";
    static constexpr std::string_view APPLY_CHALLENGE_PARAM = "APPLY_CHALLENGE";

    static void Describe(Fields<DebugFreeStyle>& fields);

    void Initialize() override;
    const std::string& Selection() const { return m_Selection; }
    void Select(std::string_view challengeName);

    void StartManicure();
    void StartPedicure();
    void LoadChallenge();

protected:
    void OnDestroy() override;

private:
    void StartFreeStyle(eExtremityType extremity);
    /// Every way in unlocks everything and opens the hand.
    void OpenHand(ValueTable parameters = {});
    void OnOptionChanged(canvas::Toggle* option);

    Ref<VUIText> m_Label;
    Ref<VUIToggleGroup> m_Options;
    Ref<VUIToggleButton> m_OptionTemplate;
    std::string m_Selection;
    bool m_IsFilled = false;
};

/// Puts the first-time steps at one of their milestones, and shows or hides the album.
class DebugFtux : public DebugSubMenu {
public:
    static constexpr std::string_view CURRENT_STEP_TEXT = "Current Step: ";
    static constexpr std::string_view SET_STEP_TEXT = "Set Step to ";

    static void Describe(Fields<DebugFtux>& fields);

    void Initialize() override;
    /// Asks "Set Step to NAME?" first.
    void AskForStep(std::string_view stepName);
    void SetStep(eFtuxStepsType step);
    void ToggleAlbum();

private:
    void Refresh();

    Ref<VUIText> m_CurrentStep;
    Ref<VUIText> m_AlbumState;
    Ref<DebugMenuConfirmationPopup> m_Popup;
};

/// The level, the time until the next day of club designs, and ways to push both.
class DebugProgression : public DebugSubMenu {
public:
    static constexpr std::string_view LEVEL_TEXT = "Current Level: {0} - Max Level: {1}";
    static constexpr std::string_view NEXT_DAY_TEXT = "Next Day In: ";

    static void Describe(Fields<DebugProgression>& fields);

    void Initialize() override;
    int TypedLevel() const { return m_TypedLevel; }

    // The level field, which takes no number below 0.
    void IncreaseLevel();
    void DecreaseLevel();
    void SetLevel();
    void SetMaxLevel();
    void NextDay();
    /// `option` starts with its number of minutes, as "30 min" does.
    void SetNextDay(std::string_view option);
    void CompleteChallenge();
    void UnlockMainMenuScroller();
    /// Only at the highest level.
    void UpdateCurrentChallenge();

protected:
    void OnFrame() override;

private:
    void Refresh();

    Ref<VUIText> m_LevelText;
    Ref<VUIText> m_NextDayText;
    Ref<VUIText> m_LevelField;
    Ref<VUIButton> m_UpdateChallengeButton;
    int m_TypedLevel = 0;
};

} // namespace Debugging
} // namespace plumette
