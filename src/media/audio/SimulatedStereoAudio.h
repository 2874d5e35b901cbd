#pragma once

#include "engine/audio/AudioSource.h"

#include <atomic>

namespace plumette {

/// Widens the sound of the source beside it by playing its right side one block late.
class SimulatedStereoAudio : public AudioFilter {
public:
    void Filter(std::span<float> block, int channels) override;

    /// While off, blocks pass unchanged and the one held back is kept. May be set from any thread.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool enabled) { m_IsEnabled = enabled; }

private:
    std::vector<float> m_Buffer;
    std::atomic<bool> m_IsEnabled = true;
};

} // namespace plumette
