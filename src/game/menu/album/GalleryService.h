#pragma once

#include "base/Event.h"
#include "base/Math.h"
#include "game/menu/album/GalleryItemData.h"

#include <filesystem>
#include <future>
#include <map>

namespace plumette {

class Texture;

/// The covers of the album's designs, decoding on a few threads, to be taken a few at a time as they are
/// ready. A cover is the design's high-resolution photo, or else its thumbnail, and null when neither is
/// whole.
class CoverLoads {
public:
    using Cover = std::shared_ptr<Texture>;

    /// Lets each thread stop after the cover it is on, without waiting for it.
    ~CoverLoads();

    /// Up to `most` more of the covers that are ready, with their places among the album's items.
    std::vector<std::pair<std::size_t, Cover>> Take(std::size_t most);
    bool IsDone() const { return m_Taken == m_Count; }
    /// Waits for all of them: the covers in the order of the items, those taken already null.
    std::vector<Cover> TakeAll();

private:
    friend class GalleryService;
    struct Shared;

    std::shared_ptr<Shared> m_Shared;
    std::size_t m_Count = 0, m_Taken = 0;
};

/// The album: finished designs in numbered slots, each with a thumbnail, the painted polish of its nails and
/// two stored keys.
///
/// A slot is in use exactly when its thumbnail exists. That file is deleted first and written last, so a
/// design is whole or absent, whenever the process dies or the disk fills; and the oldest design of a full
/// album is given up only after that, so a failed save costs none of the others.
class GalleryService : public Tracked {
public:
    using NailTextures = std::map<eFingerType, std::shared_ptr<Texture>>;

    static constexpr int MAX_NB_ITEMS = 25;
    /// One more than the designs kept: a save always has a free slot, and a full album gives up its oldest
    /// design only once the new one is whole.
    static constexpr int kSlots = MAX_NB_ITEMS + 1;
    static constexpr IVec2 THUMBNAIL_SIZE{683, 512};

    GalleryService();

    /// Takes the lowest free slot; once the design is whole, a full album gives up its oldest. The pixels are
    /// copied at once, a camera's picture read back without a copy kept in it, then encoded and written on
    /// another thread. If anything fails the design is not in
    /// the album, nothing of it is kept, the oldest stays, the error is logged and `onFailed` hears why,
    /// perhaps some frames later.
    void SaveNail(std::string_view json, eExtremityVisualType visualType, eExtremityType extremityType,
                  int skinColorIndex, int backgroundIndex, const Texture& thumbnail,
                  const NailTextures& nailColorTextures, std::string_view gameMode,
                  Callback<const std::exception&> onFailed = {});
    bool IsSaving() const { return m_Writing.valid(); }
    /// Waits for the save under way, if any. Whatever lists, reads or changes the album does so first.
    void FinishSaving();
    /// Throws when a file cannot be deleted.
    void DeleteItem(int itemIndex);

    /// Newest first.
    const std::vector<GalleryItemData>& Items();
    /// Empty when nothing is stored.
    std::string GetHandJson(int galleryIndex) const;

    // Null when the file is missing or does not decode.
    std::shared_ptr<Texture> GetThumbnail(int index);
    std::shared_ptr<Texture> GetHighResPhoto(int index);
    std::shared_ptr<Texture> GetNailTexture(int index, eFingerType finger);
    /// For each of the Items, its high-resolution photo or else its thumbnail, all decoded at the same time:
    /// at `size`, or as stored.
    std::vector<std::shared_ptr<Texture>> LoadCovers(IVec2 size = {});
    /// The same on other threads, without a copy kept in main memory.
    std::unique_ptr<CoverLoads> StartLoadingCovers(IVec2 size);

    // A free slot answers with the default record.
    eExtremityVisualType GetExtremityVisualType(int index) const { return MetaOf(index).ExtremityVisualType; }
    eExtremityType GetExtremityType(int index) const { return MetaOf(index).ExtremityType; }
    int GetSkinColorIndex(int index) const { return MetaOf(index).SkinColorIndex; }
    std::string GetGameMode(int index) const { return MetaOf(index).GameMode; }

private:
    void LoadMeta();
    void SortItems();
    int ChooseSlot() const;
    bool IsInUse(int index) const;
    GalleryItemData::MetaData MetaOf(int index) const;
    std::shared_ptr<Texture> LoadPicture(std::string_view filename);
    void Forget(int index);
    void PollSave();
    /// Clears what a save that failed had stored of its design.
    void ForgetUnfinished();
    /// Forgets the oldest designs beyond the most that the album keeps.
    void GiveUpOldest();

    std::filesystem::path m_Folder;
    std::vector<GalleryItemData> m_Items;

    std::future<void> m_Writing;
    int m_WritingIndex = 0;
    Callback<const std::exception&> m_OnFailed;
};

} // namespace plumette
