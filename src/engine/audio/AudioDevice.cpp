#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <cstdarg>
#include <cstring>
#include <dlfcn.h>

namespace plumette {
namespace {

constexpr Uint16 kBlockFrames = 1024;

/// What the sound library of Linux would print on the terminal, such as the eight lines of a machine without
/// a sound card, goes into the log as messages.
[[gnu::format(printf, 5, 6)]] void LogSoundLibrary(const char* file, int line, const char* function,
                                                   int error, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Message("The sound library: {}:{}:({}) {}{}{}", file ? file : "", line, function ? function : "",
                 text, error ? ": " : "", error ? std::strerror(error) : "");
}

/// SDL loads the library itself when it opens a device; loading it first, and for good, lets the handler be
/// set before the library first speaks.
void QuietenSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static const bool quietened = [] {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        const auto setHandler =
            library ? reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))
                    : nullptr;
        return setHandler && setHandler(&LogSoundLibrary) == 0;
    }();
    static_cast<void>(quietened);
}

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
    QuietenSoundLibrary();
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
