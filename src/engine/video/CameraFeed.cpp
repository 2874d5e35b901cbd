/*
 * Hands out the newest picture of one source, whose kind the constructor finds out. A device is
 * read on a thread of its own, which leaves its pictures in `m_Frame` under the mutex; a still
 * picture is put there once; a video's frame is chosen by the clock in TakeFrame().
 */
#include "engine/video/CameraFeed.h"

#include "base/Log.h"
#include "engine/scene/Time.h"
#include "engine/video/FrameStream.h"
#include "engine/video/MediaReader.h"

#include <utility>

namespace plumette {
namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

void ReportFailure(const std::string& source, const std::exception& error) {
    Log::Warning("The camera {} gives no pictures: {}", source, error.what());
}

} // namespace

CameraFeed::CameraFeed(const std::string& source) {
    std::error_code ignored;
    if (std::filesystem::is_character_file(source, ignored)) {
        m_Capturing = std::jthread([this, source](std::stop_token stop) { Capture(source, stop); });
    } else if (std::filesystem::is_regular_file(source, ignored)) {
        m_Frame = Image::Load(source);
        if (!m_Frame)
            OpenVideo(source);
    }
}

// `m_Capturing` is the last member and so the first destroyed: it asks the thread to stop and
// waits for it while the mutex and the frame still exist.
CameraFeed::~CameraFeed() = default;

std::optional<Image> CameraFeed::TakeFrame() {
    // A 10 second video opened at 100 shows second 3 at 123.
    if (m_Video)
        return m_Video->Take(std::fmod(Time::UnscaledNow() - m_OpenedAt, m_VideoSeconds));
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Frame, std::nullopt);
}

void CameraFeed::OpenVideo(const std::string& file) {
    try {
        m_VideoSeconds = MediaReader(file).DescribeVideo().seconds;
        m_OpenedAt = Time::UnscaledNow();
        // Comes last: if anything here throws, TakeFrame() finds no video and an empty frame.
        m_Video = std::make_unique<FrameStream>(file);
    } catch (const std::exception& error) {
        ReportFailure(file, error);
    }
}

void CameraFeed::Capture(const std::string& device, std::stop_token stop) {
    try {
        MediaReader reader(device, MediaReader::Kind::Device);
        while (!stop.stop_requested()) {
            if (!reader.NextPicture()) {
                std::this_thread::sleep_for(kPollInterval);
                continue;
            }
            // Made before locking, so that the lock is held just for a move.
            Image picture = reader.Picture();
            const std::scoped_lock lock(m_Mutex);
            m_Frame = std::move(picture);
        }
    } catch (const std::exception& error) {
        // An exception that left the thread's function would end the program.
        ReportFailure(device, error);
    }
}

} // namespace plumette
