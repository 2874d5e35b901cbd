// The club's rule book: whether nails match a design.
#include "framework/core/Veltolog.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/Challenge.h"
#include "game/hands/model/HandController.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/polish/GlitterCanvas.h"
#include "game/scene/cameras/CameraUtilities.h"
#include "game/trays/stickers/Sticker.h"
#include "media/audio/AudioManager.h"
#include "ui/widgets/masks/WorldSpaceMask.h"

namespace plumette {

using enum eNailViewActivity;
using ActivityID = Challenge::ActivityID;
using ColorUtilities::AreColorsCloseEnough;

namespace {

// The first three are the furthest that a sticker may be from its target in position, angle and
// scale. The last is half the width of the band that GetScales puts around a pattern's size.
constexpr float STICKER_POSITION_DELTA = 25;
constexpr float STICKER_ANGLE_DELTA = 30;
constexpr float STICKER_SCALE_DELTA = 0.5f;
constexpr float PATTERN_SCALE_RATIO_VARIANCE = 0.2f;

// Null when the nail's canvas is missing or is not a GlitterCanvas, or when that canvas has no
// evaluation. The nail and its glitter layer themselves have to exist.
Ref<PlumetteCanvasEvaluation> EvaluationOf(const Nail& nail) {
    const auto* canvas = dynamic_cast<GlitterCanvas*>(nail.NailGlitterLayer()->GetCanvas().Get());
    return canvas ? canvas->Evaluation() : nullptr;
}

// Empty for a null object and for one without renderers, in which case IsPositionClose has only
// the middles to go by.
std::optional<Bounds> BoundsOf(const SceneObject* object) {
    const auto renderers =
        object ? object->GetComponentsInChildren<Renderer>() : std::vector<Ref<Renderer>>();
    return renderers.empty() ? std::nullopt : std::optional(CameraUtilities::GetBounds(renderers));
}

/// Along each axis, either the middles or one pair of edges have to be near each other.
bool IsPositionClose(const ActivityID& target, const Transform& sticker, const SceneObject* outline) {
    const auto isNear = [](Vec2 a, Vec2 b) {
        return glm::lessThanEqual(glm::abs(a - b), Vec2(STICKER_POSITION_DELTA));
    };
    // Each axis is settled by itself, so x may pass by an edge while y passes by the middle. With
    // the target at (0, 0) and the sticker at (40, 10), y passes at once. x still passes if the
    // left edges lie at -60 and -45, since they are 15 apart and 25 is allowed.
    auto axes = isNear({target.PositionX, target.PositionY}, sticker.LocalPosition());
    const auto wanted = BoundsOf(outline), placed = BoundsOf(&sticker.Object());
    if (wanted && placed)
        axes = axes || isNear(wanted->Min(), placed->Min()) || isNear(wanted->Max(), placed->Max());
    return glm::all(axes);
}

// A sticker that looks the same after part of a turn may lie in any of those positions. With a
// symmetry of 2 and a target of 10 degrees the candidates are 10 and 190, so a sticker at 200
// passes. A symmetry of 0 gives no candidates, and nothing passes.
bool IsAngleClose(const ActivityID& target, float angle) {
    // Both angles lose their fractions before they are compared, and a difference of exactly 30
    // fails. Against a target of 10, a sticker at 39.9 counts as 39 and passes, while one at 40
    // fails.
    const auto wholeDegrees = [](float degrees) { return std::trunc(Repeat(degrees, 360.0f)); };
    const int symmetry = NailActivityUtilities::StickerLinesOfSymmetry(target.ItemID);
    for (int turn = 0; turn < symmetry; ++turn) {
        const float candidate = wholeDegrees(target.Angle + turn * 360.0f / symmetry);
        if (std::abs(DeltaAngle(candidate, wholeDegrees(angle))) < STICKER_ANGLE_DELTA)
            return true;
    }
    return false;
}

bool IsStickerWithinDeltaValues(const ActivityID& target, const Transform& sticker,
                                const SceneObject* outline) {
    // Only the x scale is compared, as stickers are scaled alike in x and y when they snap. Here a
    // difference of exactly 0.5 still passes.
    return IsPositionClose(target, sticker, outline) && IsAngleClose(target, sticker.LocalAngle()) &&
           std::abs(target.ScaleGoal - sticker.LocalScale().x) <= STICKER_SCALE_DELTA;
}

void SetMaskAlpha(const SceneObject& object, float alpha) {
    if (const auto mask = object.GetComponentInChildren<WorldSpaceMask>())
        mask->SetAlpha(alpha);
}

// Without a controller nothing happens at all: the sticker is neither moved nor paired, and its
// outline stays visible.
void SnapAndLock(Transform& sticker, const ActivityID& target, NailStickersLayer& layer,
                 SceneObject& outline) {
    const auto controller = sticker.GetComponent<TransformableController>();
    if (!controller)
        return;
    if (!NailActivityUtilities::IsGem(target.ItemID))
        AudioManager::Instance().PlaySFX(Challenge::STICKER_SNAP_SFX);
    // The sticker keeps its own z, so that snapping leaves its depth among the others as it was.
    sticker.SetLocalPosition({target.PositionX, target.PositionY, sticker.LocalPosition().z});
    // The angle becomes the target's own and not the nearest symmetrical one: a sticker accepted
    // at 190 for a target of 10 is turned to 10.
    sticker.SetLocalEulerAngles({0, 0, target.Angle});
    sticker.SetLocalScale({target.ScaleGoal, target.ScaleGoal, 1});
    SetMaskAlpha(sticker.Object(), 0);
    layer.PairWithOutline(sticker.Object(), outline);
    SetMaskAlpha(outline, 0);
    controller->m_IsEnabled = false;
}

// Undoes the pairing of a sticker that has left this outline, and gives both their visible masks
// back.
void Release(const SceneObject& sticker, NailStickersLayer& layer,
             const NailStickersLayer::OutlineCount& slot) {
    const auto pair =
        std::ranges::find(layer.StickerOutlinePairs, &sticker, &NailStickersLayer::OutlinePair::sticker);
    // A sticker is tested against each target with its item, so one that rests on the first of two
    // equal targets is also found to be far from the second. Without the comparison of outlines,
    // that second test would tear it off the first.
    if (pair == layer.StickerOutlinePairs.end() || pair->outline != slot.outline)
        return;
    SetMaskAlpha(sticker, NailActivityUtilities::kStickerMaskAlpha);
    layer.UnpairFromOutline(sticker);
    // `slot` refers to the layer's own entry, so the count is read after the unpairing. The
    // outline shows again only if no other sticker is left on it.
    if (slot.count <= 0)
        SetMaskAlpha(*slot.outline, NailActivityUtilities::kStickerOutlineAlpha);
}

// Tests one sticker against the targets that share its item, and returns true if it fits at least
// one. A fit snaps the sticker onto an outline that is still free, and a miss releases it from
// that target's outline. Without outlines it only compares, and moves nothing. An item that is not
// among the targets gives false.
bool CheckCharacterStickerRequirement(std::span<const ActivityID> targets, NailStickersLayer& layer,
                                      std::string_view itemID, Transform& sticker) {
    bool isPlaced = false;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].ItemID != itemID)
            continue;
        // Outlines are added in the order of the targets, and only while their step is open.
        SceneObject* outline =
            i < layer.StickerOutlines.size() ? layer.StickerOutlines[i].outline.Get() : nullptr;
        // A gem is too small to aim, and finds its own way.
        if (NailActivityUtilities::IsGem(itemID) ||
            IsStickerWithinDeltaValues(targets[i], sticker, outline)) {
            // A taken outline still counts as a fit, which keeps a sticker that has already
            // snapped valid when it is checked again, without a second snap or sound.
            isPlaced = true;
            if (outline && layer.StickerOutlines[i].count == 0)
                SnapAndLock(sticker, targets[i], layer, *outline);
        } else if (outline) {
            Release(sticker.Object(), layer, layer.StickerOutlines[i]);
        }
    }
    return isPlaced;
}

