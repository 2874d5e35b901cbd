/*
 * Turns the command line into DriverOptions, parses a script from a file or standard input, and
 * plays it with those options. The exit status is the parser's own when the command line ends the
 * run, otherwise what Play returns, or 2 when an exception gets this far.
 */
#include "app/CommandLine.h"
#include "base/StandardStreams.h"
#include "drive/Driver.h"
#include "drive/PlayScript.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

PLUMETTE_OPEN_CLOSED_STANDARD_STREAMS_FIRST();

int main(int argc, char** argv) {
    using namespace plumette;

    // The parser writes straight into these fields, so an option that is not given keeps its
    // default from DriverOptions.
    DriverOptions options;
    std::string scriptFile;

    CLI::App parser("Plays the game without a window, through touches, as a script says.", "plumette-drive");
    parser.add_option("SCRIPT", scriptFile, "One command to a line; - reads standard input")->required();
    AddSizeOption(parser, options.size);
    parser.add_option("--data-dir", options.dataDir, "Keeps the saves (a temporary folder by default)")
        ->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "Replaces some of the shipped settings")
        ->type_name("FILE");
    parser.add_option("--camera", options.cameraSource, "A file that stands for the camera")
        ->type_name("SOURCE");
    parser.add_option("--seed", options.seed, "Of the game's and the monkey's random numbers")
        ->type_name("N");
    parser.add_option("--out", options.outDir, "Where screenshots go")->type_name("DIR");
    parser.add_option("--scene", options.scene, "Starts from this scene")->type_name("NAME");
    parser.add_flag("-v,--verbose", options.verbose, "Prints each command and the game's whole log");
    parser.add_flag("--check-damage", options.checksDamage,
                    "Draws every frame, and fails where drawing only what changed differs from drawing all");
    // The flag is the reverse of the option it sets: scripts wait for the game's threads unless
    // told otherwise, although DriverOptions itself leaves the waiting off.
    bool threadsRunFree = false;
    parser.add_flag("--free-threads", threadsRunFree,
                    "Lets the game's threads work on beside the frames, as for a player, where a script "
                    "otherwise waits for them before each frame; the frames may then differ between runs");
    parser.add_flag("--stalled-sound", options.stallsSound,
                    "Plays as with a sound device that opens and then never asks for sound");
    parser.footer(
        "Commands:\n" + PlayScript::CommandHelp() +
        "\nA TARGET is the end of an object's path (Tray/Red; * matches anything), PATH[N] for one of\n"
        "several, PATH@U,V for a place in its box (0..1 from the top left), or a screenshot's pixel X,Y.");
    // A value means that the run ends here, with that status; only an empty result goes on to the
    // script.
    if (const auto status = ParseCommandLine(parser, argc, argv))
        return *status;
    options.waitsForThreads = !threadsRunFree;

    // So that the last lines before a crash are not lost in a pipe's buffer.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        if (scriptFile == "-")
            return PlayScript::Parse(std::cin, "stdin").Play(options);
        std::ifstream text(scriptFile);
        // Opening a missing file does not throw by itself, and without this check it would read
        // like an empty script.
        if (!text)
            throw std::runtime_error("cannot read " + scriptFile);
        return PlayScript::Parse(text, scriptFile).Play(options);
    } catch (const std::exception& error) {
        // The reason goes to standard error, apart from what is printed to standard output.
        fmt::print(stderr, "plumette-drive: {}\n", error.what());
        return 2;
    }
}
