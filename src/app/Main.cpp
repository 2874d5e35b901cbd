#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/StartupNotice.h"
#include "base/Log.h"
#include "base/StandardStreams.h"
#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"
#include "platform/desktop/FrontDoor.h"
#include "platform/network/WebRequest.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Folders.h"

#include <CLI/CLI.hpp>

#include <signal.h>

#include <future>
#include <optional>

namespace {

/// Someone who started the game from the desktop sees no terminal, so a box says it as well, in the desktop's
/// language and without the paths.
int RefuseToStart(plumette::StartupProblem problem, const std::exception& error) {
    plumette::Log::PrintLine(fmt::format("plumette: {}", error.what()));
    const auto notice = plumette::NoticeFor(problem, plumette::MessagesLocale());
    plumette::Application::ShowError(notice.title, notice.message);
    return 1;
}

} // namespace

PLUMETTE_OPEN_CLOSED_STANDARD_STREAMS_FIRST();

int main(int argc, char** argv) {
    using namespace plumette;

    // Output into a pipe that no one reads any longer, such as a launcher's that has gone, is dropped as all
    // output that cannot be written is, instead of ending the game.
    struct sigaction dropped {};
    dropped.sa_handler = SIG_IGN;
    sigemptyset(&dropped.sa_mask);
    sigaction(SIGPIPE, &dropped, nullptr);

    GameOptions options;
    options.window.title = "Plumette's nail salon";

    CLI::App parser(options.window.title + ": paint and decorate nails.", "plumette");
    AddSizeOption(parser, options.window.size);
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the whole display");
    parser
        .add_option("--data-dir", options.platform.dataDir,
                    "Where saves go ($XDG_DATA_HOME/plumette by default)")
        ->type_name("DIR");
    parser
        .add_option("--settings", options.platform.settingsFile,
                    "A YAML file that replaces some of the shipped settings")
        ->type_name("FILE");
    parser
        .add_option("--camera", options.platform.cameraSource,
                    "A camera device, or a video file in its place")
        ->type_name("SOURCE");
    bool verbose = false;
    parser.add_flag("-v,--verbose", verbose,
                    "Print the whole log, not only warnings and errors, and what the sound library and the "
                    "opener of links say");
    parser.footer(
        "The mouse is a finger, and the wheel scrolls a list or page. While you hold something, the wheel\n"
        "resizes it and Shift+wheel turns it.\n"
        "Escape goes back, and F11 goes in and out of full screen.");
    if (const auto status = ParseCommandLine(parser, argc, argv))
        return *status;
    if (!verbose)
        Log::SetSink(Log::QuietSink());
    options.platform.verbose = verbose;

    try {
        Game game(std::move(options));
        const FrontDoor door(Folders::Data(), &Application::RequestRaise);
        // Opening the sound device takes a while, and the first frames play nothing. The network library
        // is loaded on a thread beside the frames that follow; a request sent meanwhile waits for it.
        std::optional<AudioDevice> speakers;
        std::future<void> network;
        Application::Run(game.GetWindow(), [&] {
            speakers.emplace();
            network = std::async(std::launch::async, &WebRequest::LoadLibrary);
        });
        return 0;
    } catch (const FolderInUse& error) {
        // The running game comes forward only once the box is closed, so that it cannot cover the box.
        const int status = RefuseToStart(StartupProblem::AlreadyOpen, error);
        FrontDoor::Knock(error.folder);
        return status;
    } catch (const std::system_error& error) {
        return RefuseToStart(StartupProblem::CannotSave, error);
    } catch (const std::exception& error) {
        return RefuseToStart(StartupProblem::CannotStart, error);
    }
}
