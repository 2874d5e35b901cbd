#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace plumette {

/// Something that the mixer draws sound from.
class MixerInput {
public:
    /// Fills a silent stereo block that begins at frame `now`. Runs on the mixer's thread, under its lock.
    /// Returns false when it has left the block silent.
    virtual bool Produce(std::span<float> block, std::int64_t now) = 0;

protected:
    ~MixerInput() = default;
};

/// Sums all sources, and keeps the audio clock by counting the frames it has made. An AudioDevice pulls
/// them; without one the frame loop does, so that sounds still take their time and end. So it does while a
/// device asks for nothing, as one may whose sound server has nowhere to play.
/// It is our own because exact scheduling and per-source filters take less code here than on top of a
/// 3D sound library.
class Mixer : public Tracked {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    static Mixer& Instance();

    /// The time of the next frame to be made.
    std::int64_t Frame() const;
    /// The same in seconds.
    double DspTime() const { return double(Frame()) / kSampleRate; }

    /// Makes the next frames of output, interleaved.
    void Render(std::span<float> output);

    /// While suspended the output is silent and the clock stands still.
    void SetSuspended(bool suspended);
    void SetPulledByDevice(bool pulled) { m_IsPulledByDevice = pulled; }

    /// Shows every block of output to `listener`, on the mixer's thread. Null ends that.
    void SetListener(std::function<void(std::span<const float>)> listener);

    void Add(MixerInput& input);
    void Remove(MixerInput& input);

    /// Holds the mixer's thread off while an input is changed.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(m_Mutex); }

private:
    /// Longer than any device waits between two blocks, and short enough that a child hardly waits.
    static constexpr float kLongestDeviceSilenceSeconds = 0.5f;

    Mixer();
    void FollowFrameClock();
    /// Whether the device has made no frames for a while. Under the lock, on the main thread.
    bool IsDeviceSilent();

    mutable std::recursive_mutex m_Mutex;
    std::vector<MixerInput*> m_Inputs;
    std::function<void(std::span<const float>)> m_Listener;
    std::vector<float> m_InputBlock;
    std::int64_t m_Frame = 0;
    bool m_IsSuspended = false;

    // Main thread only.
    bool m_IsPulledByDevice = false;
    double m_FramesOwed = 0;
    std::vector<float> m_UnheardBlock;
    std::int64_t m_FrameAtLastLook = 0;
    float m_SecondsUnpulled = 0;
};

} // namespace plumette
