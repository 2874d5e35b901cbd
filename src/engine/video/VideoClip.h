#pragma once

#include "base/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace plumette {

/// A video file and what it holds. `Resources::Load<VideoClip>("PATH")` gives movies/PATH.mp4.
struct VideoClip {
    struct AudioTrack {
        /// As the file tags it, such as "fre".
        std::string language;
        int channels = 0;
        int sampleRate = 0;
    };

    /// Null, with a warning, for a file that cannot be played.
    static std::shared_ptr<VideoClip> LoadResource(std::string_view path);

    std::string name;
    std::filesystem::path file;
    IVec2 size{};
    double seconds = 0;
    double frameRate = 0;
    std::vector<AudioTrack> audioTracks;
};

} // namespace plumette