/// 0 on a layer that is missing.
std::ptrdiff_t CountOn(const NailStickersLayer* layer, std::string_view itemID) {
    if (!layer)
        return 0;
    // Null entries are passed over, because the presence checks reach this without the clean-up
    // that CharacterStickersRequirementsMet does first.
    return std::ranges::count_if(layer->StickersOnNail, [itemID](const Ref<Sticker>& sticker) {
        return sticker && sticker->StickerId == itemID;
    });
}

} // namespace

// A single colour has to reach the share alone: 0.9 of a wanted colour passes, but 0.5 of one and
// 0.45 of another do not, even if both are wanted. A nail that cannot be evaluated passes with a
// warning, and a finger without polish targets accepts any polish. The finger has to be in
// `allNails`.
bool Challenge::PolishRequirementsMet(const Nails& allNails, eFingerType finger) const {
    const auto evaluation = EvaluationOf(*allNails.at(finger));
    if (!evaluation) {
        Veltolog::LogWarning(kLogTag, "Glitter canvas is null on nail: " + EnumName(finger));
        return true;
    }
    const auto targets = Targets(POLISH, finger);
    for (const auto& [color, share] : evaluation->GetPointValues()) {
        if (share >= POLISH_COMPLETE_VALUE && CheckRequirement(color, POLISH, finger))
            return true;
    }
    return targets.empty();
}

