#pragma once

#include "game/menu/progression/ProgressionConfig.h"

namespace plumette {

/// The reward lists, and the walk through them from which each completed level takes its items: first the
/// onboarding list, then the progression list. The walk is not stored; it is replayed from the level.
class RewardService {
public:
    RewardService();

    /// The next `count` rewards, or as many as are left. It moves the walk on.
    std::vector<Reward> GetRewards(int count, bool logTelemetry);
    /// What a walk would hand out after its first `nbRewardsFromBeginning` rewards.
    std::vector<Reward> GetRewards(int count, int nbRewardsFromBeginning);
    void RestartWalk() { m_Walk = {}; }
    bool OnboardingComplete() const { return m_Walk.OnboardingComplete; }

    std::vector<Reward> GetFreeRewards() const { return Free(); }
    std::optional<Reward> GetReward(std::string_view rewardId) const;
    const std::vector<Reward>& Free() const { return m_RewardConfig->Rewards().Free; }
    const std::vector<Reward>& Onboarding() const { return m_RewardConfig->Rewards().Onboarding; }
    const std::vector<Reward>& Progression() const { return m_RewardConfig->Rewards().Progression; }

    RewardConfig& Configuration() const { return *m_RewardConfig; }

private:
    struct Walk {
        /// In the onboarding list until that is used up, then in the progression list.
        size_t CurrentRewardIndex = 0;
        bool OnboardingComplete = false;
    };

    std::vector<Reward> Advance(Walk& walk, int count, bool logTelemetry = false) const;

    Walk m_Walk;
    std::shared_ptr<RewardConfig> m_RewardConfig;
};

} // namespace plumette
