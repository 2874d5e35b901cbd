/*
 * Tracks how far the child is in the club: the level, the rewards earned, the current challenge
 * and the window that limits challenges. The saved level is the source for the rewards, which are
 * rebuilt by replaying the levels below it. Completing a challenge earns rewards, raises the level
 * and may open a window; ending the payoff then picks the next challenge. Each update checks
 * whether the window is over and, if so, resets the count and tells the listeners.
 */
#include "game/menu/progression/ProgressionService.h"

#include "data/config/ConfigurationManager.h"
#include "data/saving/SaveManager.h"
#include "data/time/ValidatedTime.h"
#include "engine/scene/Random.h"
#include "framework/core/Services.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/RewardService.h"
#include "game/scene/debug/DeveloperDiagnostics.h"
#include "game/telemetry/CustomUserProperties.h"
#include "game/telemetry/GameTelemetryEvents.h"
#include "platform/device/Clock.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {
namespace {

constexpr std::string_view LEVEL_SAVE_KEY = "LEVEL";
constexpr std::string_view CURRENT_CHALLENGE_SAVE_KEY = "CURRENT_CHALLENGE";
constexpr std::string_view TOTAL_DAILY_CHALLENGES_SAVE_KEY = "TOTAL_DAILY_CHALLENGE_COMPLETED";
constexpr std::string_view COMPLETED_DAILY_CHALLENGES_SAVE_KEY = "DAILY_CHALLENGES_COMPLETED";
constexpr std::string_view IS_FIRST_ONBOARDING_KEY = "IS_FIRST_ONBOARDING";
constexpr std::string_view LAST_REFILL_DATE_KEY = "PROGRESSION_LAST_RESET";
constexpr std::string_view TOTAL_FREESTYLE_COMPLETED_KEY = "FREESTYLE_PLAYED";
constexpr std::string_view CAN_DISPLAY_ALBUM_KEY = "CAN_DISPLAY_ALBUM";

constexpr std::string_view DAILY_CHALLENGES_LIMIT_CONFIG_KEY = "DailyManiChallengesLimit";
constexpr int DEFAULT_DAILY_CHALLENGE_LIMIT = 3;
// One second short of a day: a window from 6:00:00 ends at 5:59:59 the next morning.
constexpr TimeSpan RECHARGE_PERIOD(0, 23, 59, 59);
/// Windows go by this fixed offset from UTC, so that travelling neither shortens nor stretches them.
constexpr TimeSpan DEFAULT_TIME_ZONE = TimeSpan::FromHours(-4);

/// Older saves wrote the date in the device's own order.
DateTime ParseResetTime(std::string_view text) {
    if (const auto time = DateTime::Parse(text))
        return *time;
    for (const auto* pattern :
         {"d/M/yyyy H:mm:ss", "d.M.yyyy H:mm:ss", "d-M-yyyy H:mm:ss", "yyyy/M/d H:mm:ss"}) {
        if (const auto time = DateTime::ParseExact(text, pattern))
            return *time;
    }
    return DateTime::Min();
}

} // namespace

ProgressionService::ProgressionService(std::shared_ptr<RewardService> rewardService)
    : m_RewardService(std::move(rewardService)), m_FtuxService(PlumetteServices::Get<FtuxService>()),
      m_ProgressionConfig(DynamicConfiguration::Create<ProgressionConfig>()) {
    // Subscribes before loading so that an update raised by the load is not missed. The timers
    // come after it, because they look up the recharge time of m_Level.
    m_ProgressionConfig->Updated.Add(this, &ProgressionService::UpdateProgressionConfig);
    m_ProgressionConfig->Load();
    InitializeDailyTimers();

    ConfigurationManager::m_OnConfigManagerInitialized.Add(this, &ProgressionService::UpdateConfigurations);
    UpdateConfigurations();

    m_CurrentChallenge = SaveManager::Instance().Load(CURRENT_CHALLENGE_SAVE_KEY, "");
    // ChallengeCompleted empties this entry, so a run that ended during a payoff arrives here and
    // picks a challenge for the new level.
    if (m_CurrentChallenge.empty()) {
        UpdateCurrentChallenge();
        SaveManager::Instance().Save();
    }
}