bool Challenge::ScaleBand::Contains(float ratio) const {
    // The ends are sums of floats, and would otherwise miss the round values that they stand for.
    constexpr float kRounding = 1e-6f;
    return ratio >= lower - kRounding && ratio <= upper + kRounding;
}

Challenge::ScaleBand Challenge::GetScales(float currentScale) {
    // The upper end comes first in ScaleBand, so this is the whole range from 0 to 1, not an empty
    // one. The negated test also sends NaN here, which `currentScale < 0` would let through.
    if (!(currentScale >= 0))
        return {1, 0};
    // Moving the middle keeps the band 0.4 wide and inside 0 to 1. A goal of 0.5 gives 0.3 to 0.7,
    // 0.9 gives 0.6 to 1, and 0.1 gives 0 to 0.4.
    const float middle =
        std::clamp(currentScale, PATTERN_SCALE_RATIO_VARIANCE, 1 - PATTERN_SCALE_RATIO_VARIANCE);
    return {middle + PATTERN_SCALE_RATIO_VARIANCE, middle - PATTERN_SCALE_RATIO_VARIANCE};
}

// Any one of the finger's pattern targets is enough. The search stops at the first that fits, and
// that one also sets the nail's slider.
bool Challenge::PatternTipRequirementsMet(const Nails& allNails, eFingerType finger) const {
    NailPatternsLayer& layer = *allNails.at(finger)->NailPatternLayer();
    const auto targets = Targets(PATTERNS, finger);
    for (const ActivityID& target : targets)
        if (IsPatternMet(layer, target))
            return true;
    // A design that asks for no pattern is matched only by a nail that shows none.
    return targets.empty() && NailActivityUtilities::IsEmptyPattern(layer.PatternId());
}

bool Challenge::IsPatternMet(NailPatternsLayer& layer, const ActivityID& target) const {
    using NailActivityUtilities::IsEmptyPattern;
    // What the build lacks is not asked for, not even "no pattern".
    if (!IsAvailable(target.ItemID, PATTERNS))
        return true;
    // A nail that has never had a pattern shows none as well as one reset to the empty pattern.
    if (IsEmptyPattern(target.ItemID))
        return IsEmptyPattern(layer.PatternId());
    if (layer.PatternId() != target.ItemID || !GetScales(target.ScaleGoal).Contains(layer.SliderRatio()))
        return false;
    // A target with an empty colour accepts the pattern in any colour.
    if (!target.ColorID.empty() && !AreColorsCloseEnough(target.ColorID, layer.ColorId()))
        return false;

    // Reached only after every comparison has passed, so a nail that fails keeps the child's size.
    // A goal between 0 and 1 lies inside its own band, so the snapped nail passes again next time.
    layer.SetSliderRatio(target.ScaleGoal);
    ParseEnum<ePatternType>(target.Type) == ePatternType::TIP ? layer.UpdateYOffset() : layer.UpdateScale();
    return true;
}

