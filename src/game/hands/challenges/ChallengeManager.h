#pragma once

#include "framework/core/Singleton.h"
#include "game/hands/challenges/Challenge.h"

namespace plumette {

class ChallengeConfig;

/// The club's designs, and the one being played. Free style is the state without one; every question about
/// the current design is then answered with false.
class ChallengeManager : public Singleton<ChallengeManager> {
public:
    using Nails = Challenge::Nails;

    /// Captures `nail` as the record of a finger, which need not be its own.
    static ChallengeNail BuildNailObject(eFingerType targetFingerType, const Nail& nail);

    const std::vector<std::shared_ptr<Challenge>>& Challenges() const { return m_Challenges; }
    /// Null for an unknown name.
    std::shared_ptr<Challenge> GetChallenge(std::string_view name) const;

    /// Null in free style. It outlasts a reload of the list.
    const std::shared_ptr<Challenge>& CurrentChallenge() const { return m_CurrentChallenge; }
    /// An unknown name leaves none current, and gives HAND.
    eExtremityType SetCurrentChallenge(std::string_view name);
    void ResetCurrentChallenge() { m_CurrentChallenge = nullptr; }
    /// Also goes to the main menu.
    void ExitChallenge(ValueTable parameters = {});
    /// Reports it to the progression. It stays current.
    void CompleteChallenge();

    bool CheckActivityRequirementsMet(eNailViewActivity activity, const Nails& allNails,
                                      eFingerType finger) const;
    bool CheckPolishRequirement(const Nails& allNails, eFingerType finger) const;
    // Each step's target of the current design; all false in free style.
    bool PolishGlitterRequirementsMet(const Nails& allNails, eFingerType finger) const;
    bool PatternTipRequirementsMet(const Nails& allNails, eFingerType finger) const;
    bool CharacterRequirementsMet(const Nails& allNails, eFingerType finger) const;
    bool StickerRequirementsMet(const Nails& allNails, eFingerType finger) const;
    /// Top coats are never compared, so any one meets a design.
    bool TopCoatRequirementMet(const Nails& allNails, eFingerType finger) const;
    bool CheckNailRequirementsMet(const Nails& allNails, eFingerType finger) const;
    bool CheckAllNailRequirementsMet(const Nails& allNails, eActivityId gameMode) const;
    bool CheckRequirement(std::string_view itemID, eNailViewActivity activity, eFingerType finger) const;
    bool CheckPatternRequirement(std::string_view colorID, eFingerType finger) const;
    bool CheckPatternRequirement(float scale, eFingerType finger) const;
    bool CheckCharacterRequirement(std::string_view itemID, Transform* character, eFingerType finger) const;
    bool CheckStickerRequirement(std::string_view itemID, Transform* sticker, eFingerType finger) const;

    // Which steps of the current design have been praised.
    bool HasActivityPayoffPlayed(eFingerType finger, eNailViewActivity activity) const;
    void SaveActivityPayoff(eFingerType finger, eNailViewActivity activity, bool payoffPlayed);
    void ResetActivityPayoffInformation();

    static void SaveFinalMedalPayoffState(bool payoffPlayed);
    static bool HasFinalMedalPayoffPlayed();

    /// Keeps a word of praise from being said twice in a row.
    int LastPlayedStepPayoffVO = 0;

protected:
    void Initialize() override;

private:
    void LoadAllChallenges();
    std::string ActivityPayoffKey(eFingerType finger, eNailViewActivity activity) const;

    std::vector<std::shared_ptr<Challenge>> m_Challenges;
    std::shared_ptr<Challenge> m_CurrentChallenge;
    std::shared_ptr<ChallengeConfig> m_Config;
};

} // namespace plumette
