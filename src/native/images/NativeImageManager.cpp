#include "native/images/NativeImageManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/extensions/Extensions.h"
#include "platform/device/Clock.h"
#include "platform/plugins/GalleryPlugin.h"

#include <cctype>

namespace plumette {
namespace {

constexpr std::string_view kTimeFormat = "yyyy-MM-dd_HH-mm-ss", kExtension = ".png";

/// Whether the name ends as those of FileNameFor do: in a time of its format, then the extension.
bool EndsAsASavedPicture(std::string_view name) {
    if (name.size() < kTimeFormat.size() + kExtension.size() || !name.ends_with(kExtension))
        return false;
    const std::string_view time = name.substr(name.size() - kExtension.size() - kTimeFormat.size());
    for (std::size_t i = 0; i < kTimeFormat.size(); ++i) {
        const bool isField = std::isalpha(static_cast<unsigned char>(kTimeFormat[i]));
        if (isField ? !std::isdigit(static_cast<unsigned char>(time[i])) : time[i] != kTimeFormat[i])
            return false;
    }
    return true;
}

std::string FileNameFor(std::string_view name) {
    // The name is a localised text that the server can replace; it must not choose the folder. Nor may it
    // hold what cannot be seen, such as the zero-width spaces that break Japanese lines, or a parent who
    // types the name that is shown would not find the file.
    std::string fileName;
    for (const char32_t c : ToCodePoints(name)) {
        if (!IsFormatCharacter(c))
            AppendUtf8(fileName, c == '/' || c == '\\' || c == '\0' ? U'_' : c);
    }
    return fileName + Clock::Now().ToString(kTimeFormat) + std::string(kExtension);
}

} // namespace

void NativeImageManager::Describe(Fields<NativeImageManager>& fields) {
    fields.Inherit<SingletonComponent>();
    fields.Method("SaveResult", &NativeImageManager::SaveResult);
    fields.Method("OnAuthorizationCallback", &NativeImageManager::OnAuthorizationCallback);
}

void NativeImageManager::Initialize() {
    SingletonComponent::Initialize();
    GalleryPlugin::InitCallback(Object().Name());
    if (!AndroidMediaProvider::IsSupported())
        return;
    m_AndroidMediaProvider = std::make_unique<AndroidMediaProvider>();
    m_AndroidMediaProvider->AddImageSucceeded.Add(
        this, [this] { ImageSaveResultCallback(eImageSaveResult::SUCCESS); });
    m_AndroidMediaProvider->AddImageFailed.Add(
        this, [this] { ImageSaveResultCallback(eImageSaveResult::FAILURE); });
}

void NativeImageManager::Clear() {
    SingletonComponent::Clear();
    m_AndroidMediaProvider.reset();
    m_ImageToSave.reset();
    m_ImageToSaveName.clear();
}

void NativeImageManager::SaveImageToLibrary(std::shared_ptr<Texture> image, std::string imageName) {
    // Without a gallery there is nowhere to save, and nothing to report.
    const std::filesystem::path gallery = GalleryPlugin::GetPhotoGalleryPath();
    if (gallery.empty())
        return;

    if (!m_AndroidMediaProvider &&
        Permissions::GetDeviceStatus(GetMediaType()) != Permissions::eStatusType::GRANTED) {
        m_ImageToSave = std::move(image);
        m_ImageToSaveName = std::move(imageName);
        Permissions::RequestPermission(GetMediaType(), Object().Name(), "OnAuthorizationCallback");
        return;
    }

    const std::filesystem::path file = gallery / "Sharing" / FileNameFor(imageName);
    if (!image)
        throw std::invalid_argument("image");
    SaveImage(file, *image);
    ImportImage(file);
}

void NativeImageManager::RemoveDrafts() {
    const std::filesystem::path gallery = GalleryPlugin::GetPhotoGalleryPath();
    if (gallery.empty())
        return;
    // The gallery is the parent's: only names that the game makes are its own, and there only a file or a
    // link is the game's draft. What else lies at such a name, such as a folder, is left as it is.
    const std::filesystem::path folder = gallery / "Sharing";
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const auto file = Files::DraftFor(entry->path());
        if (file && EndsAsASavedPicture(file->filename().string()))
            Files::RemoveDraft(*file, Files::Obstacle::Leave);
    }
}

void NativeImageManager::SaveImage(const std::filesystem::path& filePath, const Texture& image) {
    if (filePath.empty())
        throw std::invalid_argument("filePath");
    Files::Write(filePath, image.Pixels().EncodePng(), Files::Obstacle::Leave);
}

void NativeImageManager::ImportImage(const std::filesystem::path& filePath) {
    if (m_AndroidMediaProvider)
        m_AndroidMediaProvider->AddImageToMediaStore(filePath);
    else
        GalleryPlugin::ScanImage(filePath);
}

void NativeImageManager::SaveResult(std::string_view saveResult) {
    const auto result = TryParse<eImageSaveResult>(saveResult);
    if (!result)
        Log::Warning("The result: {} for saving an image on the device isn't valid", saveResult);
    ImageSaveResultCallback(result.value_or(eImageSaveResult::FAILURE));
}

void NativeImageManager::OnAuthorizationCallback(std::string_view result) {
    OnPhotosAuthorization(
        ParseEnum<Permissions::eStatusType>(result).value_or(Permissions::eStatusType::UNKNOWN));
}

} // namespace plumette
