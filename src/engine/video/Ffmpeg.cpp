#include "engine/video/Ffmpeg.h"

#include <dlfcn.h>
#include <elf.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace plumette {
namespace {

/// How long FFmpeg stays loaded once nothing uses it: longer than the gap between two videos of a launch,
/// and short enough that the screen after them does not have to make room beside it.
constexpr std::chrono::milliseconds kIdleTime{1000};

void* OpenLibrary(std::string_view name, int majorVersion) {
    const std::string file = fmt::format("lib{}.so.{}", name, majorVersion);
    void* library = dlopen(file.c_str(), RTLD_LAZY);
    if (!library) {
        const char* const why = dlerror();
        throw std::runtime_error(fmt::format("cannot load {}: {}", file, why ? why : "no reason given"));
    }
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

/// The files now loaded whose thread-local data lives in the block that the loader sets aside for every
/// thread. That block does not get back what such a library held when it goes, so each load after an
/// unload takes more of it, until a load finds it full and fails.
std::vector<std::string> LibrariesWithStaticTls() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (!info->dlpi_name || !*info->dlpi_name)
                return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_DYNAMIC)
                    continue;
                const auto* entry =
                    reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                for (; entry->d_tag != DT_NULL; ++entry) {
                    if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_STATIC_TLS))
                        static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
                }
            }
            return 0;
        },
        &names);
    return names;
}

/// What is loaded, shared by every thread. It is never destroyed, so that a thread that lets the libraries
/// go may still be waiting as the process ends.
struct Loaded {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<void*> libraries;
    std::optional<Ffmpeg> av;
    int leases = 0;
    std::chrono::steady_clock::time_point idleSince;
    bool isPinned = false;
    bool isWatched = false;
};

Loaded& TheLoaded() {
    static auto* loaded = new Loaded;
    return *loaded;
}

void Load(Loaded& loaded) {
    const std::vector<std::string> before = LibrariesWithStaticTls();
    // A search also covers what these depend on: avcodec and avutil.
    for (const auto& [name, version] : {std::pair{"avformat", LIBAVFORMAT_VERSION_MAJOR},
                                        {"swscale", LIBSWSCALE_VERSION_MAJOR},
                                        {"swresample", LIBSWRESAMPLE_VERSION_MAJOR}}) {
        try {
            loaded.libraries.push_back(OpenLibrary(name, version));
        } catch (...) {
            for (void* library : loaded.libraries)
                dlclose(library);
            loaded.libraries.clear();
            throw;
        }
    }
    Ffmpeg av;
#define PLUMETTE_FIND(name) Find(av.name, #name, loaded.libraries);
    PLUMETTE_FFMPEG_FUNCTIONS(PLUMETTE_FIND)
#undef PLUMETTE_FIND
    av.av_log_set_level(AV_LOG_QUIET);
    loaded.av = av;
    // What came in with FFmpeg and holds such data stays for the rest of the process, so that loading it
    // again takes no more of the block. Not from the walk itself, which holds the loader's list.
    for (const std::string& name : LibrariesWithStaticTls()) {
        if (std::ranges::find(before, name) == before.end())
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// Lets the libraries go once no lease has been held for a while. Runs for the rest of the process.
void Watch(Loaded& loaded) {
    std::unique_lock lock(loaded.mutex);
    while (true) {
        loaded.changed.wait(lock, [&] { return loaded.av && loaded.leases == 0 && !loaded.isPinned; });
        const auto due = loaded.idleSince + kIdleTime;
        if (loaded.changed.wait_until(lock, due, [&] { return loaded.leases > 0 || loaded.isPinned; }) ||
            std::chrono::steady_clock::now() < loaded.idleSince + kIdleTime)
            continue;
        loaded.av.reset();
        for (void* library : loaded.libraries)
            dlclose(library);
        loaded.libraries.clear();
    }
}

} // namespace

FfmpegLease::FfmpegLease() {
    Loaded& loaded = TheLoaded();
    const std::scoped_lock lock(loaded.mutex);
    if (!loaded.av)
        Load(loaded);
    ++loaded.leases;
}

FfmpegLease::~FfmpegLease() {
    Loaded& loaded = TheLoaded();
    const std::scoped_lock lock(loaded.mutex);
    if (--loaded.leases > 0)
        return;
    loaded.idleSince = std::chrono::steady_clock::now();
    if (kUnloadsFfmpeg && !std::exchange(loaded.isWatched, true))
        std::thread([&loaded] { Watch(loaded); }).detach();
    loaded.changed.notify_all();
}

const Ffmpeg& Av() {
    return *TheLoaded().av;
}

void LoadAvDevices() {
    static std::once_flag once;
    std::call_once(once, [] {
        Loaded& loaded = TheLoaded();
        {
            const std::scoped_lock lock(loaded.mutex);
            loaded.isPinned = true;
            loaded.changed.notify_all();
        }
        void* const library[] = {OpenLibrary("avdevice", LIBAVDEVICE_VERSION_MAJOR)};
        decltype(&avdevice_register_all) registerAll;
        Find(registerAll, "avdevice_register_all", library);
        registerAll();
    });
}

bool IsFfmpegLoaded() {
    void* const library =
        dlopen(fmt::format("libavcodec.so.{}", LIBAVCODEC_VERSION_MAJOR).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

} // namespace plumette
