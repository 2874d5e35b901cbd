#pragma once

#include "engine/render/Image.h"
#include "engine/video/FfmpegLease.h"
#include "engine/video/VideoClip.h"

#include <optional>

namespace plumette {

/// Decodes either the pictures or one sound track of a file, or the pictures of a camera, on the calling
/// thread. Whatever cannot be opened or decoded throws std::runtime_error.
class MediaReader {
public:
    enum class Kind { File, Device };

    /// It opens nothing but the file itself: no network, and no playlist that names other files.
    explicit MediaReader(const std::filesystem::path& source, Kind kind = Kind::File);
    ~MediaReader();

    VideoClip DescribeVideo() const;

    /// Decodes the next picture and gives its time in seconds. Nothing at the end or at a damaged part,
    /// and while a device has no new picture.
    std::optional<double> NextPicture();
    /// The one that NextPicture decoded.
    Image Picture();
    /// Goes to the last place before `seconds` that decoding can start from.
    void SeekPicture(double seconds);

    /// The track as the mixer takes it, up to its first ten minutes. Empty when there is no such track.
    std::vector<float> ReadSound(int track);

private:
    struct State;

    std::filesystem::path m_Source;
    /// Made before the state and gone after it.
    FfmpegLease m_Lease;
    std::unique_ptr<State> m_State;
};

} // namespace plumette