// Rebuilds the earned rewards from nothing, as a changed document may hand out other items. The
// walk through the reward list has to restart too, or the replay would begin where the last one
// stopped. Passing false keeps the replayed rewards from being marked as new or logged.
void ProgressionService::UpdateProgressionConfig() {
    m_Level = std::max(SaveManager::Instance().Load(LEVEL_SAVE_KEY, 0), 0);
    m_EarnedRewards.clear();
    for (const Reward& reward : m_RewardService->GetFreeRewards())
        AddEarnedReward(reward);
    m_RewardService->RestartWalk();
    // The saved level can exceed the number of levels if the document has become shorter, hence
    // the minimum.
    for (int level = 0; level < std::min(m_Level, MaxLevel()); ++level)
        EarnRewards(Levels()[level], false);
}

void ProgressionService::UpdateConfigurations() {
    m_DailyChallengesLimit = ConfigurationManager::Instance().GetIntValue(DAILY_CHALLENGES_LIMIT_CONFIG_KEY,
                                                                          DEFAULT_DAILY_CHALLENGE_LIMIT);
}

int ProgressionService::DailyChallengesLimit() const {
    // Until onboarding is complete the configured limit is ignored, and one challenge is allowed
    // per window.
    return m_RewardService->OnboardingComplete() ? m_DailyChallengesLimit : 1;
}

void ProgressionService::ChallengeCompleted(bool isFtux) {
    m_IsCurrentChallengeCompleted = true;
    m_IsFirstOnBoarding = isFtux;
    // The guided first design is left out of both counters; TotalChallengesCompleted adds it back
    // once the guidance is finished.
    if (!isFtux) {
        ++m_CompletedDailyChallenges;
        ++m_TotalChallengesCompleted;
    }

    if (!IsMaxLevel()) {
        // The rewards belong to the level just played, so they are earned before the level goes
        // up.
        EarnRewards(Levels()[m_Level], true);
        ++m_Level;
        if (IsMaxLevel())
            CustomUserProperties::GameComplete();
        m_IsInPayoff = true;
    }

    // A restart before the payoff is over must pick anew.
    SaveManager::Instance().Save(CURRENT_CHALLENGE_SAVE_KEY, "");
    // Only the first challenge of a window starts the clock, and a second or third does not push
    // the end back. As the level has already risen, the length is that of the new level.
    if (m_CompletedDailyChallenges <= 1)
        SetResetTime(true);
    SaveProgress();
}

void ProgressionService::FreestyleCompleted() {
    ++m_TotalFreestylesCompleted;
    SaveProgress();
}

int ProgressionService::TotalChallengesCompleted() const {
    return m_TotalChallengesCompleted + (m_FtuxService->IsFtuxCompleted() ? 1 : 0);
}

void ProgressionService::SaveProgress() {
    SaveManager& saves = SaveManager::Instance();
    saves.Save(LEVEL_SAVE_KEY, m_Level);
    saves.Save(COMPLETED_DAILY_CHALLENGES_SAVE_KEY, m_CompletedDailyChallenges);
    saves.Save(TOTAL_DAILY_CHALLENGES_SAVE_KEY, m_TotalChallengesCompleted);
    saves.Save(TOTAL_FREESTYLE_COMPLETED_KEY, m_TotalFreestylesCompleted);
    saves.Save(IS_FIRST_ONBOARDING_KEY, m_IsFirstOnBoarding);
    saves.Save(LAST_REFILL_DATE_KEY, m_PreviousReset.ToString());
    saves.Save();
}

void ProgressionService::SetIsInPayoff(bool isInPayoff) {
    m_IsInPayoff = isInPayoff;
    if (isInPayoff)
        return;
    // Only the payoff's marks are dropped here; m_NewRewards lasts until FlushNewRewards.
    m_PayoffRewards.clear();
    UpdateCurrentChallenge();
}

void ProgressionService::SetAlbumState(bool isDisplayed) {
    m_CanDisplayAlbum = isDisplayed;
    SaveManager::Instance().Save(CAN_DISPLAY_ALBUM_KEY, isDisplayed);
}

void ProgressionService::InitializeDailyTimers() {
    const SaveManager& saves = SaveManager::Instance();
    m_CompletedDailyChallenges = saves.Load(COMPLETED_DAILY_CHALLENGES_SAVE_KEY, 0);
    m_TotalChallengesCompleted = saves.Load(TOTAL_DAILY_CHALLENGES_SAVE_KEY, 0);
    m_TotalFreestylesCompleted = saves.Load(TOTAL_FREESTYLE_COMPLETED_KEY, 0);
    m_IsFirstOnBoarding = saves.Load(IS_FIRST_ONBOARDING_KEY, false);
    m_CanDisplayAlbum = saves.Load(CAN_DISPLAY_ALBUM_KEY, false);

    // Only the start of the window is saved. Its end is worked out again, so a changed recharge
    // time also applies to a window already running.
    SetResets(ParseResetTime(saves.Load(LAST_REFILL_DATE_KEY, "")));
    SetTimeNow();
    // Runs once right away to close a window that ended while the game was not running.
    UpdateDailyTimers();
    UpdateRunner::UpdateCallback.Add(this, &ProgressionService::UpdateDailyTimers);
}

