/*
 * Keeps the child's place in two guided sequences, the main one and the free-style one, and writes
 * it to the save on each move. The Move and Force methods find the next step and pass it to a
 * setter, which stores and saves it before completion is announced. A separate timer measures the
 * time spent across runs. The design steps of the first club design are held in memory only.
 */
#include "game/menu/progression/FtuxService.h"

#include "data/json/JsonConvert.h"
#include "data/saving/SaveManager.h"
#include "framework/core/Veltolog.h"
#include "game/telemetry/CustomUserProperties.h"
#include "game/telemetry/GameTelemetryEvents.h"

namespace plumette {
namespace {

constexpr std::string_view SAVE_KEY = "FtuxSaveKey";
constexpr std::string_view TIMER_SAVE_KEY = "FtuxTimerSaveKey";
constexpr std::string_view kLogTag = "[FTUX]";

constexpr std::array kDailyManiSteps{eNailViewActivity::POLISH, eNailViewActivity::PATTERNS,
                                     eNailViewActivity::CHARACTER, eNailViewActivity::STICKERS};

/// The stored record.
struct FtuxDefinition {
    eFtuxStepsType m_CurrentFtuxStep = eFtuxStepsType::MAIN_MENU_INTRO;
    eFreestyleFtuxStepsType m_CurrentFreestyleFtuxStep = eFreestyleFtuxStepsType::FREESTYLE_INTRO;
    /// Part of the format, but never read.
    eFtuxStepsType CurrentMainFtuxStep = eFtuxStepsType::MAIN_MENU_INTRO;
};
BOOST_DESCRIBE_STRUCT(FtuxDefinition, (),
                      (m_CurrentFtuxStep, m_CurrentFreestyleFtuxStep, CurrentMainFtuxStep))

/// A value that is no step leads to the first one.
template <class Step>
Step StepAfter(Step step) {
    // Follows the order of declaration, not the numbers: FIRST_DAILY_MANI (22) leads to
    // REWARD_PAYOFF (23), and that to FREESTYLE_INTRO (30). The last step leads to itself, since
    // the minimum keeps the iterator off the end.
    const auto steps = Enumerators<Step>();
    const auto found = std::ranges::find(steps, step, &Enumerator<Step>::value);
    return found == steps.end() ? steps.front().value : std::min(found + 1, steps.end() - 1)->value;
}

} // namespace

FtuxService::FtuxService() {
    // A record that cannot be read is replaced by the defaults, which start both sequences at
    // their intro.
    const auto definition =
        JsonConvert::TryDeserialize<FtuxDefinition>(SaveManager::Instance().Load(SAVE_KEY, ""))
            .value_or(FtuxDefinition{});
    m_CurrentFtuxStep = definition.m_CurrentFtuxStep;
    m_CurrentFreestyleFtuxStep = definition.m_CurrentFreestyleFtuxStep;
    Veltolog::Log(kLogTag, "Initializing FTUX step to: " + EnumName(m_CurrentFtuxStep));
}

FtuxService::~FtuxService() = default;

void FtuxService::SetCurrentFtuxStep(eFtuxStepsType step) {
    m_CurrentFtuxStep = step;
    Veltolog::Log(kLogTag, "Setting FTUX step to: " + EnumName(step));
    Save();
}

void FtuxService::MoveToNextStep() {
    // With this check a finished sequence stays finished, and a further call does not raise the
    // completion again.
    if (IsFtuxCompleted())
        return;
    SetCurrentFtuxStep(StepAfter(m_CurrentFtuxStep));
    if (IsFtuxCompleted()) {
        FtuxCompletedAction();
        CustomUserProperties::FtuxClubDesignComplete();
    }
}

void FtuxService::ForceNextStep() {
    if (IsFtuxCompleted())
        return;
    const auto steps = Enumerators<eFtuxStepsType>();
    // Compares major steps. From FIRST_DAILY_MANI_FINGER (21, major 20) the steps 22 and 23 are
    // passed over, and FREESTYLE_INTRO (30) is the first match. From there the next is
    // FTUX_COMPLETED (990).
    const auto next = std::ranges::find_if(steps, [this](const auto& step) {
        return FtuxConstants::GetMainFtuxStep(step.value) > CurrentMainFtuxStep();
    });
    SetCurrentFtuxStep(next == steps.end() ? eFtuxStepsType::FTUX_COMPLETED : next->value);
    if (IsFtuxCompleted())
        FtuxCompletedAction();
}

void FtuxService::SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType step) {
    m_CurrentFreestyleFtuxStep = step;
    Save();
}

void FtuxService::MoveToNextFreestyleStep() {
    if (IsFreestyleFtuxCompleted())
        return;
    SetCurrentFreestyleFtuxStep(StepAfter(m_CurrentFreestyleFtuxStep));
    if (IsFreestyleFtuxCompleted())
        FreestyleFtuxCompleted();
}

void FtuxService::FreestyleFtuxCompleted() {
    FtuxTelemetryEvent("FTUXComplete").LogEvent();
    CustomUserProperties::FtuxComplete();
    // Comes last because it drops the running timer; a later call to FtuxDurationString would
    // start a new one from the saved time.
    EndFtuxTimer();
}

void FtuxService::Save() {
    if (SaveManager::IsInstanceNull())
        return;
    SaveManager& saves = SaveManager::Instance();
    // The main step is stored rounded down, so a child who leaves at REWARD_PAYOFF (23) resumes at
    // FIRST_DAILY_MANI_INTRO (20). The step in memory is not rounded, and the free-style step is
    // stored exactly.
    const FtuxDefinition definition{CurrentMainFtuxStep(), m_CurrentFreestyleFtuxStep, CurrentMainFtuxStep()};
    saves.Save(SAVE_KEY, JsonConvert::Serialize(definition, JsonConvert::Layout::Compact));
    if (m_FtuxDurationEvent)
        saves.Save(TIMER_SAVE_KEY, m_FtuxDurationEvent->CurrentTime());
}

void FtuxService::StartFtuxTimer() {
    // A running timer carries on from the time it has reached. A new one begins at the saved time,
    // so the count continues after a restart.
    if (m_FtuxDurationEvent)
        return m_FtuxDurationEvent->SetStartTime(m_FtuxDurationEvent->CurrentTime());
    m_FtuxDurationEvent = std::make_unique<DurationTelemetryEvent>("FtuxTimer");
    m_FtuxDurationEvent->SetStartTime(SaveManager::Instance().Load(TIMER_SAVE_KEY, 0.0f));
}

void FtuxService::EndFtuxTimer() {
    m_FtuxDurationEvent.reset();
}

std::string FtuxService::FtuxDurationString() {
    if (!m_FtuxDurationEvent)
        StartFtuxTimer();
    return m_FtuxDurationEvent->GetDurationSecondsString();
}

void FtuxService::CompleteDailyManiStep(eNailViewActivity activity) {
    // Other activities must stay out of the set, because AllDailyManiStepComplete only compares
    // sizes. Repeats do no harm, as a set holds each value once.
    if (std::ranges::find(kDailyManiSteps, activity) != kDailyManiSteps.end())
        m_FirstDailyManiCompletion.insert(activity);
}

bool FtuxService::IsDailyManiStepComplete(eNailViewActivity activity) const {
    return m_FirstDailyManiCompletion.contains(activity);
}

bool FtuxService::AllDailyManiStepComplete() const {
    return m_FirstDailyManiCompletion.size() == kDailyManiSteps.size();
}

} // namespace plumette
