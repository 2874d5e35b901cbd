/*
 * Reads the command line, runs one of two subcommands and turns the outcome into the exit status.
 * A build plans its work from the source folders, carries the plan out and then reports on the
 * output folder; a sheet is a single call. An exception from either becomes one line on stderr and
 * status 1.
 */
#include "pack/Pictures.h"
#include "pack/Plan.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <glib.h>

#include <thread>

using namespace plumette::pack;

int main(int argc, char** argv) {
    CLI::App app("Builds the game's assets from their sources.", "plumette-pack");
    app.require_subcommand(1);
    fs::path source;

    BuildOptions options{.Cache = fs::path(g_get_user_cache_dir()) / "plumette" / "pack", .Jobs = 0};
    CLI::App* build = app.add_subcommand("build", "Bring a folder of built assets up to date");
    build->add_option("source", source, "The asset sources")->required()->check(CLI::ExistingDirectory);
    build->add_option("output", options.Output, "Where the game finds its assets")->required();
    build->add_option("-j,--jobs", options.Jobs, "How many to build at once; 0 is one for each core");
    build->add_option("--cache", options.Cache, "Where results are kept for reuse")->capture_default_str();
    fs::path generated;
    build
        ->add_option("--generated", generated,
                     "Assets that the build made, laid out like the sources, taken as they are")
        ->check(CLI::ExistingDirectory);

    fs::path png;
    int cellSize = 160;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet of the pictures in a folder");
    sheet->add_option("folder", source, "A folder of SVG files")->required()->check(CLI::ExistingDirectory);
    sheet->add_option("png", png, "The file to write")->required();
    sheet->add_option("--cell", cellSize, "Pixels for each picture")->check(CLI::Range(16, 2048));

    // Returns from main by itself on a bad command line or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        // Exactly one subcommand is required, so whatever is not a sheet is a build.
        if (*sheet) {
            WriteContactSheet(source, png, cellSize);
            return 0;
        }
        // The core count may come back as 0 when it is unknown, hence at least one job.
        if (options.Jobs == 0)
            options.Jobs = std::max(1u, std::thread::hardware_concurrency());
        // The savings are printed even if some tasks failed; the failures show in the status.
        const int failures = Build(PlanBuild(source, generated), options);
        ReportSavings(options.Output);
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plumette-pack: error: {}\n", error.what());
        return 1;
    }
}
