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
#include <fcntl.h>
#include <signal.h>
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
/// itself may keep it waiting until the browser closes. One still running after this long has handed the page
/// over, and how that browser ends later is no failure to open the page.
constexpr float kSecondsToHandOver = 1.5f;

/// Starts the opener with its output, and that of the browser that it starts, dropped unless the run is
/// verbose: it explains at length each browser that it could not find. The game may ignore SIGPIPE, which the
/// opener would inherit; it gets the default, which the commands of a script rely on.
int Spawn(pid_t& child, char* const arguments[]) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!Platform::Options().verbose) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawnp(&child, arguments[0], &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

void HandToDesktop(std::string target, Failed failed) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (const int error = Spawn(child, arguments)) {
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
                    handedOver = false]() mutable {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == 0) {
            if (!handedOver && Time::UnscaledNow() - started > kSecondsToHandOver) {
                handedOver = true;
                StepAsideIfFullscreen();
            }
            return false;
        }
        const bool succeeded = ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (handedOver) {
            if (!succeeded)
                Log::Message("The browser that showed {} ended with status {}", target,
                             WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        } else if (succeeded) {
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
