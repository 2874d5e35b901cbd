/*
 * Resamples a clip into the mixer's block by walking a fractional cursor over a sliding window of
 * decoded frames. Mix covers the part of the block between Start and End, and calls Refill
 * whenever the cursor has no following frame to blend with. The cursor counts from the start of
 * the window, so a place in the clip is m_BufferStart plus the cursor, and Refill and Seek must
 * change both together.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/Mixer.h"

#include <algorithm>

namespace plumette {
namespace {

constexpr size_t kBufferFrames = 1024;
constexpr float kHighestPitch = 8;

} // namespace

Playback::Playback(AudioClip& clip, std::int64_t firstSample, float gain)
    : m_Stream(clip.Open()), m_Format{clip.Channels(), clip.Frequency(), clip.Samples()}, m_Gain(gain),
      m_Buffer(kBufferFrames * clip.Channels()) {
    if (firstSample > 0)
        Seek(firstSample);
}

void Playback::Mix(std::span<float> block, std::int64_t now, float pitch, bool loop) {
    if (m_HasEnded || IsPaused())
        return;
    const std::int64_t frames = std::ssize(block) / Mixer::kChannels;
    const std::int64_t last = std::min(frames, End - now);
    // Clip frames per output frame: a 24000 Hz clip in a 48000 Hz mixer at pitch 1 steps by 0.5.
    const double step =
        double(std::clamp(pitch, 0.0f, kHighestPitch)) * m_Format.frequency / Mixer::kSampleRate;
    // For a mono clip `right` is 0, so both sides read the same channel.
    const int channels = m_Format.channels, right = channels - 1;
    float* const output = block.data();
    const float* const buffer = m_Buffer.data();

    for (std::int64_t frame = std::max<std::int64_t>(0, Start - now); frame < last; ++frame) {
        if (m_Cursor + 1 >= m_BufferedFrames && !Refill(loop)) {
            m_HasEnded = true;
            return;
        }
        const auto index = static_cast<size_t>(m_Cursor);
        const auto blend = static_cast<float>(m_Cursor - index);
        const float* from = buffer + index * channels;
        // The clip's last frame has no successor and blends with itself.
        const float* to = index + 1 < m_BufferedFrames ? from + channels : from;
        output[2 * frame] += m_Gain * (from[0] + (to[0] - from[0]) * blend);
        output[2 * frame + 1] += m_Gain * (from[right] + (to[right] - from[right]) * blend);
        m_Cursor += step;
    }
    m_HasEnded = End <= now + frames || (m_Cursor >= m_BufferedFrames && !Refill(loop));
}

bool Playback::Refill(bool loop) {
    const size_t channels = m_Format.channels;
    // One read may not reach the cursor, so this repeats until a following frame is buffered or
    // the stream gives nothing.
    while (m_Cursor + 1 >= m_BufferedFrames) {
        // A large step can put the cursor past the window: with 1024 frames and a cursor of
        // 1026.5, 1024 are dropped and 2.5 remains.
        const size_t spent = std::min(static_cast<size_t>(m_Cursor), m_BufferedFrames);
        std::shift_left(m_Buffer.begin(), m_Buffer.begin() + m_BufferedFrames * channels, spent * channels);
        m_BufferedFrames -= spent;
        m_BufferStart += spent;
        m_Cursor -= spent;

        const auto room = std::span(m_Buffer).subspan(m_BufferedFrames * channels);
        size_t read = m_Stream->Read(room);
        if (read == 0 && loop) {
            m_Stream->Seek(0);
            read = m_Stream->Read(room);
        }
        if (read == 0)
            break;
        m_BufferedFrames += read;
    }
    return m_Cursor < m_BufferedFrames;
}

void Playback::Pause(std::int64_t now) {
    if (!IsPaused())
        m_PausedAt = now;
}

// A Start of 500, paused at 200 and resumed at 300, becomes 600.
void Playback::Resume(std::int64_t now) {
    // What was left of the wait for its start is still to come.
    if (IsPaused() && Start > *m_PausedAt)
        Start += now - *m_PausedAt;
    m_PausedAt.reset();
}

std::int64_t Playback::Position() const {
    return (m_BufferStart + static_cast<std::int64_t>(m_Cursor)) % std::max<std::int64_t>(1, m_Format.frames);
}

void Playback::Seek(std::int64_t sample) {
    m_Stream->Seek(sample);
    m_BufferStart = sample;
    m_BufferedFrames = 0;
    m_Cursor = 0;
}

} // namespace plumette
