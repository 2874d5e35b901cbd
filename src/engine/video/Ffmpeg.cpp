#include "engine/video/Ffmpeg.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <mutex>
#include <span>

namespace plumette {
namespace {

/// Opens the version that the headers describe. It stays loaded for the rest of the run.
void* OpenLibrary(std::string_view name, int majorVersion) {
    const std::string file = fmt::format("lib{}.so.{}", name, majorVersion);
    void* library = dlopen(file.c_str(), RTLD_LAZY);
    if (!library)
        throw std::runtime_error("cannot load " + file);
    return library;
}

template <class Function>
void Find(Function& function, const char* name, std::span<void* const> libraries) {
    for (void* library : libraries) {
        if ((function = reinterpret_cast<Function>(dlsym(library, name))))
            return;
    }
    throw std::runtime_error(fmt::format("FFmpeg lacks {}", name));
}

Ffmpeg Load() {
    // A search also covers what these depend on: avcodec and avutil.
    void* const libraries[] = {OpenLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR),
                               OpenLibrary("swscale", LIBSWSCALE_VERSION_MAJOR),
                               OpenLibrary("swresample", LIBSWRESAMPLE_VERSION_MAJOR)};
    Ffmpeg av;
#define PLUMETTE_FIND(name) Find(av.name, #name, libraries);
    PLUMETTE_FFMPEG_FUNCTIONS(PLUMETTE_FIND)
#undef PLUMETTE_FIND
    av.av_log_set_level(AV_LOG_QUIET);
    return av;
}

} // namespace

const Ffmpeg& Av() {
    static const Ffmpeg av = Load();
    return av;
}

void LoadAvDevices() {
    static std::once_flag once;
    std::call_once(once, [] {
        void* const library[] = {OpenLibrary("avdevice", LIBAVDEVICE_VERSION_MAJOR)};
        decltype(&avdevice_register_all) registerAll;
        Find(registerAll, "avdevice_register_all", library);
        registerAll();
    });
}

} // namespace plumette
