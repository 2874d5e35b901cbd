// Building a design's targets and painting them. The judging is in ChallengeEvaluation.cpp.
#include "game/hands/challenges/Challenge.h"

#include "content/assets/AssetLoader.h"
#include "data/saving/SaveManager.h"
#include "framework/core/Services.h"
#include "framework/core/Veltolog.h"
#include "game/AssetValidator.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/model/HandController.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/trays/stickers/Sticker.h"

#include <fmt/format.h>

namespace plumette {

using enum eNailViewActivity;

namespace {

// Place multiplies this by the item's index: the item at index 3 lies at a z of 0.03, so no two
// items of one list share a depth.
constexpr float kItemDepthStep = 0.01f;

// Keeps the order of the record, since ApplyItems numbers the items by it and Place takes their
// depth from that number.
std::vector<Challenge::ActivityID> TargetsOf(const std::vector<ChallengeSticker>& items) {
    std::vector<Challenge::ActivityID> targets;
    for (const ChallengeSticker& item : items) {
        targets.push_back({.ItemID = item.m_Name,
                           .ScaleGoal = item.m_Scale,
                           .PositionX = item.m_Position.x,
                           .PositionY = item.m_Position.y,
                           .Angle = item.m_Angle});
    }
    return targets;
}

// Only a tip has its scale converted, using the record's version and extremity; any other pattern
// keeps the stored value. The type is kept as a name, which ApplyPattern parses back.
Challenge::ActivityID TargetOf(const ChallengePattern& pattern, const ChallengeObject& record) {
    const float scale =
        NailActivityUtilities::IsTip(pattern.m_ID)
            ? NailPatternsLayer::ConvertRatio(record.m_VersionNumber, record.m_ExtremityType, pattern.m_Scale)
            : pattern.m_Scale;
    return {.ItemID = pattern.m_ID,
            .Type = EnumName(pattern.m_Type),
            .ColorID = pattern.m_Color,
            .ScaleGoal = scale};
}

// The current hand gets the first try at filling the canvas. Without a hand, or when it declines,
// the nail takes the default textures, and `uniqueCanvasInstance` matters on that path alone.
void ApplyPolish(Nail& nail, const std::string& color, bool uniqueCanvasInstance) {
    PersistantObjectManager& design = PersistantObjectManager::Instance();
    if (const Ref<HandController> hand = design.GetHandController(); hand && hand->TryFillCanvas(color, nail))
        return;
    nail.UpdateRenderers(DrawingService::GetDefaultTexture(color, uniqueCanvasInstance),
                         DrawingService::GetDefaultGlitterMaskTexture(uniqueCanvasInstance),
                         design.GetColorRamp(), color);
}

// Sets the texture, then the ratio, then runs the update that the type needs: a tip turns the
// ratio into a Y offset, a pattern into a scale. A type name that does not parse counts as
// PATTERN, and an empty colour leaves the layer's colour alone.
void ApplyPattern(NailPatternsLayer& layer, const Challenge::ActivityID& target) {
    const ePatternType type = ParseEnum<ePatternType>(target.Type).value_or(ePatternType::PATTERN);
    layer.UpdatePatternTexture(target.ItemID, type, false, true);
    layer.SetSliderRatio(target.ScaleGoal);
    type == ePatternType::TIP ? layer.UpdateYOffset() : layer.UpdateScale();
    if (!target.ColorID.empty())
        layer.UpdateColor(target.ColorID, false);
}

} // namespace

// Index 2 with the item "STAR" gives a container named "StickerContainer2_STAR". The container is
// switched off before its item starts to load, and nothing in this method switches it on again;
// `onLoaded` is handed to the loader.
SceneObject& Challenge::ActivityID::Place(NailStickersLayer& layer, int index,
                                          Callback<TransformableController*> onLoaded) const {
    SceneObject& container =
        *SceneObject::Create(fmt::format("StickerContainer{}_{}", index, ItemID), &layer.Object());
    container.SetActive(false);
    Transform& transform = container.GetTransform();
    transform.SetLocalScale(Vec3(ScaleGoal));
    transform.SetLocalPosition({PositionX, PositionY, index * kItemDepthStep});
    transform.SetLocalAngle(Angle);
    container.AddComponent<DroppedItem>()->LoadDropItem(ItemID, std::move(onLoaded));
    return container;
}

// SHAPES falls to the empty default, as the shape is one index for the whole design and not a
// target of each nail. The span views this object's own lists, so it must not be kept past a
// change to them.
std::span<const Challenge::ActivityID>
Challenge::ChallengeData::GetActivityIDs(eNailViewActivity activity) const {
    switch (activity) {
    case POLISH: return PolishIDs;
    case PATTERNS: return PatternIDs;
    case CHARACTER: return CharacterIDs;
    case STICKERS: return StickerIDs;
    case TOP_COAT: return TopCoatIDs;
    default: return {};
    }
}

bool Challenge::ChallengeData::ActivityIDContains(std::string_view itemID, eNailViewActivity activity) const {
    return std::ranges::count(GetActivityIDs(activity), itemID, &ActivityID::ItemID) > 0;
}

// Accepts a colour that is close enough, where ActivityIDContains wants an equal ID. It compares
// with ItemID, in which BuildChallenge stores the polish colour as well.
bool Challenge::ChallengeData::ColorActivityIDContains(std::string_view colorID,
                                                       eNailViewActivity activity) const {
    return std::ranges::any_of(GetActivityIDs(activity), [colorID](const ActivityID& target) {
        return ColorUtilities::AreColorsCloseEnough(colorID, target.ItemID);
    });
}

Challenge::Challenge(std::string challengeName) : m_ChallengeName(std::move(challengeName)) {
    m_ChallengeHandle = AssetLoaderExtension::Load<ChallengeObject>(this, m_ChallengeName,
                                                                    {this, &Challenge::OnChallengeLoaded});
}

Challenge::~Challenge() {
    if (m_ChallengeHandle)
        AssetLoaderExtension::Unload(this, m_ChallengeHandle);
}

void Challenge::OnChallengeLoaded(IAssetHandle& handle) {
    // Only the handle that this object holds may fill it; a call for any other is ignored.
    if (&handle != m_ChallengeHandle.get())
        return;
    const auto record = handle.Asset<ChallengeObject>();
    if (!record)
        return;
    BuildChallenge(*record);

    SaveManager& saves = SaveManager::Instance();
    // Has to follow BuildChallenge, which can change the name that CompletionKey is made of. A
    // missing entry loads as "NONE", and text that names no state leaves the present one in place.
    saves.AddEncryptedKey(CompletionKey());
    m_CompletionState =
        ParseEnum<eCompletionState>(saves.Load(CompletionKey(), "NONE")).value_or(m_CompletionState);
    AssetLoaderExtension::Unload(this, m_ChallengeHandle);
}

// Gives each nail exactly one polish, one pattern and one top coat target, even if their IDs are
// empty, and ApplyChallengeOnNail relies on that when it takes the front of each list. Characters
// and stickers may have none.
void Challenge::BuildChallenge(const ChallengeObject& record) {
    m_Validator = PlumetteServices::Get<AssetValidator>();
    m_ChallengeName = record.m_ChallengeName;
    // Where the two names differ, the asset's own name wins and the mismatch is logged. The
    // temporary name is exempt and stays as it is.
    if (m_ChallengeName != record.AssetName() && m_ChallengeName != TEMP_CHALLENGE_NAME) {
        Veltolog::LogErrorFormat(kLogTag, "ChallengeName ({0}) does not match object name: {1}",
                                 m_ChallengeName, record.AssetName());
        m_ChallengeName = record.AssetName();
    }
    m_NailShapeIndex = record.m_NailShapeIndex;
    m_BackgroundIndex = record.m_BackgroundIndex;
    m_ExtrimityType = record.m_ExtremityType;

    m_ChallengeNailData.clear();
    for (const ChallengeNail& nail : record.m_Nails) {
        // A finger name that does not parse counts as INDEX_FINGER. A later nail for the same
        // finger replaces the earlier one.
        const eFingerType finger = ParseEnum<eFingerType>(nail.m_ID).value_or(eFingerType::INDEX_FINGER);
        m_ChallengeNailData[finger] = {.PolishIDs = {{.ItemID = nail.m_Color, .ColorID = nail.m_Color}},
                                       .PatternIDs = {TargetOf(nail.m_Pattern, record)},
                                       .CharacterIDs = TargetsOf(nail.m_Characters),
                                       .StickerIDs = TargetsOf(nail.m_Stickers),
                                       .TopCoatIDs = {{.ItemID = nail.m_TopCoatID}}};
    }
}

std::string Challenge::CompletionKey() const {
    return "CHALLENGE_COMPLETED_" + m_ChallengeName;
}

// Saves the state by name, the form that OnChallengeLoaded parses.
void Challenge::SetCompletionState(eCompletionState state) {
    m_CompletionState = state;
    SaveManager::Instance().Save(CompletionKey(), EnumName(state));
}

std::span<const Challenge::ActivityID> Challenge::Targets(eNailViewActivity activity,
                                                          eFingerType finger) const {
    const auto found = m_ChallengeNailData.find(finger);
    return found == m_ChallengeNailData.end() ? std::span<const ActivityID>()
                                              : found->second.GetActivityIDs(activity);
}

// A finger without targets gives an empty string.
std::string Challenge::FirstPolishTarget(eFingerType finger) const {
    const auto targets = Targets(POLISH, finger);
    return targets.empty() ? "" : targets.front().ItemID;
}

// Every activity except CHARACTER leads to the sticker layer. The result can be null, which
// ApplyItems checks.
NailStickersLayer* Challenge::LayerOf(const Nail& nail, eNailViewActivity activity) {
    return (activity == CHARACTER ? nail.NailCharacterLayer() : nail.GetNailStickersLayer()).Get();
}

// With no validator everything counts as available, so once this returns false ApplyItems can rely
// on m_Validator being set.
bool Challenge::IsAvailable(std::string_view itemID, eNailViewActivity activity) const {
    if (!m_Validator)
        return true;
    if (activity == PATTERNS)
        return m_Validator->IsAvailablePattern(itemID);
    return activity == CHARACTER ? m_Validator->IsAvailableCharacter(itemID)
                                 : m_Validator->IsAvailableSticker(itemID);
}

// A finger without targets leaves both the nail and `nailData` untouched; otherwise the data, if
// given, is marked modified and completed at once. With `applyColor` false the polish and glitter
// stay as they are, while items, pattern, top coat and shape are still applied.
void Challenge::ApplyChallengeOnNail(Nail& nail, NailData* nailData, eFingerType fingerType,
                                     bool uniqueCanvasInstance, bool applyColor) const {
    const auto found = m_ChallengeNailData.find(fingerType);
    if (found == m_ChallengeNailData.end())
        return;
    const ChallengeData& targets = found->second;
    if (nailData)
        nailData->IsModified = nailData->IsCompleted = true;

    ApplyItems(nail, fingerType, CHARACTER);
    ApplyItems(nail, fingerType, STICKERS);
    if (applyColor) {
        nail.NailGlitterLayer()->ResetLayer(false);
        ApplyPolish(nail, targets.PolishIDs.front().ItemID, uniqueCanvasInstance);
    }
    ApplyPattern(*nail.NailPatternLayer(), targets.PatternIDs.front());
    nail.SetTopCoat(targets.TopCoatIDs.front().ItemID);
    nail.SetShape(m_NailShapeIndex, m_ExtrimityType);
}

void Challenge::ApplyItems(const Nail& nail, eFingerType finger, eNailViewActivity activity) const {
    NailStickersLayer* const found = LayerOf(nail, activity);
    if (!found)
        return;
    NailStickersLayer& layer = *found;
    layer.ResetLayer(false);
    // Each target is a copy, so putting in a default item leaves the design's own targets
    // unchanged. The index moves on even for an item that is skipped: if the second of three has
    // no replacement, the others keep indices 0 and 2 and depths 0 and 0.02.
    for (int index = -1; ActivityID target : Targets(activity, finger)) {
        ++index;
        if (!IsAvailable(target.ItemID, activity)) {
            layer.OnStickerUnavailable(target.ItemID);
            target.ItemID =
                activity == CHARACTER ? m_Validator->DefaultCharacter() : m_Validator->DefaultSticker();
            if (target.ItemID.empty())
                continue;
        }
        SceneObject& container = target.Place(layer, index, {&layer, &NailStickersLayer::OnStickerLoaded});
        // Records the ID actually placed, which is the default's when the wanted item was
        // unavailable.
        container.AddComponent<Sticker>()->StickerId = target.ItemID;
    }
}

} // namespace plumette
