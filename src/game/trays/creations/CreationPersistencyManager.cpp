/*
 * Keeps creations on disk as numbered directories, each with an XML text and two pictures, and
 * moves them in and out of StickerGameCreationData. A save fixes its file paths at once, but the
 * writing waits in one shared list for the next frame. Loads read the disk directly, so a load
 * right after a save can still find the old files. Deleting runs the waiting writes first and then
 * moves the later creations down by one number.
 */
#include "game/trays/creations/CreationPersistencyManager.h"

#include "base/Files.h"
#include "engine/render/Texture.h"
#include "platform/PerRun.h"
#include "platform/storage/Folders.h"
#include "toolkit/timing/DelayCall.h"

namespace plumette {
namespace fs = std::filesystem;

namespace CreationPersistencyManager {
namespace {

struct Store {
    fs::path directory = "StickerGame/Creations";
    std::vector<std::function<void()>> pendingWrites;
};

void FlushWrites() {
    // The list is emptied before the writes run, so a write may defer another without disturbing
    // the loop. Several saves in one frame schedule several calls; the first does the work and the
    // others find nothing waiting.
    for (const auto& write : std::exchange(PerRun<Store>().pendingWrites, {}))
        write();
}

void Defer(std::function<void()> write) {
    PerRun<Store>().pendingWrites.push_back(std::move(write));
    DelayCall::ByOneFrame(FlushWrites);
}

void SavePicture(fs::path file, std::shared_ptr<Texture> picture) {
    Defer([file, picture] {
        // The PNG is encoded when the write runs, so changes made to the pixels until then are
        // saved too. Without a picture the file is removed.
        picture ? Files::Write(file, picture->Pixels().EncodePng()) : Files::Remove(file);
    });
}

} // namespace

void RemoveDrafts() {
    // The slot past the last is renumbered too, as a creation is deleted.
    for (int slot = 0; slot <= kMaximumCreations; ++slot) {
        for (const fs::path& file : {GetCreationXMLFilePath(slot), GetCreationThumbnailFilePath(slot),
                                     GetCreationBackgroundFilePath(slot)})
            Files::RemoveDraft(file);
    }
}

void UpdateCreationDirectoryPath(fs::path directory) {
    // Writes that are already waiting hold full paths and still go to the former directory.
    PerRun<Store>().directory = std::move(directory);
}

fs::path GetCreationDirectoryPath(int creationId) {
    return Folders::PersistentData() / PerRun<Store>().directory / std::to_string(creationId);
}

fs::path GetCreationXMLFilePath(int creationId) {
    return GetCreationDirectoryPath(creationId) / "CreationXML.xml";
}

fs::path GetCreationThumbnailFilePath(int creationId) {
    return GetCreationDirectoryPath(creationId) / "CreationThumbnail.png";
}

fs::path GetCreationBackgroundFilePath(int creationId) {
    return GetCreationDirectoryPath(creationId) / "CreationBackground.png";
}

bool IsCreationDirectoryExisting(int creationId) {
    return fs::is_directory(GetCreationDirectoryPath(creationId));
}

void CreateDirectoryForCreation(int creationId) {
    fs::create_directories(GetCreationDirectoryPath(creationId));
}

// Gaps are filled first: with 0, 1 and 3 taken the result is 2. When every slot is taken it is
// kMaximumCreations, which callers must check for.
int GetFirstEmptyCreationSlot() {
    int slot = 0;
    while (slot < kMaximumCreations && IsCreationDirectoryExisting(slot))
        ++slot;
    return slot;
}

int GetLastCreationSlot() {
    for (int slot = kMaximumCreations - 1; slot >= 0; --slot) {
        if (IsCreationDirectoryExisting(slot))
            return slot;
    }
    // An empty store gives this out-of-range number, not -1; LoadDataFromLastCreationSlot tests
    // for it.
    return kMaximumCreations;
}

std::string GetCreationXML(int creationId) {
    // A file that cannot be read gives the same empty text as an empty file.
    return Files::Read(GetCreationXMLFilePath(creationId)).value_or("");
}

std::shared_ptr<Texture> GetCreationThumbnailTexture2D(int creationId) {
    return Texture::LoadFile(GetCreationThumbnailFilePath(creationId));
}

std::shared_ptr<Texture> GetCreationBackgroundTexture2D(int creationId) {
    return Texture::LoadFile(GetCreationBackgroundFilePath(creationId));
}

void SaveCreationXMLToDisk(int creationId, std::string creationXML) {
    Defer([file = GetCreationXMLFilePath(creationId), creationXML] { Files::Write(file, creationXML); });
}

void SaveCreationThumbnailToDisk(int creationId, std::shared_ptr<Texture> picture) {
    SavePicture(GetCreationThumbnailFilePath(creationId), std::move(picture));
}

void SaveCreationBackgroundToDisk(int creationId, std::shared_ptr<Texture> picture) {
    SavePicture(GetCreationBackgroundFilePath(creationId), std::move(picture));
}

void DeleteCreationToDisk(int creationId) {
    // A write that is still waiting names a slot that is about to be renumbered.
    FlushWrites();
    if (!IsCreationDirectoryExisting(creationId))
        return;
    Files::Remove(GetCreationDirectoryPath(creationId));
    // Going upwards frees each target before it is needed: after deleting 1 out of 0 to 3, 2
    // becomes 1 and then 3 becomes 2. A number above the deleted one that a caller has kept is out
    // of date afterwards.
    for (int slot = creationId + 1; slot <= kMaximumCreations; ++slot) {
        if (IsCreationDirectoryExisting(slot))
            fs::rename(GetCreationDirectoryPath(slot), GetCreationDirectoryPath(slot - 1));
    }
}

} // namespace CreationPersistencyManager

using namespace CreationPersistencyManager;

StickerGameCreationData& StickerGameCreationData::Current() {
    return PerRun<StickerGameCreationData>();
}

void StickerGameCreationData::Clear() {
    // CreationAsXML keeps its text.
    BackgroundTexture = CreationAsTexture = CreationThumbnailAsTexture = nullptr;
}

void StickerGameCreationData::LoadData(int creationId) {
    BackgroundTexture = GetCreationBackgroundTexture2D(creationId);
    CreationAsTexture = GetCreationThumbnailTexture2D(creationId);
    CreationAsXML = GetCreationXML(creationId);
}

bool StickerGameCreationData::LoadDataFromLastCreationSlot() {
    const int slot = GetLastCreationSlot();
    if (slot < kMaximumCreations)
        LoadData(slot);
    return slot < kMaximumCreations;
}

void StickerGameCreationData::SaveData(int creationId) const {
    // Made now, so that another save in this frame finds the slot taken.
    CreateDirectoryForCreation(creationId);
    // A null picture, here or in the next call, erases the one saved earlier in that slot.
    SaveCreationBackgroundToDisk(creationId, BackgroundTexture);
    SaveCreationThumbnailToDisk(creationId, CreationThumbnailAsTexture);
    SaveCreationXMLToDisk(creationId, CreationAsXML);
}

bool StickerGameCreationData::SaveDataInFirstEmptyCreationSlot(bool removeOlderIfFull) const {
    if (GetFirstEmptyCreationSlot() == kMaximumCreations) {
        if (!removeOlderIfFull)
            return false;
        // If there were three slots, all taken, 0 would go, 1 and 2 would become 0 and 1, and the
        // search below would find 2.
        DeleteCreationToDisk(0);
    }
    SaveData(GetFirstEmptyCreationSlot());
    return true;
}

} // namespace plumette
