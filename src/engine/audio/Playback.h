#pragma once

#include "engine/audio/AudioClip.h"

#include <limits>
#include <optional>

namespace plumette {

/// One playing of a clip: reads it, resamples it to the mixer's rate and spreads it over both sides.
/// Times are frames of the mixer's clock.
class Playback {
public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    Playback(AudioClip& clip, std::int64_t firstSample, float gain = 1);

    /// Adds its share of the stereo block that begins at `now`.
    void Mix(std::span<float> block, std::int64_t now, float pitch, bool loop);

    void Pause(std::int64_t now);
    void Resume(std::int64_t now);
    bool IsPaused() const { return m_PausedAt.has_value(); }
    bool HasEnded() const { return m_HasEnded; }

    /// The next sample of the clip to be heard.
    std::int64_t Position() const;
    void Seek(std::int64_t sample);

    std::int64_t Start = 0;
    std::int64_t End = kNever;

private:
    /// Tops up the buffer so that it holds the frame under the cursor. False at the end of the clip.
    bool Refill(bool loop);

    std::unique_ptr<AudioStream> m_Stream;
    AudioClip::Format m_Format;
    float m_Gain;
    std::vector<float> m_Buffer;
    size_t m_BufferedFrames = 0;
    /// Where the buffer begins in the clip, counting on through each turn of a loop.
    std::int64_t m_BufferStart = 0;
    double m_Cursor = 0;
    std::optional<std::int64_t> m_PausedAt;
    bool m_HasEnded = false;
};

} // namespace plumette
