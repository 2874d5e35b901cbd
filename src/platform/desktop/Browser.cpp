#include "platform/desktop/Browser.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/desktop/SystemDialog.h"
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

/// A browser that the desktop starts comes up behind a game that fills the screen.
void StepAsideIfFullscreen() {
    if (Application::IsFullscreen())
        Application::Minimize();
}

/// The opener ends once it has handed the page to a browser, or has found none; a browser that it starts
/// itself may keep it waiting until the browser closes.
constexpr float kSecondsToHandOver = 1.5f;

void HandToDesktop(std::string target, Failed failed) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot open {}: {}: {}", target, opener, std::strerror(error));
        // As when the opener fails, the caller hears of it after it has handed the page over.
        Platform::NextFrame([failed = std::move(failed), target = std::move(target)] {
            if (failed)
                failed(target);
        });
        return;
    }
    const double started = Time::UnscaledNow();
    Platform::Poll([child, target = std::move(target), failed = std::move(failed), started,
                    steppedAside = false]() mutable {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == 0) {
            if (!std::exchange(steppedAside, true) && Time::UnscaledNow() - started > kSecondsToHandOver)
                StepAsideIfFullscreen();
            return false;
        }
        if (ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            if (!steppedAside)
                StepAsideIfFullscreen();
        } else {
            Log::Warning("The desktop could not open {} ({} ended with status {})", target, "xdg-open",
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            if (failed)
                failed(target);
        }
        return true;
    });
}

std::string AddressOf(const std::string& target) {
    return target.starts_with('/') ? "file://" + Replace(target, " ", "%20") : target;
}

} // namespace

bool Open(std::string_view url) {
    if (!Launch(url, [](const std::string& address) { ShowCannotOpen(address); }))
        return false;
    Platform::NextFrame([] {
        World::NotifyPause(true);
        Platform::NextFrame([] { World::NotifyPause(false); });
    });
    return true;
}

bool Launch(std::string_view url, Failed failed) {
    const auto target = TargetOf(url);
    if (!target) {
        Log::Warning("Refused to open \"{}\": it is neither a web address nor a page of the game", url);
        return false;
    }
    if (!Platform::Options().headless)
        HandToDesktop(*target, [failed = std::move(failed)](const std::string& target) {
            if (failed)
                failed(AddressOf(target));
        });
    PerRun<Opened>().urls.emplace_back(url);
    return true;
}

int ShowCannotOpen(const std::string& address, std::function<void(int)> onAnswer) {
    return SystemDialogs::Show({
        .title = SystemDialogs::Text("SYSTEM_BROWSER_FAILED_TITLE", "No browser opened"),
        .message = Replace(SystemDialogs::Text("SYSTEM_BROWSER_FAILED_MESSAGE",
                                               "The page could not be opened. Its address is:\n{0}"),
                           "{0}", address),
        .buttons = {SystemDialogs::Text("SYSTEM_BROWSER_BACK", "Back to the game")},
        .cancellable = true,
        .onAnswer = std::move(onAnswer),
        .icon = "Ui/IconLink",
    });
}

bool IsPackagedPage(std::string_view url) {
    return url.starts_with(kPackagedScheme);
}

const std::vector<std::string>& History() {
    return PerRun<Opened>().urls;
}

} // namespace plumette::Browser
