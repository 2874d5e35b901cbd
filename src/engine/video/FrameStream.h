#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace plumette {

/// Whether someone watches the screen. If so, a frame never waits long for a video; if not, it waits for as
/// long as it takes, so that a run repeats exactly.
bool IsWatchedLive();

/// Decodes a file's pictures on a thread of its own, a few ahead of the one that was last asked for.
class FrameStream {
public:
    /// With the file's frame rate, a picture is known to be due until the next one's time without that one
    /// having been decoded; without it, only once the next has been seen.
    explicit FrameStream(std::filesystem::path file, double frameRate = 0);

    /// The picture that is due at this time, unless it has been taken already or cannot be had.
    std::optional<Image> Take(double seconds);
    /// False when the last Take gave up waiting: the right picture is still to come.
    bool IsUpToDate() const { return m_IsUpToDate; }

private:
    struct Frame {
        double seconds;
        Image picture;
    };

    void Decode(const std::filesystem::path& file, std::stop_token stop);

    bool m_IsUpToDate = false;
    /// How long a picture shows at most, where the frame rate is known; else 0.
    double m_FrameSeconds = 0;
    /// When the last picture that was taken showed first.
    double m_Taken = -1;

    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<Frame> m_Ready;
    double m_Wanted = 0;
    bool m_MustSeek = false;
    bool m_IsAtEnd = false;
    bool m_HasFailed = false;
    /// Last, so that it stops before the rest goes.
    std::jthread m_Thread;
};

} // namespace plumette
