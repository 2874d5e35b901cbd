#pragma once

#include "base/Event.h"
#include "game/GameEnums.h"

#include <set>

namespace plumette {

class DurationTelemetryEvent;

/// From the first sight of the salon to the first gift and the invitation to free style. Saves hold the
/// numbers.
enum class eFtuxStepsType {
    NONE = 0,
    MAIN_MENU_INTRO = 10,
    FIRST_DAILY_MANI_INTRO = 20,
    FIRST_DAILY_MANI_FINGER = 21,
    FIRST_DAILY_MANI = 22,
    REWARD_PAYOFF = 23,
    FREESTYLE_INTRO = 30,
    FTUX_COMPLETED = 990
};
BOOST_DESCRIBE_ENUM(eFtuxStepsType, NONE, MAIN_MENU_INTRO, FIRST_DAILY_MANI_INTRO, FIRST_DAILY_MANI_FINGER,
                    FIRST_DAILY_MANI, REWARD_PAYOFF, FREESTYLE_INTRO, FTUX_COMPLETED)

/// Through the first free-style design. Saves hold the numbers.
enum class eFreestyleFtuxStepsType {
    NONE = 0,
    FREESTYLE_INTRO = 10,
    FREESTYLE_HAND = 20,
    POLISH_HIGHLIGHTED = 21,
    PATTERNS_HIGHLIGHTED = 22,
    CHARACTERS_HIGHLIGHTED = 23,
    STICKERS_HIGHLIGHTED = 24,
    NAILS_COMPLETED = 30,
    FTUX_COMPLETED = 990
};
BOOST_DESCRIBE_ENUM(eFreestyleFtuxStepsType, NONE, FREESTYLE_INTRO, FREESTYLE_HAND, POLISH_HIGHLIGHTED,
                    PATTERNS_HIGHLIGHTED, CHARACTERS_HIGHLIGHTED, STICKERS_HIGHLIGHTED, NAILS_COMPLETED,
                    FTUX_COMPLETED)

namespace FtuxConstants {

constexpr int FTUX_MAJOR_STEP_INCREMENT_VALUE = 10;

/// Rounds down to the major step, where a restart resumes.
constexpr eFtuxStepsType GetMainFtuxStep(eFtuxStepsType step) {
    const int value = static_cast<int>(step);
    return static_cast<eFtuxStepsType>(value - value % FTUX_MAJOR_STEP_INCREMENT_VALUE);
}

} // namespace FtuxConstants

/// How far the child has come in the first-time user experience: two sequences of guided steps, each saved
/// whenever it moves.
class FtuxService {
public:
    FtuxService();
    ~FtuxService();

    eFtuxStepsType CurrentFtuxStep() const { return m_CurrentFtuxStep; }
    void SetCurrentFtuxStep(eFtuxStepsType step);
    eFtuxStepsType CurrentMainFtuxStep() const { return FtuxConstants::GetMainFtuxStep(m_CurrentFtuxStep); }
    bool IsFtuxCompleted() const { return m_CurrentFtuxStep == eFtuxStepsType::FTUX_COMPLETED; }
    bool IsFirstChallengeCompleted() const { return m_CurrentFtuxStep > eFtuxStepsType::REWARD_PAYOFF; }
    void MoveToNextStep();
    /// Skips to the next major step.
    void ForceNextStep();
    /// Leaves both sequences where they are: the guidance cannot be skipped as a whole.
    void SkipFtux() {}

    eFreestyleFtuxStepsType CurrentFreestyleFtuxStep() const { return m_CurrentFreestyleFtuxStep; }
    void SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType step);
    bool IsFreestyleFtuxCompleted() const {
        return m_CurrentFreestyleFtuxStep == eFreestyleFtuxStepsType::FTUX_COMPLETED;
    }
    void MoveToNextFreestyleStep();
    /// Reports the end of the guidance, and stops its timer.
    void FreestyleFtuxCompleted();

    void Save();
    void CleanUp() { Save(); }

    void StartFtuxTimer();
    void EndFtuxTimer();
    /// Whole seconds spent so far. It starts the timer if there is none.
    std::string FtuxDurationString();

    // The design steps of the first club design, for this run only. Shapes and top coats do not count.
    void CompleteDailyManiStep(eNailViewActivity activity);
    bool IsDailyManiStepComplete(eNailViewActivity activity) const;
    bool AllDailyManiStepComplete() const;

    int FtuxNbCompletedNails = 0;
    int FtuxFreestyleNbStartedNails = 0;
    /// Raised when the main sequence is moved on to its end.
    Event<> FtuxCompletedAction;

private:
    eFtuxStepsType m_CurrentFtuxStep;
    eFreestyleFtuxStepsType m_CurrentFreestyleFtuxStep;
    std::set<eNailViewActivity> m_FirstDailyManiCompletion;
    std::unique_ptr<DurationTelemetryEvent> m_FtuxDurationEvent;
};

} // namespace plumette
