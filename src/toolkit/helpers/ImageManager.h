#pragma once

#include "base/Ref.h"

#include <filesystem>
#include <memory>
#include <span>

namespace plumette {

class Camera;
class Texture;

/// Pictures of what cameras see, and picture files. File errors are thrown.
namespace ImageManager {

enum class TextureFormat { RGB24, RGBA32 };

struct RenderOptions {
    /// RGB24 gives an opaque picture.
    TextureFormat format = TextureFormat::RGB24;
    /// Receives the pixels in place of a new picture.
    std::shared_ptr<Texture> destination;
    /// Gives the camera the picture's proportions, for good.
    bool respectAspect = false;
    /// Frees the assets that nothing holds any more, afterwards. A single camera always does.
    bool clearAssets = true;
    /// Copies the pixels into main memory, as a picture that is saved or read needs. Without, a new RGBA32
    /// picture stays on the GPU alone, as the cameras drew it, and is read back only if its pixels are
    /// asked for: for a picture that is only shown.
    bool readBack = true;
};

/// Renders once, on a clear background. With no camera it returns the destination as it is.
std::shared_ptr<Texture> RenderToTexture(Camera* cameraToRender, int textureWidth, int textureHeight,
                                         const RenderOptions& options = {});
/// One over the other, in list order.
std::shared_ptr<Texture> RenderToTexture(std::span<const Ref<Camera>> camerasToRender, int textureWidth,
                                         int textureHeight, const RenderOptions& options = {});

/// As a PNG, making the folder if need be. The file is replaced whole or not at all.
void SaveTextureToDisk(const std::filesystem::path& directory, const std::filesystem::path& filename,
                       const Texture& texture);
/// Null when the file is missing, or is not a PNG or JPEG.
std::shared_ptr<Texture> LoadTextureFromDisk(const std::filesystem::path& directory,
                                             const std::filesystem::path& filename);
// Neither minds a missing file.
void DeleteFileFromDisk(const std::filesystem::path& directory, const std::filesystem::path& filename);
void RenameFileFromDisk(const std::filesystem::path& oldDirectory, const std::filesystem::path& oldFilename,
                        const std::filesystem::path& newDirectory, const std::filesystem::path& newFilename);

} // namespace ImageManager
} // namespace plumette
