#pragma once

#include "base/DateTime.h"
#include "game/GameEnums.h"
#include "game/menu/progression/ProgressionConfig.h"

#include <set>

namespace plumette {

class FtuxService;
class RewardService;

/// The child's way through the club designs: the level, the items earned, and the recharge window that
/// limits how many designs can be played in a row.
class ProgressionService : public Tracked {
public:
    using RewardIds = std::set<std::string, std::less<>>;

    static constexpr int FREESTYLES_REQUIRED_ALBUM_DISPLAY = 2;

    /// The FtuxService must be registered.
    explicit ProgressionService(std::shared_ptr<RewardService> rewardService);

    /// Levels completed, and so the index of the next.
    int CurrentLevel() const { return m_Level; }
    int MaxLevel() const { return static_cast<int>(Levels().size()); }
    bool IsMaxLevel() const { return m_Level >= MaxLevel(); }
    /// Nothing makes the onboarding levels active, so this is false. The end of the onboarding rewards,
    /// which the club-design card and the window's size follow, is the reward service's OnboardingComplete.
    bool IsOnboardingActive() const { return false; }
    const RewardService& Rewards() const { return *m_RewardService; }

    /// `isFtux` is for the guided first club design.
    void ChallengeCompleted(bool isFtux);
    void FreestyleCompleted();
    int TotalChallengesCompleted() const;
    int TotalFreestyleCompleted() const { return m_TotalFreestylesCompleted; }
    void SaveProgress();

    /// A completed level's gift is still to be shown. Clearing this picks the next club design.
    bool IsInPayoff() const { return m_IsInPayoff; }
    void SetIsInPayoff(bool isInPayoff);
    bool CanDisplayAlbum() const { return m_CanDisplayAlbum; }
    void SetAlbumState(bool isDisplayed);

    /// Until the onboarding rewards are used up, a window holds a single club design.
    int DailyChallengesLimit() const;
    int CompletedDailyChallenges() const {
        return m_CompletedDailyChallenges + (m_IsFirstOnBoarding ? 1 : 0);
    }
    /// May be negative.
    int ChallengesLeft() const { return DailyChallengesLimit() - CompletedDailyChallenges(); }
    bool AreChallengesLeft() const { return ChallengesLeft() > 0; }
    /// In minutes.
    int CurrentLevelRechargeTimer() const;
    bool WillRechargeOnNextDay() const;
    /// As of the last SetTimeNow; no time is left of a window whose end is held.
    TimeSpan TimeUntilRefresh() const {
        return m_IsWindowEndHeld && m_Now >= m_NextReset ? TimeSpan() : m_NextReset - m_Now;
    }
    void SetTimeNow();
    /// While held, a window that has run out stays open, and the next club design waits: the hub is still
    /// showing the child its first steps. Once let go, the window ends at the next frame.
    void HoldWindowEnd(bool hold) { m_IsWindowEndHeld = hold; }

    /// Brings IsEarned up to date. Before the first call nothing is earned.
    void RefreshRewardList();
    bool IsEarned(std::string_view id) const { return m_AvailableRewards.contains(id); }
    bool IsRewardInPayoff(std::string_view rewardId) const { return m_PayoffRewards.contains(rewardId); }
    /// Earned during this run.
    bool IsNewInCollection(std::string_view itemId) const { return m_NewRewardsCollection.contains(itemId); }
    /// What the trays outline as new.
    const RewardIds& NewRewards() const { return m_NewRewards; }
    RewardIds& NewRewards() { return m_NewRewards; }
    /// Empties NewRewards, if ShouldFlushNewRewards says that the child has seen them.
    void FlushNewRewards();
    std::optional<Reward> GetReward(std::string_view rewardId) const;
    /// What completing that level hands out; empty when there is no such level.
    std::vector<Reward> GetLevelRewards(int level) const;
    std::vector<Reward> GetUnlockedRewardsOfType(eNailViewActivity rewardType) const;

    /// The club design on offer.
    const std::string& CurrentChallengeId() const { return m_CurrentChallenge; }
    // These append to the list.
    void GetNextChallenges(std::vector<std::string>& challenges, int nbChallenges) const;
    void GetCompletedChallenges(std::vector<std::string>& completedChallenges) const;
    /// Adds the levels' designs that the list lacks, each with a warning.
    void ValidateChallengeList(std::vector<std::string>& challenges) const;
    std::vector<std::string> ProgressionChallengeIds() const;

    ProgressionConfig& Configuration() const { return *m_ProgressionConfig; }

    bool ShouldFlushNewRewards = false;
    // Switches of the debug menu. Nothing in the game reads them.
    bool Debug_UnlockAll = false;
    bool Debug_UnlockMainMenuScroller = false;
    // The debug menu's hooks, which change nothing in a shipped game.
    void DebugSetLevel(int /*level*/) {}
    void DebugNextDay() {}
    void DebugSetNextDay(int /*minutesFromNow*/) {}
    void DebugUpdateCurrentChallenge() {}
    /// Raised when a recharge window has ended.
    Event<> DailyResetAction;

private:
    const std::vector<Level>& Levels() const { return m_ProgressionConfig->Levels(); }
    int RewardsBefore(int level) const;
    void UpdateProgressionConfig();
    void UpdateConfigurations();
    void UpdateCurrentChallenge();
    void EarnRewards(const Level& level, bool newRewards);
    /// False when it was earned already.
    bool AddEarnedReward(const Reward& reward);
    void InitializeDailyTimers();
    void UpdateDailyTimers();
    void SetResets(DateTime start);
    void SetResetTime(bool refreshTimeNow);

    std::shared_ptr<RewardService> m_RewardService;
    std::shared_ptr<FtuxService> m_FtuxService;
    std::shared_ptr<ProgressionConfig> m_ProgressionConfig;

    int m_Level = 0;
    std::string m_CurrentChallenge;
    bool m_IsCurrentChallengeCompleted = false;
    bool m_IsInPayoff = false;
    bool m_CanDisplayAlbum = false;
    int m_TotalChallengesCompleted = 0;
    int m_TotalFreestylesCompleted = 0;

    int m_DailyChallengesLimit = 0;
    int m_CompletedDailyChallenges = 0;
    /// The guided first club design counts as the one played in this window.
    bool m_IsFirstOnBoarding = false;
    bool m_IsWindowEndHeld = false;
    // Wall-clock times of the progression's own time zone.
    DateTime m_Now, m_PreviousReset, m_NextReset;

    std::vector<Reward> m_EarnedRewards;
    RewardIds m_AvailableRewards, m_NewRewards, m_PayoffRewards, m_NewRewardsCollection;
};

} // namespace plumette
