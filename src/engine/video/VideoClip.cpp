/*
 * Describes a movie file by opening it with a short-lived MediaReader, so the clip itself keeps no
 * file open.
 */
#include "engine/video/VideoClip.h"

#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/video/MediaReader.h"

namespace plumette {

std::shared_ptr<VideoClip> VideoClip::LoadResource(std::string_view path) {
    const auto file = Resources::FindFile("movies", path, {".mp4"});
    try {
        // A path that finds no file gives null without this warning.
        return file ? std::make_shared<VideoClip>(MediaReader(*file).DescribeVideo()) : nullptr;
    } catch (const std::runtime_error& error) {
        Log::Warning("The video {} cannot be played: {}", path, error.what());
        return nullptr;
    }
}

} // namespace plumette
