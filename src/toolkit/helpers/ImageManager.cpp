/*
 * Renders cameras into a picture and keeps picture files on disk. The single-camera call hands
 * over to the list version, which draws the cameras in turn into one fresh target. That target
 * either becomes the picture itself or is read back into the destination or a new texture. The
 * file functions share no state with the rendering; each joins its directory and filename and
 * works on that path.
 */
#include "toolkit/helpers/ImageManager.h"

#include "base/Files.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace plumette::ImageManager {

namespace fs = std::filesystem;

std::shared_ptr<Texture> RenderToTexture(Camera* cameraToRender, int textureWidth, int textureHeight,
                                         const RenderOptions& options) {
    if (!cameraToRender)
        return options.destination;
    // The caller's options are const, so the forced clearAssets goes into a copy.
    RenderOptions clearing = options;
    clearing.clearAssets = true;
    return RenderToTexture(std::array{Ref<Camera>(cameraToRender)}, textureWidth, textureHeight, clearing);
}

std::shared_ptr<Texture> RenderToTexture(std::span<const Ref<Camera>> camerasToRender, int textureWidth,
                                         int textureHeight, const RenderOptions& options) {
    if (camerasToRender.empty())
        return options.destination;

    // A target of its own, which becomes the picture or goes once read back. A scratch target of the
    // picture's size would stay on the GPU for frames after, while the next screen loads, and a picture is
    // seldom taken twice at one size.
    const bool staysDrawn =
        !options.readBack && options.format == TextureFormat::RGBA32 && !options.destination;
    const auto target = RenderTexture::Create(textureWidth, textureHeight);
    // Cleared once, ahead of the loop: clearing for each camera would wipe what the earlier ones
    // drew.
    Graphics::Clear(*target, Color::Clear());
    for (const Ref<Camera>& camera : camerasToRender) {
        // The casts keep the fraction: 1920 by 1080 gives about 1.78, where whole-number division
        // would give 1.
        if (options.respectAspect)
            camera->SetAspect(static_cast<float>(textureWidth) / static_cast<float>(textureHeight));
        camera->TargetTexture = target;
        camera->Render();
        camera->TargetTexture = nullptr;
    }

    std::shared_ptr<Texture> picture = options.destination;
    if (staysDrawn) {
        picture = target;
    } else {
        // A destination takes its pixels as an Image, so giving one forces this read even with
        // readBack off.
        Image image = target->ReadPixels();
        if (options.format == TextureFormat::RGB24)
            image.MakeOpaque();
        if (picture)
            picture->SetPixels(std::move(image));
        else
            picture = Texture::Create(std::move(image));
    }
    if (options.clearAssets)
        Resources::UnloadUnused();
    return picture;
}

void SaveTextureToDisk(const fs::path& directory, const fs::path& filename, const Texture& texture) {
    Files::Write(directory / filename, texture.Pixels().EncodePng());
}

std::shared_ptr<Texture> LoadTextureFromDisk(const fs::path& directory, const fs::path& filename) {
    auto texture = Texture::LoadFile(directory / filename);
    if (texture)
        texture->AllowsMipmaps = false;
    return texture;
}

void DeleteFileFromDisk(const fs::path& directory, const fs::path& filename) {
    if (Files::Exists(directory / filename))
        Files::Remove(directory / filename);
}

void RenameFileFromDisk(const fs::path& oldDirectory, const fs::path& oldFilename,
                        const fs::path& newDirectory, const fs::path& newFilename) {
    const fs::path from = oldDirectory / oldFilename, to = newDirectory / newFilename;
    if (!Files::Exists(from))
        return;
    // On POSIX systems a rename silently replaces an existing file, so a taken name is refused
    // first. Renaming a file to its own path therefore throws too.
    if (fs::exists(to))
        throw fs::filesystem_error("Cannot rename", from, to, std::make_error_code(std::errc::file_exists));
    fs::rename(from, to);
}

} // namespace plumette::ImageManager
