// Plays weeks of a child's game into a data folder, by touches: the first-time steps, many club designs and
// many free-style designs, which all go into the album. Long runs start from a copy of it.
#include "ClubPlayer.h"
#include "app/CommandLine.h"
#include "base/StandardStreams.h"
#include "drive/Driver.h"
#include "drive/PlayScript.h"
#include "framework/core/Services.h"
#include "game/menu/progression/ProgressionService.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

namespace plumette {
namespace {

ProgressionService& Progression() {
    return PlumetteServices::Require<ProgressionService>();
}

// Must be called with the main menu showing, since its first tap is on a card there. The wait near
// the end is for that same menu, so that designs can follow one another.
void PlayClubDesign(Driver& driver) {
    // The design before may have used up the last challenge, so this is asked anew each time. The
    // jump of 13 hours lets one run ask for more designs than are on offer at once.
    if (!Progression().AreChallengesLeft())
        driver.AdvanceClock(std::chrono::hours(13));
    driver.Wait(3);
    driver.Tap("ClubDesign/Card");
    driver.WaitView("HAND_NAIL_SELECTION");
    ClubPlayer(driver).MatchHand();
    driver.Tap("Model/Button");
    driver.WaitView("MAIN_MENU");
    ClubPlayer(driver).OpenGift();
}

// The number alone settles the design. Design 7 is odd and so a pedicure, starts at finger 7 % 5 =
// 2, Middle, and takes the colour at y = 104 + 140 * 2 = 384. Ten designs in a row differ; the
// eleventh repeats the first.
void PlayFreeStyle(Driver& driver, int design) {
    static const std::array<std::string, 5> kFingers{"Thumb", "Index", "Middle", "Ring", "Pinky"};
    const bool isFoot = design % 2 == 1;
    driver.Tap("FreeStyle/Card");
    driver.WaitView("FREE_STYLE_SELECTION");
    driver.Tap(isFoot ? "Pedicure/Button" : "Manicure/Button");
    driver.WaitView("HAND_NAIL_SELECTION");
    const std::string& first = kFingers.at(design % kFingers.size());
    driver.Tap("Nails/" + first);
    driver.WaitView("NAIL_POLISH");
    driver.Wait(2);
    // One of the tray's colours, on the right.
    driver.Tap(Vec2(942, 104 + 140 * (design % 5)));
    driver.Scribble("Canvas/Paint");
    driver.Tap("HandButton");
    driver.WaitView("HAND_NAIL_SELECTION");
    // Four strokes start at the painted nail, one to each other nail, bent through a pixel that
    // lies higher for a foot than for a hand.
    for (const std::string& finger : kFingers) {
        if (finger != first)
            driver.Stroke({"Nails/" + first, Vec2(560, isFoot ? 400 : 520), "Nails/" + finger});
    }
    driver.Tap("FinalizeButton");
    driver.Tap("Model/Button");
    driver.WaitView("HAND_PAYOFF");
    // Now and then the payoff shows the album on the way.
    driver.ReturnToMenu(60);
}

/// What a run that fails made in the data folder goes again, so that the folder can be used once more; only
/// the failure's screenshot stays, where the failure says it is.
void RemoveWhatWasMade(const std::filesystem::path& dataDir, bool madeDataDir,
                       const std::filesystem::path& outDir) {
    namespace fs = std::filesystem;
    // Whatever cannot go stays: the run has failed already.
    std::error_code ignored;
    // Worked out from the names alone. With data folder "save", "save/shots/a" gives "shots/a",
    // while "other" gives "../other" and so lies outside. It is empty when one path is absolute
    // and the other is not.
    const fs::path inData = outDir.lexically_relative(dataDir);
    const bool keepsScreenshots =
        fs::exists(outDir / "failure.png", ignored) && !inData.empty() && *inData.begin() != "..";
    // A folder that was there before the run is emptied below but stays itself, as does one that
    // holds the screenshot.
    if (madeDataDir && !keepsScreenshots) {
        fs::remove_all(dataDir, ignored);
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir, ignored)) {
        // Entries are compared with the first part of the relative path, so for "shots/a" the
        // whole of "shots" is kept.
        if (!keepsScreenshots || entry.path().filename() != *inData.begin())
            fs::remove_all(entry.path(), ignored);
    }
}

} // namespace
} // namespace plumette

