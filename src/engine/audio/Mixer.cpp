/*
 * Mixes the registered inputs into stereo blocks and advances the audio clock by the frames made.
 * Render does this for whoever asks: a device's callback, or FollowFrameClock in the frame loop
 * when no device is pulling. Both go through the same recursive mutex, which also guards the list
 * of inputs, so changes to it fall between blocks.
 */
#include "engine/audio/Mixer.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace plumette {
namespace {

/// Rounds off the peaks of a crowded mix, so that it never clips.
float Limit(float sample) {
    constexpr float kKnee = 0.85f, kRoom = 0.99f - kKnee;
    if (sample >= -kKnee && sample <= kKnee)
        return sample;
    // The curve leaves the knee with slope 1, so there is no corner, and it levels off at 0.99. A
    // sample of 1.2 gives 0.85 + 0.14 * tanh(2.5), about 0.988.
    return std::copysign(kKnee + kRoom * std::tanh((std::abs(sample) - kKnee) / kRoom), sample);
}

} // namespace

Mixer& Mixer::Instance() {
    // Never destroyed: sources may go as late as the program's end.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

Mixer::Mixer() {
    World::AddSystem(Phase::Audio, {this, &Mixer::FollowFrameClock});
}

std::int64_t Mixer::Frame() const {
    const auto lock = Lock();
    return m_Frame;
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const auto lock = Lock();
    if (m_IsSuspended)
        return;

    float* const sum = output.data();
    const size_t count = output.size();
    m_InputBlock.assign(count, 0.0f);
    bool isSilent = true;
    for (MixerInput* input : m_Inputs) {
        if (!input->Produce(m_InputBlock, m_Frame))
            continue;
        isSilent = false;
        float* const block = m_InputBlock.data();
        for (size_t i = 0; i < count; ++i) {
            sum[i] += block[i];
            // The next input must find the block silent again.
            block[i] = 0;
        }
    }
    for (size_t i = 0; i < count && !isSilent; ++i)
        sum[i] = Limit(sum[i]);

    m_Frame += count / kChannels;
    if (m_Listener)
        m_Listener(output);
}

void Mixer::FollowFrameClock() {
    const auto lock = Lock();
    if (m_IsPulledByDevice && !IsDeviceSilent())
        return;
    m_FramesOwed += double(Time::UnscaledDelta()) * kSampleRate;
    // The rounding error is carried over: at 1/144 second 306.25 frames are owed, 306 are made and
    // 0.25 stays for the next turn.
    const long frames = std::lround(m_FramesOwed);
    if (frames > 0) {
        m_FramesOwed -= frames;
        m_UnheardBlock.resize(frames * kChannels);
        Render(m_UnheardBlock);
    }
    // Marks the frames just made as seen, or IsDeviceSilent would take them for the device's.
    m_FrameAtLastLook = m_Frame;
}

bool Mixer::IsDeviceSilent() {
    // Frames made since the last look, other than by the frame loop itself, were the device's.
    if (m_Frame != m_FrameAtLastLook || m_IsSuspended) {
        m_FrameAtLastLook = m_Frame;
        m_SecondsUnpulled = 0;
        m_FramesOwed = 0;
        return false;
    }
    m_SecondsUnpulled += Time::UnscaledDelta();
    return m_SecondsUnpulled >= kLongestDeviceSilenceSeconds;
}

void Mixer::SetSuspended(bool suspended) {
    const auto lock = Lock();
    m_IsSuspended = suspended;
}

void Mixer::SetListener(std::function<void(std::span<const float>)> listener) {
    const auto lock = Lock();
    m_Listener = std::move(listener);
}

void Mixer::Add(MixerInput& input) {
    const auto lock = Lock();
    m_Inputs.push_back(&input);
}

void Mixer::Remove(MixerInput& input) {
    const auto lock = Lock();
    // Once this returns to another thread, no Produce call on the input is running or will come.
    // It must not be called from Produce, while Render walks the list.
    std::erase(m_Inputs, &input);
}

} // namespace plumette