void ProgressionService::UpdateDailyTimers() {
    // Without a completed challenge there is nothing to recharge. Past the last level the
    // completed flag also counts, so that a new challenge can be drawn.
    const bool isWindowRunning =
        CompletedDailyChallenges() >= 1 || (IsMaxLevel() && m_IsCurrentChallengeCompleted);
    if (!isWindowRunning)
        return;
    SetTimeNow();
    if (m_Now < m_NextReset || m_IsWindowEndHeld)
        return;

    if (m_FtuxService->CurrentFtuxStep() >= eFtuxStepsType::FREESTYLE_INTRO)
        m_IsFirstOnBoarding = false;
    m_CompletedDailyChallenges = 0;
    SaveManager& saves = SaveManager::Instance();
    saves.Save(COMPLETED_DAILY_CHALLENGES_SAVE_KEY, m_CompletedDailyChallenges);
    saves.Save(IS_FIRST_ONBOARDING_KEY, m_IsFirstOnBoarding);
    // Reuses the time that was just compared, so the new window starts at the moment the old one
    // was found to be over.
    SetResetTime(false);

    if (IsMaxLevel()) {
        m_IsCurrentChallengeCompleted = false;
        UpdateCurrentChallenge();
    }
    saves.Save();
    // Raised last, so that listeners find the counters, the window and the challenge already
    // renewed.
    DailyResetAction();
}

void ProgressionService::SetTimeNow() {
    // Falls back to the device clock while no validated time is at hand. The offset can change the
    // date: 02:00 UTC on the 5th counts as 22:00 on the 4th.
    m_Now = (ValidatedTime::IsTrusted() ? ValidatedTime::UtcTime() : Clock::UtcNow()) + DEFAULT_TIME_ZONE;
}

void ProgressionService::SetResets(DateTime start) {
    // A level's own timer takes precedence over the daily reset. For a start at 15:30, a daily
    // reset at hour 6 gives a window from 06:00 that day to 05:59:59 the next, while a timer of
    // 720 minutes ends at 03:30.
    const bool resetsDaily = !IsMaxLevel() && Levels()[m_Level].RechargeTimer < 0 &&
                             m_ProgressionConfig->TimerType() != eTimerType::LEVEL_TIMER;
    if (resetsDaily) {
        m_PreviousReset = start.Date().AddHours(m_ProgressionConfig->RechargeHour());
        m_NextReset = m_PreviousReset + RECHARGE_PERIOD;
    } else {
        m_PreviousReset = start;
        m_NextReset = start.AddMinutes(CurrentLevelRechargeTimer());
    }
}

void ProgressionService::SetResetTime(bool refreshTimeNow) {
    if (refreshTimeNow)
        SetTimeNow();
    SetResets(m_Now);
    SaveManager::Instance().Save(LAST_REFILL_DATE_KEY, m_PreviousReset.ToString());
}

int ProgressionService::CurrentLevelRechargeTimer() const {
    // Past the last level there is no timer to look up, and zero lets the window end at once.
    if (IsMaxLevel())
        return 0;
    const int ownTimer = Levels()[m_Level].RechargeTimer;
    // Zero is a valid timer of its own; only a negative value, such as the default of -1, falls
    // back to the document's.
    return ownTimer >= 0 ? ownTimer : m_ProgressionConfig->DefaultRechargeTimer();
}

bool ProgressionService::WillRechargeOnNextDay() const {
    return CurrentLevelRechargeTimer() < 0 && m_ProgressionConfig->TimerType() == eTimerType::DAILY_RESET;
}

void ProgressionService::EarnRewards(const Level& level, bool newRewards) {
    std::vector<std::string> unlocked;
    for (const Reward& reward : m_RewardService->GetRewards(level.NbOfRewardsGiven, newRewards)) {
        if (AddEarnedReward(reward))
            unlocked.push_back(reward.Id);
    }
    // A level can hand out nothing new, for instance when all its items were earned before. It
    // then sets no marks and sends no event.
    if (!newRewards || unlocked.empty())
        return;
    for (RewardIds* marks : {&m_NewRewards, &m_PayoffRewards, &m_NewRewardsCollection})
        marks->insert(unlocked.begin(), unlocked.end());
    ItemUnlockedTelemetryEvent("UnlockItem").LogEvent(unlocked, "club_design");
}

