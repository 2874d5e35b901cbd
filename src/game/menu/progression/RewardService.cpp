/*
 * Hands out rewards by walking two configured lists, onboarding first and then progression. Both
 * GetRewards overloads end in Advance: one moves the walk kept in the service, the other a local
 * walk that leaves the service's position alone. Lookup by id ignores the walk.
 */
#include "game/menu/progression/RewardService.h"

#include "framework/core/Services.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/telemetry/CustomUserProperties.h"
#include "game/telemetry/GameTelemetryEvents.h"

namespace plumette {
namespace {

// `count` is the size that `result` should reach, not the number to add, so a second call with
// another list tops up what the first left short.
void AddRewards(std::vector<Reward>& result, int count, const std::vector<Reward>& list, size_t& position) {
    while (std::ssize(result) < count && position < list.size())
        result.push_back(list[position++]);
}

void LogOnboardingComplete() {
    CustomUserProperties::OnboardingComplete();
    FtuxTelemetryEvent event("OnboardingComplete");
    event.AddParameter("OnboardingComplete",
                       PlumetteServices::Require<ProgressionService>().CurrentLevel() + 1);
    event.LogEvent();
}

} // namespace

RewardService::RewardService() : m_RewardConfig(DynamicConfiguration::Create<RewardConfig>()) {
    m_RewardConfig->Load();
}

std::vector<Reward> RewardService::GetRewards(int count, bool logTelemetry) {
    return Advance(m_Walk, count, logTelemetry);
}

std::vector<Reward> RewardService::GetRewards(int count, int nbRewardsFromBeginning) {
    Walk walk;
    Advance(walk, nbRewardsFromBeginning);
    return Advance(walk, count);
}

std::vector<Reward> RewardService::Advance(Walk& walk, int count, bool logTelemetry) const {
    std::vector<Reward> rewards;
    if (!walk.OnboardingComplete) {
        AddRewards(rewards, count, Onboarding(), walk.CurrentRewardIndex);
        if (walk.CurrentRewardIndex < Onboarding().size())
            return rewards;
        // The index starts again at 0 for the progression list. With 4 onboarding rewards, 3 of
        // them taken, a count of 3 gets the last one above and two from progression below.
        walk = {.OnboardingComplete = true};
        if (logTelemetry)
            LogOnboardingComplete();
        if (std::ssize(rewards) >= count)
            return rewards;
    }
    AddRewards(rewards, count, Progression(), walk.CurrentRewardIndex);
    return rewards;
}

std::optional<Reward> RewardService::GetReward(std::string_view rewardId) const {
    for (const auto* list : {&Free(), &Onboarding(), &Progression()}) {
        if (const auto found = std::ranges::find(*list, rewardId, &Reward::Id); found != list->end())
            return *found;
    }
    return std::nullopt;
}

} // namespace plumette
