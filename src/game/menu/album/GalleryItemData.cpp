/*
 * Keeps the metadata of an album item as compact JSON in SaveManager. Saving, forgetting and
 * reading all build the key from Index, so Index must be set before any of them is called.
 */
#include "game/menu/album/GalleryItemData.h"

#include "base/Log.h"
#include "data/json/JsonConvert.h"
#include "data/saving/SaveManager.h"
#include "platform/device/Clock.h"

namespace plumette {
namespace {

// Slot 3 gives "GalleryItem3_Meta". Records already stored are found only while this format stays
// the same.
constexpr std::string_view META_FORMAT_SAVE_KEY = "GalleryItem{}_Meta";

} // namespace

BOOST_DESCRIBE_STRUCT(GalleryItemData::MetaData, (),
                      (CreationDate, ExtremityVisualType, ExtremityType, SkinColorIndex, BackgroundIndex,
                       GameMode))

GalleryItemData::MetaData GalleryItemData::DefaultMetaData() {
    // With the present time as its date, an item whose record was lost sorts among the newest.
    return {.CreationDate = Clock::UtcNow(),
            .ExtremityVisualType = eExtremityVisualType::MODEL,
            .GameMode = std::string(kNoGameMode)};
}

void GalleryItemData::SaveMeta() const {
    SaveManager::Instance().Save(fmt::format(META_FORMAT_SAVE_KEY, Index),
                                 JsonConvert::Serialize(Meta, JsonConvert::Layout::Compact));
}

void GalleryItemData::ForgetMeta() const {
    SaveManager::Instance().Remove(fmt::format(META_FORMAT_SAVE_KEY, Index));
}

void GalleryItemData::ValidateAndSaveMetaData() {
    const std::string json = SaveManager::Instance().Load(fmt::format(META_FORMAT_SAVE_KEY, Index), "");
    std::optional<MetaData> stored;
    try {
        if (!json.empty())
            stored = JsonConvert::Deserialize<std::optional<MetaData>>(json);
    } catch (const JsonError&) {
        Log::Error("Could not load meta data for gallery item {}", Index);
    }
    // Missing text and a failed parse both leave stored empty. The default is then saved too, so
    // its date stays the same at the next launch.
    Meta = stored.value_or(DefaultMetaData());
    if (!stored)
        SaveMeta();
}

} // namespace plumette
