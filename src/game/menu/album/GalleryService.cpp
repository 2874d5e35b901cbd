#include "game/menu/album/GalleryService.h"

#include "base/BackgroundWork.h"
#include "base/Files.h"
#include "base/Log.h"
#include "data/saving/SaveManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "platform/device/Clock.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "toolkit/helpers/ImageManager.h"
#include "toolkit/timing/UpdateRunner.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace plumette {
namespace {

std::string ThumbnailFile(int slot) {
    return fmt::format("Thumbnail_{}.png", slot);
}

std::string NailTextureFile(int slot, eFingerType finger) {
    return fmt::format("FINGER_{}_NAIL_{}_TEX", slot, static_cast<int>(finger));
}

/// The game never writes this file, but prefers it to the slot's other pictures.
std::string HighResFile(int slot) {
    return fmt::format("HighRes_{}.png", slot);
}

std::string HandJsonKey(int slot) {
    return fmt::format("Hand{}Json", slot);
}

struct Picture {
    std::filesystem::path File;
    Image Pixels;
};

void WriteInOrder(std::future<PreferencesWrite> keysWritten, const std::vector<Picture>& pictures) {
    if (const PreferencesWrite keys = keysWritten.get(); !keys)
        throw std::runtime_error(fmt::format("the stored keys could not be written: {}", keys.failure));
    for (const Picture& picture : pictures)
        Files::Write(picture.File, picture.Pixels.EncodePng());
}

/// Null when the file is missing or does not decode; the second is worth a line in the log.
std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file) {
    auto texture = Texture::LoadFile(file);
    if (!texture && Files::Exists(file))
        Log::Warning("{} is damaged, and its design is shown without it", file.string());
    return texture;
}

void Report(const Callback<const std::exception&>& onFailed, const std::exception& failure) {
    Log::Error("Could not save the design in the album: {}", failure.what());
    if (onFailed)
        onFailed(failure);
}

} // namespace

GalleryService::GalleryService() : m_Folder(Folders::PersistentData() / "Gallery") {
    LoadMeta();
    UpdateRunner::UpdateCallback.Add(this, &GalleryService::PollSave);
    World::Suspended().Add(this, &GalleryService::FinishSaving);
}

void GalleryService::LoadMeta() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // A save killed midway may have left a draft of any picture that the game writes.
        Files::RemoveDraft(m_Folder / ThumbnailFile(slot));
        for (const auto& finger : Enumerators<eFingerType>())
            Files::RemoveDraft(m_Folder / NailTextureFile(slot, finger.value));
        if (Files::Exists(m_Folder / ThumbnailFile(slot)))
            m_Items.emplace_back(GalleryItemData{.Index = slot}).ValidateAndSaveMetaData();
    }
    SortItems();
    // A process that died just after a save may have left the oldest design that it was giving up.
    GiveUpOldest();
}

void GalleryService::GiveUpOldest() {
    while (std::ssize(m_Items) > MAX_NB_ITEMS) {
        try {
            Forget(m_Items.back().Index);
        } catch (const std::system_error& failure) {
            // Tried again after the next save, or at the next launch.
            return Log::Warning("Could not give up the album's oldest design: {}", failure.what());
        }
    }
}

void GalleryService::SortItems() {
    std::ranges::stable_sort(m_Items,
                             [](const auto& a, const auto& b) { return GalleryItemData::Compare(a, b) < 0; });
}

void GalleryService::SaveNail(std::string_view json, eExtremityVisualType visualType,
                              eExtremityType extremityType, int skinColorIndex, int backgroundIndex,
                              const Texture& thumbnail, const NailTextures& nailColorTextures,
                              std::string_view gameMode, Callback<const std::exception&> onFailed) {
    FinishSaving();
    const int slot = ChooseSlot();
    const GalleryItemData item{
        slot,
        {Clock::UtcNow(), visualType, extremityType, skinColorIndex, backgroundIndex, std::string(gameMode)}};

    std::vector<Picture> pictures;
    for (const auto& [finger, texture] : nailColorTextures) {
        if (texture)
            pictures.push_back({m_Folder / NailTextureFile(slot, finger), texture->CopyPixels()});
    }
    pictures.push_back({m_Folder / ThumbnailFile(slot), thumbnail.CopyPixels()});

    try {
        Forget(slot);
    } catch (const std::system_error& failure) {
        return Report(onFailed, failure);
    }
    item.SaveMeta();
    SaveManager::Instance().Save(HandJsonKey(slot), json);

    m_Items.insert(m_Items.begin(), item);
    SortItems();
    m_WritingIndex = slot;
    m_OnFailed = std::move(onFailed);
    m_Writing = std::async(std::launch::async, WriteInOrder, Preferences::BeginFlush(), std::move(pictures));
}

