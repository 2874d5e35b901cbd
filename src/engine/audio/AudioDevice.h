#pragma once

#include <cstdint>

namespace plumette {

/// Sends the mixer's output to the machine's speakers for as long as it lives. On a machine that has
/// none it says so once, and the game runs on in silence.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsOpen() const { return m_Device != 0; }

private:
    std::uint32_t m_Device = 0;
};

} // namespace plumette
