#pragma once

#include "engine/audio/AudioSource.h"

namespace plumette {

/// Widens the sound of the source beside it by playing its right side one block late.
class SimulatedStereoAudio : public AudioFilter {
public:
    void Filter(std::span<float> block, int channels) override;

private:
    std::vector<float> m_Buffer;
};

} // namespace plumette
