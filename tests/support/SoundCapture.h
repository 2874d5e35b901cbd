#pragma once

#include "engine/audio/AudioClip.h"

namespace plumette {

/// A mono clip that holds one value, so that the mixer's output reads as the sum of the volumes.
AudioClipPtr FlatClip(std::string name, float seconds, float value = 0.1f);

/// Puts such a clip at a resource path for the rest of the test.
void AddTestClip(std::string_view path, float seconds, float value = 0.1f);

/// Records the mixer's output while it lives.
class SoundCapture {
public:
    SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    ~SoundCapture();

    /// The largest magnitude on the left since the last call.
    float TakePeak();

    std::vector<float> left;
    std::vector<float> right;

private:
    size_t m_Taken = 0;
};

} // namespace plumette
