#pragma once

#include "content/assets/IAssetHandle.h"
#include "game/hands/challenges/ChallengeObject.h"
#include "game/nails/NailActivityUtilities.h"

#include <map>

namespace plumette {

class AssetValidator;
class Nail;
struct NailData;
class NailPatternsLayer;
class NailStickersLayer;
class Transform;
class TransformableController;

/// One design as targets for each finger: it paints them onto nails, and judges the child's nails by them.
/// A finger without targets counts as met.
class Challenge : public Tracked {
public:
    using Nails = std::map<eFingerType, Ref<Nail>>;

    enum class eCompletionState { NONE, BASIC, ADVANCED };
    BOOST_DESCRIBE_NESTED_ENUM(eCompletionState, NONE, BASIC, ADVANCED)

    static constexpr const char* TEMP_CHALLENGE_NAME = "TempChallenge";
    /// The share of a nail that one colour has to cover.
    static constexpr float POLISH_COMPLETE_VALUE = 0.85f;
    static constexpr std::string_view STICKER_SNAP_SFX =
        "Audio/SFX/Plumette_Nails_SFX_InGame_CorrectSelection";

    /// One target.
    struct ActivityID {
        /// Puts the figure or sticker on the layer, inactive, and calls back once its picture has loaded.
        SceneObject& Place(NailStickersLayer& layer, int index,
                           Callback<TransformableController*> onLoaded) const;

        std::string ItemID{};
        /// Of a pattern: the name of an ePatternType.
        std::string Type{};
        std::string ColorID{NailActivityUtilities::kDefaultColor};
        float ScaleGoal = 1;
        float PositionX = 0, PositionY = 0;
        float Angle = 0;
    };

    /// The targets of one finger.
    struct ChallengeData {
        std::span<const ActivityID> GetActivityIDs(eNailViewActivity activity) const;
        bool ActivityIDContains(std::string_view itemID, eNailViewActivity activity) const;
        bool ColorActivityIDContains(std::string_view colorID, eNailViewActivity activity) const;

        std::vector<ActivityID> PolishIDs, PatternIDs, CharacterIDs, StickerIDs, TopCoatIDs;
    };

    /// The slider values that pass for a pattern's size, both ends included.
    struct ScaleBand {
        bool Contains(float ratio) const;

        float upper, lower;
    };

    /// A club design, which has no targets until its definition has loaded.
    explicit Challenge(std::string challengeName);
    explicit Challenge(const ChallengeObject& record) { BuildChallenge(record); }
    Challenge(const Challenge&) = delete;
    ~Challenge() override;

    const std::string& ChallengeName() const { return m_ChallengeName; }
    eActivityId ChallengeGameMode() const { return eActivityId::MATCH_THIS; }
    int NailShapeIndex() const { return m_NailShapeIndex; }
    int BackgroundIndex() const { return m_BackgroundIndex; }
    eExtremityType ExtrimityType() const { return m_ExtrimityType; }
    const std::map<eFingerType, ChallengeData>& AllChallengeNailData() const { return m_ChallengeNailData; }
    std::span<const ActivityID> Targets(eNailViewActivity activity, eFingerType finger) const;
    /// Empty when the finger has none.
    std::string FirstPolishTarget(eFingerType finger) const;

    eCompletionState CompletionState() const { return m_CompletionState; }
    void SetCompletionState(eCompletionState state);

    /// Paints one finger's targets onto a nail, and marks `nailData` as finished when there is one.
    void ApplyChallengeOnNail(Nail& nail, NailData* nailData, eFingerType fingerType,
                              bool uniqueCanvasInstance, bool applyColor) const;

    // Whole steps. What is close enough snaps onto its target, and a sticker is then locked.
    bool PolishRequirementsMet(const Nails& allNails, eFingerType finger) const;
    bool PatternTipRequirementsMet(const Nails& allNails, eFingerType finger) const;
    bool CharacterStickersRequirementsMet(const Nails& allNails, eFingerType finger,
                                          eNailViewActivity activity) const;

    // Whole nails. The top coat is not compared.
    bool MatchThisRequirementsMet(const Nails& allNails, eFingerType finger) const;
    /// False for a design that has no targets at all.
    bool AllMatchThisRequirementsMet(const Nails& allNails) const;
    int NumberMatchThisRequirementsMet(const Nails& allNails) const;
    bool CheckAllNailRequirementsMet(const Nails& allNails, eActivityId gameMode) const;
    int CheckNumberOfNailRequirementsMet(const Nails& allNails, eActivityId gameMode) const;

    // Single choices.
    bool CheckRequirement(std::string_view itemID, eNailViewActivity activity, eFingerType finger) const;
    bool CheckPatternTipRequirement(std::string_view colorID, eFingerType finger) const;
    bool CheckPatternTipRequirement(float sliderRatio, eFingerType finger) const;
    // These two look at the hand being designed, and snap.
    bool CheckCharacterRequirement(std::string_view itemID, Transform* transform, eFingerType finger) const;
    bool CheckStickerRequirement(std::string_view itemID, Transform* transform, eFingerType finger) const;

    static ScaleBand GetScales(float currentScale);

    // Whether the item is used anywhere on the hand.
    static bool PolishGlitterPresence(const Nails& allNails, const std::string& itemID);
    static bool PatternPresence(const Nails& allNails, std::string_view itemID);
    static bool CharacterPresence(const Nails& allNails, std::string_view itemID);
    static bool StickerPresence(const Nails& allNails, std::string_view itemID);

    /// The steps whose praise has been given in this visit, by the design's name, the finger's and the
    /// step's, as "BeachToesTHUMBPOLISH".
    std::map<std::string, bool> m_ChallengeActivityHeartData;

private:
    static constexpr std::string_view kLogTag = "[Challenge]";

    /// The figures' layer for CHARACTER, else the stickers'. Null for a nail that lacks it.
    static NailStickersLayer* LayerOf(const Nail& nail, eNailViewActivity activity);

    void OnChallengeLoaded(IAssetHandle& handle);
    void BuildChallenge(const ChallengeObject& record);
    std::string CompletionKey() const;
    bool IsAvailable(std::string_view itemID, eNailViewActivity activity) const;
    void ApplyItems(const Nail& nail, eFingerType finger, eNailViewActivity activity) const;
    bool IsPatternMet(NailPatternsLayer& layer, const ActivityID& target) const;
    Ref<Nail> GetNailInstance(eFingerType finger) const;
    bool CheckPlacement(eNailViewActivity activity, std::string_view itemID, Transform* transform,
                        eFingerType finger) const;

    std::string m_ChallengeName;
    std::map<eFingerType, ChallengeData> m_ChallengeNailData;
    eCompletionState m_CompletionState = eCompletionState::NONE;
    int m_NailShapeIndex = 1;
    int m_BackgroundIndex = 0;
    eExtremityType m_ExtrimityType = eExtremityType::HAND;
    AssetHandlePtr m_ChallengeHandle;
    /// May be null.
    std::shared_ptr<AssetValidator> m_Validator;
};

} // namespace plumette
