#pragma once

#include "framework/core/Singleton.h"
#include "native/images/AndroidMediaProvider.h"
#include "native/permissions/Permissions.h"

namespace plumette {

class Texture;

/// Saves pictures as PNG files in "Sharing/" of the device's gallery.
class NativeImageManager : public SingletonComponent<NativeImageManager> {
public:
    enum class eImageSaveResult { SUCCESS, FAILURE };
    BOOST_DESCRIBE_NESTED_ENUM(eImageSaveResult, SUCCESS, FAILURE)
    using ImageSaveResult = Callback<eImageSaveResult>;

    static void Describe(Fields<NativeImageManager>& fields);
    static Permissions::eMediaType GetMediaType() { return Permissions::eMediaType::STORAGE; }

    /// Ends in ImageSaveResultCallback, or, where the storage permission must be asked for first, in
    /// OnPhotosAuthorization; after a grant the caller saves ImageToSave again. Does nothing where the
    /// device has no gallery folder, and throws when the file cannot be written.
    void SaveImageToLibrary(std::shared_ptr<Texture> image, std::string imageName);
    /// Removes the drafts that saves killed midway left in the gallery, whose names hold the time of each:
    /// only those of the names that the game makes. At launch, before anything is saved.
    static void RemoveDrafts();
    /// Throws when the file cannot be written.
    static void SaveImage(const std::filesystem::path& filePath, const Texture& image);
    void ImportImage(const std::filesystem::path& filePath);

    const std::shared_ptr<Texture>& ImageToSave() const { return m_ImageToSave; }
    const std::string& ImageToSaveName() const { return m_ImageToSaveName; }

    // The plugins' messages.
    void SaveResult(std::string_view saveResult);
    void OnAuthorizationCallback(std::string_view result);

    void Clear() override;

    ImageSaveResult ImageSaveResultCallback;
    Event<Permissions::eStatusType> OnPhotosAuthorization;

protected:
    void Initialize() override;

private:
    std::unique_ptr<AndroidMediaProvider> m_AndroidMediaProvider;
    std::shared_ptr<Texture> m_ImageToSave;
    std::string m_ImageToSaveName;
};

} // namespace plumette
