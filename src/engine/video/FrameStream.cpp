#include "engine/video/FrameStream.h"

#include "base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rendering.h"
#include "engine/video/MediaReader.h"

namespace plumette {
namespace {

/// Two, so that the decoder has a whole frame's time to spare: a picture takes it 20-40 ms at 1792x768 on a
/// busy machine, and each held ahead is 5 MiB.
constexpr size_t kFramesAhead = 2;
constexpr double kLongestRunUpSeconds = 1;
/// Covers the rounding of a file's timestamps.
constexpr double kSlackSeconds = 0.002;
constexpr std::chrono::milliseconds kLivePatience{8};

} // namespace

bool IsWatchedLive() {
    return Graphics::IsAvailable() && Rendering::DrawsScreen();
}

FrameStream::FrameStream(std::filesystem::path file, double frameRate)
    : m_FrameSeconds(frameRate > 0 ? 1 / frameRate : 0),
      m_Thread([this, file = std::move(file)](std::stop_token stop) {
          try {
              Decode(file, stop);
          } catch (const std::exception& error) {
              Log::Warning("The pictures of {} cannot be read: {}", file.string(), error.what());
              const std::scoped_lock lock(m_Mutex);
              m_HasFailed = true;
              m_Changed.notify_all();
          }
      }) {}

std::optional<Image> FrameStream::Take(double seconds) {
    seconds += kSlackSeconds;
    std::unique_lock lock(m_Mutex);
    if (seconds < m_Wanted || seconds > m_Wanted + kLongestRunUpSeconds) {
        m_Ready.clear();
        m_MustSeek = true;
        m_IsAtEnd = false;
        m_Taken = -1;
    }
    m_Wanted = seconds;

    // A picture is known to be the right one once a later one, or the end, has been seen, or while the
    // next cannot be due yet.
    std::optional<Image> due;
    const auto isSettled = [&] {
        for (; !m_Ready.empty() && m_Ready.front().seconds <= seconds; m_Ready.pop_front()) {
            due = std::move(m_Ready.front().picture);
            m_Taken = m_Ready.front().seconds;
        }
        m_Changed.notify_all();
        const bool nextIsNotDue = m_FrameSeconds > 0 && m_Taken >= 0 && seconds < m_Taken + m_FrameSeconds;
        return m_IsUpToDate = !m_Ready.empty() || nextIsNotDue || m_IsAtEnd || m_HasFailed;
    };
    if (IsWatchedLive())
        m_Changed.wait_for(lock, kLivePatience, isSettled);
    else
        m_Changed.wait(lock, isSettled);
    return due;
}

void FrameStream::Decode(const std::filesystem::path& file, std::stop_token stop) {
    MediaReader reader(file);
    const auto hasWork = [this] { return m_MustSeek || (!m_IsAtEnd && m_Ready.size() < kFramesAhead); };
    std::unique_lock lock(m_Mutex);
    while (m_Changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        const auto seekTo = std::exchange(m_MustSeek, false) ? std::optional(m_Wanted) : std::nullopt;
        lock.unlock();
        if (seekTo)
            reader.SeekPicture(*seekTo);
        const std::optional<double> seconds = reader.NextPicture();
        Image picture = seconds ? reader.Picture() : Image();
        lock.lock();

        if (m_MustSeek)
            continue;
        if (seconds) {
            // While catching up, only the newest of the overdue pictures is worth keeping.
            if (*seconds <= m_Wanted)
                m_Ready.clear();
            m_Ready.push_back({*seconds, std::move(picture)});
        }
        m_IsAtEnd = !seconds;
        m_Changed.notify_all();
    }
}

} // namespace plumette
