/*
 * Reads the level and reward documents into plain structs for the progression and reward services.
 * If loading leaves no levels, the document shipped with the game is read instead.
 */
#include "game/menu/progression/ProgressionConfig.h"

#include "data/json/JsonConvert.h"

namespace plumette {

BOOST_DESCRIBE_STRUCT(Level, (), (ChallengeId, NbOfRewardsGiven, RechargeTimer))
BOOST_DESCRIBE_STRUCT(ProgressionData, (), (TimerType, RechargeHour, DefaultRechargeTimer, Levels))
BOOST_DESCRIBE_STRUCT(Reward, (), (Id, Type, SubType))
BOOST_DESCRIBE_STRUCT(RewardData, (), (Free, Onboarding, Progression))

void ProgressionConfig::Load() {
    DynamicConfiguration::Load();
    if (!Levels().empty())
        return;
    // The cached document was refused, and the game cannot go without one.
    JSONFile shipped;
    shipped.Initialize(JSONFile::DefaultPathWithKey(Key()).value());
    Reload(std::move(shipped));
}

void ProgressionConfig::LoadFromJsonFile(const JSONFile& configuration) {
    // Works on a local copy that replaces m_Data at the very end, so a document that throws leaves
    // the current levels untouched.
    auto data = JsonConvert::Deserialize<ProgressionData>(configuration.ToJson(false));
    if (data.Levels.empty())
        throw JsonError("it has no levels");
    // Out-of-range values are pulled in, not refused: an hour of 24 becomes 23.
    data.RechargeHour = std::clamp(data.RechargeHour, 0, 23);
    for (Level& level : data.Levels)
        level.NbOfRewardsGiven = std::max(level.NbOfRewardsGiven, 0);
    m_Data = std::move(data);
}

void RewardConfig::LoadFromJsonFile(const JSONFile& configuration) {
    m_Data = JsonConvert::Deserialize<RewardData>(configuration.ToJson(false));
}

} // namespace plumette
