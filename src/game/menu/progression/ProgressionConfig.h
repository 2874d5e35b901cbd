#pragma once

// The two documents that lay out the club: its levels, and the items that they hand out.

#include "data/config/DynamicConfiguration.h"

namespace plumette {

/// How a level without a timer of its own recharges.
BOOST_DEFINE_ENUM_CLASS(eTimerType, DAILY_RESET, LEVEL_TIMER)

/// One club design of the progression.
struct Level {
    std::string ChallengeId;
    int NbOfRewardsGiven = 1;
    /// Minutes; a negative value follows the document's timer type.
    int RechargeTimer = -1;
};

struct ProgressionData {
    eTimerType TimerType = eTimerType::LEVEL_TIMER;
    int RechargeHour = 0;
    /// Minutes.
    int DefaultRechargeTimer = 720;
    std::vector<Level> Levels;
};

/// The "Progression" document. One without levels is refused, and the one before it stays in force.
class ProgressionConfig : public DynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_NAME = "Progression";

    std::string Key() const override { return std::string(CONFIG_NAME); }
    void Load() override;

    const std::vector<Level>& Levels() const { return m_Data.Levels; }
    eTimerType TimerType() const { return m_Data.TimerType; }
    int RechargeHour() const { return m_Data.RechargeHour; }
    int DefaultRechargeTimer() const { return m_Data.DefaultRechargeTimer; }

protected:
    void LoadFromJsonFile(const JSONFile& configuration) override;

private:
    ProgressionData m_Data;
};

/// An item that the child has from the start, or can earn.
struct Reward {
    /// A colour id, or the name of a pattern, figure, sticker or top coat.
    std::string Id;
    /// The name of an eNailViewActivity.
    std::string Type;
    /// The colour that a pattern is shown in.
    std::string SubType;

    bool operator==(const Reward&) const = default;
};

struct RewardData {
    std::vector<Reward> Free;
    std::vector<Reward> Onboarding;
    std::vector<Reward> Progression;
};

/// The "Rewards" document. A list that it lacks is empty.
class RewardConfig : public DynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_NAME = "Rewards";

    std::string Key() const override { return std::string(CONFIG_NAME); }
    const RewardData& Rewards() const { return m_Data; }

protected:
    void LoadFromJsonFile(const JSONFile& configuration) override;

private:
    RewardData m_Data;
};

} // namespace plumette
