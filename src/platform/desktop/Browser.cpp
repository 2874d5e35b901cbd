#include "platform/desktop/Browser.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/World.h"
#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/storage/Folders.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plumette::Browser {
namespace {

constexpr std::string_view kPackagedScheme = "packaged:";

struct Opened {
    std::vector<std::string> urls;
};

bool IsWebAddress(std::string_view url) {
    // Browsers drop control characters and read "\" as "/", so such an address may hide its real host.
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == '\\'; }))
        return false;
    const auto [scheme, rest] = SplitOnce(url, "://");
    const bool hasHost = !rest.empty() && rest.find_first_of("/?#") != 0;
    return hasHost && (EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https"));
}

/// What to hand to the desktop for this address.
std::optional<std::string> TargetOf(std::string_view url) {
    if (!IsPackagedPage(url))
        return IsWebAddress(url) ? std::optional(Replace(url, " ", "%20")) : std::nullopt;
    const auto page = Folders::Resolve(Folders::StreamingAssets(), url.substr(kPackagedScheme.size()));
    if (!page || page->extension() != ".html" || !std::filesystem::is_regular_file(*page))
        return std::nullopt;
    return page->string();
}

bool HandToDesktop(std::string target) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot open {}: {}: {}", target, opener, std::strerror(error));
        return false;
    }
    Platform::Poll([child] { return waitpid(child, nullptr, WNOHANG) != 0; });
    return true;
}

} // namespace

bool Open(std::string_view url) {
    if (!Launch(url))
        return false;
    Platform::NextFrame([] {
        World::NotifyPause(true);
        Platform::NextFrame([] { World::NotifyPause(false); });
    });
    return true;
}

bool Launch(std::string_view url) {
    const auto target = TargetOf(url);
    if (!target) {
        Log::Warning("Refused to open \"{}\": it is neither a web address nor a page of the game", url);
        return false;
    }
    if (!Platform::Options().headless && !HandToDesktop(*target))
        return false;
    PerRun<Opened>().urls.emplace_back(url);
    return true;
}

bool IsPackagedPage(std::string_view url) {
    return url.starts_with(kPackagedScheme);
}

const std::vector<std::string>& History() {
    return PerRun<Opened>().urls;
}

} // namespace plumette::Browser
