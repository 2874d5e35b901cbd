#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/audio/Mixer.h"

#include <SDL.h>

namespace plumette {
namespace {

constexpr Uint16 kBlockFrames = 1024;

void Pull(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

} // namespace

AudioDevice::AudioDevice() {
    SDL_AudioSpec format{};
    format.freq = Mixer::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = Mixer::kChannels;
    format.samples = kBlockFrames;
    format.callback = Pull;
    format.userdata = &Mixer::Instance();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!IsOpen()) {
        Log::Message("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mixer::Instance().SetPulledByDevice(true);
    SDL_PauseAudioDevice(m_Device, 0);
}

AudioDevice::~AudioDevice() {
    if (IsOpen())
        SDL_CloseAudioDevice(m_Device);
    Mixer::Instance().SetPulledByDevice(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace plumette