// First tests the place of each sticker on the nail that is among the targets, then compares the
// numbers. It is more than a question: stickers may snap, lock or be released on the way.
bool Challenge::CharacterStickersRequirementsMet(const Nails& allNails, eFingerType finger,
                                                 eNailViewActivity activity) const {
    if (activity != CHARACTER && activity != STICKERS) {
        Veltolog::LogWarning(
            kLogTag, "CharacterStickersRequirementsMet called, but Activity isn't Character or Stickers");
        return false;
    }
    const auto targets = Targets(activity, finger);
    NailStickersLayer* const found = LayerOf(*allNails.at(finger), activity);
    if (!found) {
        // Nothing can lie on a layer that is not there.
        if (!m_ChallengeNailData.contains(finger))
            return true;
        Veltolog::LogError(kLogTag, "Error while retrieving activityIDs or layer.");
        return false;
    }
    NailStickersLayer& layer = *found;
    // Null entries would be dereferenced in the loop below, and would count as stickers when the
    // sizes are compared.
    std::erase(layer.StickersOnNail, nullptr);
    for (const Ref<Sticker>& placed : layer.StickersOnNail) {
        for (const ActivityID& target : targets) {
            if (!IsAvailable(target.ItemID, activity))
                return true;
            if (target.ItemID != placed->StickerId)
                continue;
            if (!CheckCharacterStickerRequirement(targets, layer, target.ItemID, placed->GetTransform()))
                return false;
            // One call has already tried the sticker against all targets with its item, so equal
            // targets further on need no second pass.
            break;
        }
    }

    const auto isPlacedOftenEnough = [&](const ActivityID& target) {
        return CountOn(found, target.ItemID) >=
               std::ranges::count(targets, target.ItemID, &ActivityID::ItemID);
    };
    // Equal sizes and enough of each item together mean exactly the wanted items. For star, star,
    // heart, a nail with star, star, moon has the right size but no heart, and fails. With no
    // targets the layer has to be empty. The last test adds that each outline is taken, and passes
    // when there are none.
    return layer.StickersOnNail.size() == targets.size() &&
           std::ranges::all_of(targets, isPlacedOftenEnough) &&
           std::ranges::all_of(layer.StickerOutlines, [](const auto& slot) { return slot.count > 0; });
}

// The order matters because the later steps can move things: patterns are not snapped until the
// polish passes, nor stickers until the pattern does.
bool Challenge::MatchThisRequirementsMet(const Nails& allNails, eFingerType finger) const {
    return !m_ChallengeNailData.contains(finger) ||
           (PolishRequirementsMet(allNails, finger) && PatternTipRequirementsMet(allNails, finger) &&
            CharacterStickersRequirementsMet(allNails, finger, CHARACTER) &&
            CharacterStickersRequirementsMet(allNails, finger, STICKERS));
}

// Null nails are left out, and the first nail that fails ends the search, so nails after it are
// neither tested nor snapped.
bool Challenge::AllMatchThisRequirementsMet(const Nails& allNails) const {
    return !m_ChallengeNailData.empty() && std::ranges::all_of(allNails, [&](const auto& entry) {
        return !entry.second || MatchThisRequirementsMet(allNails, entry.first);
    });
}

// Unlike the check of all nails, this one tests each nail that is not null, and so may snap on
// several. Fingers without targets are counted too.
int Challenge::NumberMatchThisRequirementsMet(const Nails& allNails) const {
    return static_cast<int>(std::ranges::count_if(allNails, [&](const auto& entry) {
        return entry.second && MatchThisRequirementsMet(allNails, entry.first);
    }));
}

// In other game modes there is nothing to match: this passes, while
// CheckNumberOfNailRequirementsMet returns 0.
bool Challenge::CheckAllNailRequirementsMet(const Nails& allNails, eActivityId gameMode) const {
    return gameMode != eActivityId::MATCH_THIS || AllMatchThisRequirementsMet(allNails);
}

int Challenge::CheckNumberOfNailRequirementsMet(const Nails& allNails, eActivityId gameMode) const {
    return gameMode == eActivityId::MATCH_THIS ? NumberMatchThisRequirementsMet(allNails) : 0;
}

// The shape belongs to the whole design, so the finger plays no part in it, and the item has to be
// the index as text, such as "2" for 2. A polish may be named by its item or by its colour.
bool Challenge::CheckRequirement(std::string_view itemID, eNailViewActivity activity,
                                 eFingerType finger) const {
    if (activity == SHAPES)
        return itemID == std::to_string(m_NailShapeIndex);
    const auto found = m_ChallengeNailData.find(finger);
    return found == m_ChallengeNailData.end() || found->second.ActivityIDContains(itemID, activity) ||
           (activity == POLISH && found->second.ColorActivityIDContains(itemID, activity));
}

