#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace plumette;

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
    parser.footer(
        "The mouse is a finger. While you hold something, the wheel resizes it and Shift+wheel turns it.\n"
        "Escape goes back.");
    if (const auto status = ParseCommandLine(parser, argc, argv))
        return *status;

    try {
        Game game(std::move(options));
        const AudioDevice speakers;
        Application::Run(game.GetWindow());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plumette: {}\n", error.what());
        return 1;
    }
}