PLUMETTE_OPEN_CLOSED_STANDARD_STREAMS_FIRST();

// Returns 0 when everything was played, 1 when a design failed and 2 when an exception gets as far
// as the handler below. A status from the command line or the first-time script is passed on as it
// is.
int main(int argc, char** argv) {
    using namespace plumette;

    DriverOptions options;
    // The build puts it beside the program.
    std::filesystem::path firstRun =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "first-run.play";
    int clubDesigns = 12;
    int freeStyleDesigns = 10;

    CLI::App parser("Plays a child's many designs into a data folder, by touches.", "plumette-late-save");
    parser.add_option("DIR", options.dataDir, "An empty or new folder for the saves")->required();
    parser
        .add_option("--first-run", firstRun,
                    "The script of the first-time steps (beside the program by default)")
        ->type_name("FILE");
    parser.add_option("--club", clubDesigns, "How many club designs to play after the first")->type_name("N");
    parser.add_option("--free-style", freeStyleDesigns, "How many free-style designs to play")
        ->type_name("N");
    // Still empty after parsing means that --out was not given. The default can be filled in only
    // then, because it depends on DIR.
    options.outDir.clear();
    parser.add_option("--out", options.outDir, "Where the screenshots go (DIR/screenshots by default)")
        ->type_name("DIR");
    if (const auto status = ParseCommandLine(parser, argc, argv))
        return *status;
    // Progress lines go out as they end, even into a file or pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // Set once the data folder is ours to fill.
    std::optional<bool> madeDataDir;
    const auto failed = [&](int status) {
        if (madeDataDir)
            RemoveWhatWasMade(options.dataDir, *madeDataDir, options.outDir);
        return status;
    };
    try {
        // Opened before any folder is made, so that a missing script leaves nothing behind.
        std::ifstream text(firstRun);
        if (!text)
            throw std::runtime_error("cannot read " + firstRun.string());
        // Has to be asked before the folder is created, for afterwards the answer would be the
        // same either way.
        const bool isNew = !std::filesystem::exists(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        if (!std::filesystem::is_empty(options.dataDir))
            throw std::runtime_error(options.dataDir.string() + " is not empty");
        // Set after the check for emptiness, so that a folder refused for holding files is never
        // cleaned out by failed().
        madeDataDir = isNew;
        if (options.outDir.empty())
            options.outDir = options.dataDir / "screenshots";
        std::filesystem::create_directories(options.outDir);
        // Waiting for threads is switched on for the script alone; the designs below run with the
        // options as given.
        DriverOptions scripted = options;
        scripted.waitsForThreads = true;
        if (const int status = PlayScript::Parse(text, firstRun.string()).Play(scripted))
            return failed(status);
        const int status = InFreshProcess([&] {
            Driver driver(options);
            // The driver is made outside this block so that the handler can still ask it for its
            // tree and a screenshot.
            try {
                driver.WaitView("MAIN_MENU");
                for (int design = 0; design < clubDesigns; ++design) {
                    fmt::print("club design {} of {}\n", design + 1, clubDesigns);
                    PlayClubDesign(driver);
                }
                for (int design = 0; design < freeStyleDesigns; ++design) {
                    fmt::print("free-style design {} of {}\n", design + 1, freeStyleDesigns);
                    PlayFreeStyle(driver, design);
                }
                driver.Finish();
            } catch (const std::exception& failure) {
                fmt::print(stderr, "failed: {}\n{}see {}\n", failure.what(), driver.Tree(),
                           driver.Screenshot("failure").string());
                return 1;
            }
            return 0;
        });
        return status == 0 ? 0 : failed(status);
    } catch (const std::exception& error) {
        fmt::print(stderr, "plumette-late-save: {}\n", error.what());
        return failed(2);
    }
}