// This and the slider check below look only at the finger's first pattern target, whereas
// PatternTipRequirementsMet accepts any of them.
bool Challenge::CheckPatternTipRequirement(std::string_view colorID, eFingerType finger) const {
    const auto targets = Targets(PATTERNS, finger);
    return targets.empty() || AreColorsCloseEnough(colorID, targets.front().ColorID);
}

bool Challenge::CheckPatternTipRequirement(float sliderRatio, eFingerType finger) const {
    const auto targets = Targets(PATTERNS, finger);
    return targets.empty() || GetScales(targets.front().ScaleGoal).Contains(sliderRatio);
}

bool Challenge::CheckCharacterRequirement(std::string_view itemID, Transform* transform,
                                          eFingerType finger) const {
    return CheckPlacement(CHARACTER, itemID, transform, finger);
}

bool Challenge::CheckStickerRequirement(std::string_view itemID, Transform* transform,
                                        eFingerType finger) const {
    return CheckPlacement(STICKERS, itemID, transform, finger);
}

// Works on the nail of the current hand, not on a map from the caller. A finger without targets
// fails here, because GetNailInstance finds no nail for it, and a null transform fails too.
bool Challenge::CheckPlacement(eNailViewActivity activity, std::string_view itemID, Transform* transform,
                               eFingerType finger) const {
    const Ref<Nail> nail = GetNailInstance(finger);
    if (!nail)
        return false;
    NailStickersLayer* const layer = LayerOf(*nail, activity);
    if (!layer) {
        Veltolog::LogError(kLogTag, "Error while retrieving activityIDs or layer.");
        return false;
    }
    return transform &&
           CheckCharacterStickerRequirement(Targets(activity, finger), *layer, itemID, *transform);
}

// Each condition is tested before the next relies on it, so `at` cannot throw, and the log names
// the first thing that was lacking.
Ref<Nail> Challenge::GetNailInstance(eFingerType finger) const {
    const Ref<HandController> hand = PersistantObjectManager::Instance().GetHandController();
    if (!m_ChallengeNailData.contains(finger))
        Veltolog::LogError(kLogTag, "ChallengeNailData is null for finger: " + EnumName(finger));
    else if (!hand)
        Veltolog::LogError(kLogTag, "HandController is null");
    else if (!hand->NailInstance().contains(finger))
        Veltolog::LogError(kLogTag, "NailInstance is null for finger: " + EnumName(finger));
    else
        return hand->NailInstance().at(finger);
    return nullptr;
}

bool Challenge::PolishGlitterPresence(const Nails& allNails, const std::string& itemID) {
    for (const auto& [finger, nail] : allNails) {
        const auto evaluation = EvaluationOf(*nail);
        if (!evaluation) {
            Veltolog::LogWarning("[Nail]", "canvas not found");
            return false;
        }
        // An entry for the item is enough, whatever its share. The threshold for a finished polish
        // plays no part here.
        if (evaluation->GetPointValues().contains(itemID))
            return true;
    }
    return false;
}

bool Challenge::PatternPresence(const Nails& allNails, std::string_view itemID) {
    // An empty item is refused first, as it would otherwise equal the pattern of a nail whose ID
    // is empty.
    return !itemID.empty() && std::ranges::any_of(allNails, [itemID](const auto& entry) {
        return entry.second->NailPatternLayer()->PatternId() == itemID;
    });
}

// A nail without the layer counts as having none of the item, but the nails in the map must not be
// null.
bool Challenge::CharacterPresence(const Nails& allNails, std::string_view itemID) {
    return std::ranges::any_of(allNails, [itemID](const auto& entry) {
        return CountOn(LayerOf(*entry.second, CHARACTER), itemID) > 0;
    });
}

bool Challenge::StickerPresence(const Nails& allNails, std::string_view itemID) {
    return std::ranges::any_of(allNails, [itemID](const auto& entry) {
        return CountOn(LayerOf(*entry.second, STICKERS), itemID) > 0;
    });
}

} // namespace plumette
