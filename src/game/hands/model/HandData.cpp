/*
 * Turns the description of a hand or foot into a stored JSON record and back, with defaults from
 * the configuration when nothing is stored. The two orientation flags also have stores of their
 * own, one for the outline and one for an accepted photo. Loading either of these overwrites the
 * flags that the record gave, so the order of the loads decides which orientation counts.
 */
#include "game/hands/model/HandData.h"

#include "data/config/ConfigurationManager.h"
#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "framework/extensions/Lookups.h"
#include "game/scene/PhotoUtilities.h"

namespace plumette {
namespace {

constexpr const char* kIsLeft = "IS_LEFT";
constexpr const char* kIsFriendHand = "IS_FRIEND_HAND";
constexpr const char* kIsPhotoTaken = "IS_PHOTO_TAKEN";
constexpr const char* kIsPhotoHand = "IS_PHOTO_HAND";
constexpr const char* kIsHand = "IS_HAND";
constexpr const char* kShapeId = "SHAPE_ID";

std::string SaveKey(eExtremityType extremity) {
    return EnumName(extremity) + "Data";
}

// The extremity comes first, so a hand and a foot keep separate photo entries: with the name HAND,
// the side is kept under HAND_PHOTO_IS_LEFT.
std::string PhotoKey(eExtremityType extremity, const char* member) {
    return EnumName(extremity) + "_PHOTO_" + member;
}

eExtremityVisualType VisualTypeOf(bool isPhoto) {
    return isPhoto ? eExtremityVisualType::PHOTO : eExtremityVisualType::MODEL;
}

} // namespace

// Changes only the fields in memory; a stored record stays as it is until Save is called.
void HandData::ResetToDefaults(eExtremityVisualType visualType, eExtremityType extremityType) {
    const auto& configuration = ConfigurationManager::Instance();
    ColorTone = kDefaultColorTone;
    IsFriendHand = configuration.GetBoolValue("DefaultHandIsFriendHand", false);
    IsPictureTaken = false;
    VisualType = visualType;
    ExtremityType = extremityType;
    // The drawn models are all left ones.
    IsLeft =
        visualType == eExtremityVisualType::MODEL || configuration.GetBoolValue("DefaultHandIsLeft", true);
    ResetNailShape();
}

void HandData::ResetNailShape() {
    ShapeIndex = ConfigurationManager::Instance().GetIntValue("DefaultNailShapeID", kDefaultShapeId);
}

// The two enums shrink to yes or no here, so a visual type other than PHOTO comes back from Load
// as MODEL.
void HandData::Save() const {
    const ValueTable record{{kIsLeft, IsLeft},
                            {kIsFriendHand, IsFriendHand},
                            {kIsPhotoTaken, IsPictureTaken},
                            {kIsPhotoHand, VisualType == eExtremityVisualType::PHOTO},
                            {kIsHand, ExtremityType == eExtremityType::HAND},
                            {kShapeId, ShapeIndex}};
    SaveManager::Instance().Save(SaveKey(ExtremityType), VeltoJson::toJson(record));
    SaveManager::Instance().Save();
}

void HandData::Load(eExtremityType extremityType) {
    const std::string text = SaveManager::Instance().Load(SaveKey(extremityType), "");
    // With no record the configuration picks photo or model, and the early return keeps the
    // fallbacks below for records that merely lack a key.
    if (text.empty()) {
        const bool isPhoto = ConfigurationManager::Instance().GetBoolValue("DefaultHandIsPhoto", false);
        ResetToDefaults(VisualTypeOf(isPhoto), extremityType);
        return;
    }
    const ValueTable record = VeltoJson::hashtableFromJson(text);
    IsLeft = GetValueOrDefault(record, kIsLeft, true);
    IsFriendHand = GetValueOrDefault(record, kIsFriendHand, false);
    IsPictureTaken = GetValueOrDefault(record, kIsPhotoTaken, false);
    VisualType = VisualTypeOf(GetValueOrDefault(record, kIsPhotoHand, false));
    // The type is read from the record, not from the argument. Both agree because Save derives its
    // key from the same field.
    ExtremityType = GetValueOrDefault(record, kIsHand, true) ? eExtremityType::HAND : eExtremityType::FOOT;
    ShapeIndex = GetValueOrDefault(record, kShapeId, kDefaultShapeId);
}

// These keys do not name the extremity, so a hand and a foot share one outline and the last save
// wins.
void HandData::SaveOutline() const {
    SaveManager::Instance().Save(PhotoUtilities::SERIALIZE_OUTLINE_IS_LEFT, IsLeft);
    SaveManager::Instance().Save(PhotoUtilities::SERIALIZE_OUTLINE_IS_FRIEND_HAND, IsFriendHand);
}

void HandData::LoadOutline() {
    IsLeft = SaveManager::Instance().Load(PhotoUtilities::SERIALIZE_OUTLINE_IS_LEFT,
                                          PhotoUtilities::DEFAULT_OUTLINE_IS_LEFT);
    IsFriendHand = SaveManager::Instance().Load(PhotoUtilities::SERIALIZE_OUTLINE_IS_FRIEND_HAND,
                                                PhotoUtilities::DEFAULT_OUTLINE_IS_FRIEND_HAND);
}

void HandData::SavePhotoOrientation() const {
    SaveManager::Instance().Save(PhotoKey(ExtremityType, kIsLeft), IsLeft);
    SaveManager::Instance().Save(PhotoKey(ExtremityType, kIsFriendHand), IsFriendHand);
}

// ExtremityType must be set first, as it selects the keys. The present values serve as defaults,
// so an orientation that was never saved leaves both flags unchanged.
void HandData::LoadPhotoOrientation() {
    IsLeft = SaveManager::Instance().Load(PhotoKey(ExtremityType, kIsLeft), IsLeft);
    IsFriendHand = SaveManager::Instance().Load(PhotoKey(ExtremityType, kIsFriendHand), IsFriendHand);
}

} // namespace plumette