void GalleryService::PollSave() {
    if (IsSaving() && m_Writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        FinishSaving();
}

void GalleryService::FinishSaving() {
    if (!IsSaving())
        return;
    try {
        m_Writing.get();
    } catch (const std::exception& failure) {
        ForgetUnfinished();
        return Report(m_OnFailed, failure);
    }
    GiveUpOldest();
}

int GalleryService::ChooseSlot() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!IsInUse(slot))
            return slot;
    }
    return m_Items.back().Index;
}

bool GalleryService::IsInUse(int index) const {
    return std::ranges::count(m_Items, index, &GalleryItemData::Index) > 0;
}

void GalleryService::ForgetUnfinished() {
    // The keys were stored before the pictures were written: none of them stays behind, nor any picture
    // written so far.
    GalleryItemData{.Index = m_WritingIndex}.ForgetMeta();
    try {
        Forget(m_WritingIndex);
    } catch (const std::system_error& failure) {
        // The thumbnail is written last, so a slot without it is free at the next launch.
        std::erase_if(m_Items, [this](const auto& item) { return item.Index == m_WritingIndex; });
        SaveManager::Instance().Remove(HandJsonKey(m_WritingIndex));
        Log::Warning("Could not clear what was written of the design: {}", failure.what());
    }
    Preferences::BeginFlush();
}

void GalleryService::DeleteItem(int itemIndex) {
    FinishSaving();
    if (IsInUse(itemIndex))
        Forget(itemIndex);
}

void GalleryService::Forget(int index) {
    ImageManager::DeleteFileFromDisk(m_Folder, ThumbnailFile(index));
    std::erase_if(m_Items, [index](const auto& item) { return item.Index == index; });
    SaveManager::Instance().Remove(HandJsonKey(index));
    ImageManager::DeleteFileFromDisk(m_Folder, HighResFile(index));
    for (const auto& finger : Enumerators<eFingerType>())
        ImageManager::DeleteFileFromDisk(m_Folder, NailTextureFile(index, finger.value));
}

const std::vector<GalleryItemData>& GalleryService::Items() {
    FinishSaving();
    return m_Items;
}

std::string GalleryService::GetHandJson(int galleryIndex) const {
    return SaveManager::Instance().Load(HandJsonKey(galleryIndex), "");
}

/// The photo's pixels at `size`, else the thumbnail's; a file that is there but does not decode is logged.
static std::optional<Image> DecodeCover(const std::filesystem::path& photo,
                                        const std::filesystem::path& thumbnail, IVec2 size, bool logs) {
    for (const auto& file : {photo, thumbnail}) {
        if (std::optional<Image> image = Image::Load(file))
            return size == IVec2() ? image : image->Resized(size);
        if (logs && Files::Exists(file))
            Log::Warning("{} is damaged, and its design is shown without it", file.string());
    }
    return std::nullopt;
}

struct CoverLoads::Shared {
    /// Decoded covers wait in main memory until they are taken, so only this many are made ahead.
    static constexpr std::size_t kMostAhead = 2;

    /// What a thread has decoded of a cover, to become its texture on the game's thread.
    struct Decoded {
        Image pixels;
        std::filesystem::path photo, thumbnail, file;
    };

    std::vector<std::filesystem::path> photos, thumbnails;
    IVec2 size;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::condition_variable finished, more;
    std::size_t working = 0;
    /// The next cover to decode, and the end of those that may be: each of these has begun as background
    /// work, which ends as it is ready or given up.
    std::size_t next = 0, allowed = 0;
    /// Empty until decoded, then null for a cover that could not be read.
    std::vector<std::optional<std::unique_ptr<Decoded>>> covers;

    /// On the game's thread, with the lock held.
    void AllowUpTo(std::size_t end) {
        for (end = std::min(end, covers.size()); allowed < end; ++allowed)
            BackgroundWork::Begin();
        more.notify_all();
    }

    void Stop() {
        const std::scoped_lock lock(mutex);
        stopping = true;
        for (; next < allowed; ++next)
            BackgroundWork::End();
        more.notify_all();
    }

    void DecodeSome() {
        for (;;) {
            std::size_t item = 0;
            {
                std::unique_lock lock(mutex);
                more.wait(lock, [&] { return stopping || next < allowed || next == photos.size(); });
                if (stopping || next == photos.size())
                    break;
                item = next++;
            }
            std::unique_ptr<Decoded> cover;
            if (std::optional<Image> image = DecodeCover(photos[item], thumbnails[item], size, true)) {
                const bool hasPhoto = Files::Exists(photos[item]);
                cover = std::make_unique<Decoded>(Decoded{std::move(*image), photos[item], thumbnails[item],
                                                          hasPhoto ? photos[item] : thumbnails[item]});
            }
            {
                const std::scoped_lock lock(mutex);
                covers[item] = std::move(cover);
            }
            BackgroundWork::End();
        }
        const std::scoped_lock lock(mutex);
        --working;
        finished.notify_all();
    }

