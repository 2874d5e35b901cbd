/*
 * Makes clips of one constant level and, while a capture lives, splits the mixer's interleaved
 * output into left and right. Reading a peak moves a position along the left samples, so a call
 * covers only what came since the one before.
 */
#include "support/SoundCapture.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"

namespace plumette {

AudioClipPtr FlatClip(std::string name, float seconds, float value) {
    std::vector<float> samples(std::lround(seconds * Mixer::kSampleRate), value);
    return AudioClip::FromSamples(std::move(name), std::move(samples), 1, Mixer::kSampleRate);
}

void AddTestClip(std::string_view path, float seconds, float value) {
    Resources::CacheSlot(typeid(AudioClip), path) =
        FlatClip(std::filesystem::path(path).filename(), seconds, value);
}

SoundCapture::SoundCapture() {
    Mixer::Instance().SetListener([this](std::span<const float> block) {
        for (size_t i = 0; i < block.size(); i += Mixer::kChannels) {
            left.push_back(block[i]);
            right.push_back(block[i + 1]);
        }
    });
}

SoundCapture::~SoundCapture() {
    // The listener holds a pointer to this object, so it must go before the vectors do.
    Mixer::Instance().SetListener(nullptr);
}

float SoundCapture::TakePeak() {
    float peak = 0;
    // With no new samples the peak is 0.
    for (; m_Taken < left.size(); ++m_Taken)
        peak = std::max(peak, std::abs(left[m_Taken]));
    return peak;
}

} // namespace plumette
