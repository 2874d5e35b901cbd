#pragma once

// Finished sticker pictures, called creations, in memory and in numbered folders on the device.

#include <filesystem>
#include <memory>
#include <string>

namespace plumette {

class Texture;

/// The slots: a folder for each creation, oldest first. Its writes happen a frame later.
namespace CreationPersistencyManager {

constexpr int kMaximumCreations = 12;
constexpr float CREATION_THUMBNAIL_FACTOR = 0.25f;
constexpr float CREATION_BACKGROUND_WIDTH_RATIO = 1.3333f;
constexpr float CREATION_BACKGROUND_HEIGHT = 768;

/// Removes the drafts that writes killed midway left of every slot's files. At launch, before any is written.
void RemoveDrafts();
/// Relative to the persistent data folder.
void UpdateCreationDirectoryPath(std::filesystem::path directory);
std::filesystem::path GetCreationDirectoryPath(int creationId);
std::filesystem::path GetCreationXMLFilePath(int creationId);
std::filesystem::path GetCreationThumbnailFilePath(int creationId);
std::filesystem::path GetCreationBackgroundFilePath(int creationId);
bool IsCreationDirectoryExisting(int creationId);
void CreateDirectoryForCreation(int creationId);

// Both answer kMaximumCreations when there is none.
int GetFirstEmptyCreationSlot();
int GetLastCreationSlot();

// Empty or null for a file that is missing.
std::string GetCreationXML(int creationId);
std::shared_ptr<Texture> GetCreationThumbnailTexture2D(int creationId);
std::shared_ptr<Texture> GetCreationBackgroundTexture2D(int creationId);

// With no picture, its file is deleted.
void SaveCreationXMLToDisk(int creationId, std::string creationXML);
void SaveCreationThumbnailToDisk(int creationId, std::shared_ptr<Texture> picture);
void SaveCreationBackgroundToDisk(int creationId, std::shared_ptr<Texture> picture);
/// The later slots move down to close the gap.
void DeleteCreationToDisk(int creationId);

} // namespace CreationPersistencyManager

/// The current creation, on its way between the sticker screen and a slot.
class StickerGameCreationData {
public:
    static StickerGameCreationData& Current();

    /// Drops the pictures; the text stays.
    void Clear();
    /// A slot holds no full-size picture, so its thumbnail stands in as CreationAsTexture.
    void LoadData(int creationId);
    bool LoadDataFromLastCreationSlot();
    void SaveData(int creationId) const;
    /// False when every slot is taken and none may go.
    bool SaveDataInFirstEmptyCreationSlot(bool removeOlderIfFull) const;

    std::shared_ptr<Texture> BackgroundTexture;
    std::shared_ptr<Texture> CreationAsTexture;
    std::shared_ptr<Texture> CreationThumbnailAsTexture;
    std::string CreationAsXML;
};

} // namespace plumette