    /// Made on the game's thread, not by the thread that decoded it, so that every texture is made and
    /// freed where the game lists what is alive, and none is listed halfway through.
    CoverLoads::Cover Made(std::unique_ptr<Decoded> decoded) const {
        if (!decoded)
            return nullptr;
        auto cover = Texture::Decoded(std::move(decoded->pixels),
                                      [photo = decoded->photo, thumbnail = decoded->thumbnail, size = size] {
                                          return DecodeCover(photo, thumbnail, size, false);
                                      });
        cover->Name = decoded->file.stem();
        cover->AllowsMipmaps = size == IVec2();
        return cover;
    }
};

CoverLoads::~CoverLoads() {
    // The threads own what they use and end by themselves after the cover they are on, so that leaving the
    // album never waits for a decode.
    if (m_Shared)
        m_Shared->Stop();
}

std::vector<std::pair<std::size_t, CoverLoads::Cover>> CoverLoads::Take(std::size_t most) {
    std::vector<std::pair<std::size_t, std::unique_ptr<Shared::Decoded>>> ready;
    {
        const std::scoped_lock lock(m_Shared->mutex);
        for (std::size_t item = 0; item < m_Count && ready.size() < most; ++item) {
            if (auto& cover = m_Shared->covers[item]) {
                ready.emplace_back(item, std::move(*cover));
                // Each is decoded once, so an emptied slot stays empty.
                cover.reset();
                ++m_Taken;
            }
        }
        m_Shared->AllowUpTo(m_Taken + Shared::kMostAhead);
    }
    std::vector<std::pair<std::size_t, Cover>> covers;
    for (auto& [item, decoded] : ready)
        covers.emplace_back(item, m_Shared->Made(std::move(decoded)));
    return covers;
}

std::vector<CoverLoads::Cover> CoverLoads::TakeAll() {
    {
        std::unique_lock lock(m_Shared->mutex);
        m_Shared->AllowUpTo(m_Count);
        m_Shared->finished.wait(lock, [&] { return m_Shared->working == 0; });
    }
    std::vector<Cover> covers(m_Count);
    for (auto& [item, cover] : Take(m_Count))
        covers[item] = std::move(cover);
    return covers;
}

std::unique_ptr<CoverLoads> GalleryService::StartLoadingCovers(IVec2 size) {
    // A few threads share the pictures: each thread that decodes keeps an allocator arena of its own for
    // the rest of the run, so a thread for each picture made the album cost more memory with each design.
    constexpr unsigned kMostThreads = 4;
    auto loads = std::make_unique<CoverLoads>();
    auto shared = std::make_shared<CoverLoads::Shared>();
    shared->size = size;
    for (const GalleryItemData& item : Items()) {
        shared->photos.push_back(m_Folder / HighResFile(item.Index));
        shared->thumbnails.push_back(m_Folder / ThumbnailFile(item.Index));
    }
    shared->covers.resize(shared->photos.size());
    loads->m_Count = shared->photos.size();
    loads->m_Shared = shared;
    const auto helpers = std::min<std::size_t>(
        {loads->m_Count, kMostThreads, std::max(1u, std::thread::hardware_concurrency())});
    shared->working = helpers;
    {
        const std::scoped_lock lock(shared->mutex);
        shared->AllowUpTo(CoverLoads::Shared::kMostAhead);
    }
    for (std::size_t helper = 0; helper < helpers; ++helper)
        std::thread([shared] { shared->DecodeSome(); }).detach();
    return loads;
}

std::vector<std::shared_ptr<Texture>> GalleryService::LoadCovers(IVec2 size) {
    return StartLoadingCovers(size)->TakeAll();
}

std::shared_ptr<Texture> GalleryService::GetThumbnail(int index) {
    return LoadPicture(ThumbnailFile(index));
}

std::shared_ptr<Texture> GalleryService::GetHighResPhoto(int index) {
    return LoadPicture(HighResFile(index));
}

std::shared_ptr<Texture> GalleryService::GetNailTexture(int index, eFingerType finger) {
    return LoadPicture(NailTextureFile(index, finger));
}

std::shared_ptr<Texture> GalleryService::LoadPicture(std::string_view filename) {
    FinishSaving();
    return LoadFile(m_Folder / filename);
}

GalleryItemData::MetaData GalleryService::MetaOf(int index) const {
    const auto found = std::ranges::find(m_Items, index, &GalleryItemData::Index);
    return found == m_Items.end() ? GalleryItemData::DefaultMetaData() : found->Meta;
}

} // namespace plumette
