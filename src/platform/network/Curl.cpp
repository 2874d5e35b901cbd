#include "platform/network/Curl.h"

#include "base/Log.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <mutex>
#include <optional>
#include <stdexcept>

namespace plumette {
namespace {

/// The library's file name carries the major version of its interface.
constexpr const char* kLibrary = "libcurl.so.4";

std::optional<Curl> Open() {
    // Never closed: its connections and the TLS library's state live to the end of the process.
    void* library = dlopen(kLibrary, RTLD_LAZY);
    if (!library) {
        Log::Error("Cannot load {}: {}", kLibrary, dlerror());
        return std::nullopt;
    }
    Curl curl{};
    bool complete = true;
#define PLUMETTE_FIND(name)                                                                                  \
    if (!(curl.name = reinterpret_cast<decltype(curl.name)>(dlsym(library, #name)))) {                       \
        Log::Error("{} lacks {}", kLibrary, #name);                                                          \
        complete = false;                                                                                    \
    }
    PLUMETTE_CURL_FUNCTIONS(PLUMETTE_FIND)
#undef PLUMETTE_FIND
    if (!complete)
        return std::nullopt;
    return curl;
}

} // namespace

const Curl* LoadCurl() {
    static std::once_flag once;
    static std::optional<Curl> loaded;
    std::call_once(once, [] { loaded = Open(); });
    return loaded ? &*loaded : nullptr;
}

const Curl& Libcurl() {
    if (const Curl* curl = LoadCurl())
        return *curl;
    throw std::runtime_error(fmt::format("{} is not loaded", kLibrary));
}

} // namespace plumette