bool ProgressionService::AddEarnedReward(const Reward& reward) {
    // A reward that the documents list twice is earned once, and is new only the first time.
    if (std::ranges::find(m_EarnedRewards, reward) != m_EarnedRewards.end())
        return false;
    m_EarnedRewards.push_back(reward);
    return true;
}

// Gives the position of a level's first reward in the progression list. With 1, 2 and 3 rewards
// per level, level 2 starts at position 3. The sum is kept in 64 bits and capped, so that large
// counts in the document cannot overflow the int.
int ProgressionService::RewardsBefore(int level) const {
    std::int64_t count = 0;
    for (int i = 0; i < std::min(level, MaxLevel()); ++i)
        count += Levels()[i].NbOfRewardsGiven;
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

void ProgressionService::RefreshRewardList() {
    m_AvailableRewards.clear();
    for (const auto& rewards :
         {m_RewardService->Free(), m_RewardService->GetRewards(RewardsBefore(m_Level), 0)}) {
        for (const Reward& reward : rewards) {
            // An id already in the set stays listed once, and the repeat is only logged.
            if (!m_AvailableRewards.insert(reward.Id).second)
                Debugging::OutputMessage::LogWarning("Reward already found: " + reward.Id);
        }
    }
}

void ProgressionService::FlushNewRewards() {
    // Reads and clears the request in one step, so that one request flushes once.
    if (std::exchange(ShouldFlushNewRewards, false))
        m_NewRewards.clear();
}

std::optional<Reward> ProgressionService::GetReward(std::string_view rewardId) const {
    return m_RewardService->GetReward(rewardId);
}

std::vector<Reward> ProgressionService::GetLevelRewards(int level) const {
    if (level < 0 || level >= MaxLevel())
        return {};
    // Asks by position and not through the walk, so levels can be queried in any order.
    return m_RewardService->GetRewards(Levels()[level].NbOfRewardsGiven, RewardsBefore(level));
}

std::vector<Reward> ProgressionService::GetUnlockedRewardsOfType(eNailViewActivity rewardType) const {
    std::vector<Reward> rewards = m_EarnedRewards;
    std::erase_if(rewards,
                  [type = EnumName(rewardType)](const Reward& reward) { return reward.Type != type; });
    return rewards;
}

void ProgressionService::UpdateCurrentChallenge() {
    // The last design is left out of the draw: the child has only just finished it.
    const int index = !IsMaxLevel() ? m_Level : MaxLevel() > 1 ? Random::Range(0, MaxLevel() - 1) : 0;
    m_CurrentChallenge = Levels().at(index).ChallengeId;
    SaveManager::Instance().Save(CURRENT_CHALLENGE_SAVE_KEY, m_CurrentChallenge);
}

void ProgressionService::GetNextChallenges(std::vector<std::string>& challenges, int nbChallenges) const {
    // Starts with the level now being played and appends to what the list holds. At level 2 of 5,
    // a request for two adds levels 2 and 3, and near the end it adds fewer.
    for (int level = m_Level; level < MaxLevel() && level - m_Level < nbChallenges; ++level)
        challenges.push_back(Levels()[level].ChallengeId);
}

void ProgressionService::GetCompletedChallenges(std::vector<std::string>& completedChallenges) const {
    for (int level = 0; level < std::min(m_Level, MaxLevel()); ++level)
        completedChallenges.push_back(Levels()[level].ChallengeId);
}

std::vector<std::string> ProgressionService::ProgressionChallengeIds() const {
    std::vector<std::string> ids;
    for (const Level& level : Levels())
        ids.push_back(level.ChallengeId);
    return ids;
}

void ProgressionService::ValidateChallengeList(std::vector<std::string>& challenges) const {
    for (const std::string& id : ProgressionChallengeIds()) {
        // The search covers ids added earlier in this loop, so an id used by two levels is added
        // and reported once.
        if (id.empty() || std::ranges::find(challenges, id) != challenges.end())
            continue;
        Debugging::OutputMessage::LogWarning("Challenge " + id + " did not exist in the Challenges config.");
        challenges.push_back(id);
    }
}

} // namespace plumette
