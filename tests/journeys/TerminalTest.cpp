// What the shipped game tells a terminal in the ordinary course of a run: no error, and a warning once for
// what a parent may want to know.

#include "base/Files.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "drive/Driver.h"
#include "framework/flow/FlowManager.h"
#include "game/menu/states/MainMenuContext.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The lines of the log that contain `text`.
std::vector<std::string> LinesWith(std::string_view log, std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view line : Split(log, "\n")) {
        if (line.find(text) != std::string_view::npos)
            lines.emplace_back(line);
    }
    return lines;
}

// The introduction's effects are children of the menu, which goes with the game.
TEST(Terminal, AFirstRunsMenuClosesWithItsEffectsAndSaysNothingOfThem) {
    Driver game;
    game.WaitView("MAIN_MENU");
    game.WaitUntil(
        [] {
            const auto menu = FlowManager::Instance().CurrentView()->GetComponentInChildren<MainMenuContext>(
                Search::IncludeInactive);
            return menu && menu->GetOverlay() && menu->GodRays();
        },
        "the introduction's overlay and rays");
    game.Wait(1);
    game.Finish();
    EXPECT_THAT(LinesWith(game.Warnings(), "outside its handle"), testing::IsEmpty());
}

// The clock asks for the time at each of its refreshes while it is not trusted, five attempts each.
TEST(Terminal, AnOfflineDeviceIsToldOfTheTimeServerOnceARun) {
    const TempFolder folder;
    // The shipped server: a headless run, which reaches loopback alone, cannot find it.
    Files::Write(folder / "settings.yaml", "timeServer:\n  host: pool.ntp.org\n");
    Driver game({.settingsFile = folder / "settings.yaml"});
    game.WaitView("MAIN_MENU");
    // A network that leads nowhere, as a device that is offline often has.
    game.SetNetwork(true);
    game.Wait(40);
    game.Finish();
    const auto lines = LinesWith(game.Warnings(), "Could not find the time server");
    EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith(
                           "Could not find the time server \"pool.ntp.org\": the device may be offline")));
}

/// The signed save's text with its signature changed, so that it no longer verifies.
std::string Unsigned(const std::string& text) {
    constexpr std::string_view kMember = "\"Signature\":\"";
    const auto at = text.find(kMember);
    if (at == std::string::npos || at + kMember.size() >= text.size())
        throw std::runtime_error("no signature to change in " + text);
    std::string changed = text;
    char& first = changed[at + kMember.size()];
    first = first == 'A' ? 'B' : 'A';
    return changed;
}

// The store then keeps its secure values in the encrypted preferences, and tries to open the file again at
// every flush, which finds the same.
TEST(Terminal, ASignedSaveAndBackupThatDoNotVerifyAreOneWarningAtLaunchAndNoErrorAtAnyFlush) {
    const TempFolder folder;
    const fs::path data = folder / "data", saves = data / "files/SaveManager";
    {
        Driver first({.dataDir = data});
        first.WaitView("MAIN_MENU");
        SaveManager::Instance().Save();
        first.Finish();
    }
    for (const char* file : {"appSaveFile.ssf", "appSaveFile.ssfbackup"})
        Files::Write(saves / file, Unsigned(Files::ReadOrThrow(saves / file)));

    Driver game({.dataDir = data});
    game.WaitView("MAIN_MENU");
    game.LeaveAndReturn();
    game.LeaveAndReturn();
    // Finishing fails on an error line.
    game.Finish();
    const auto lines = LinesWith(game.Warnings(), "appSaveFile");
    ASSERT_EQ(lines.size(), 1u) << game.Warnings();
    EXPECT_THAT(lines[0], HasSubstr("are both damaged or missing"));
    EXPECT_THAT(lines[0], HasSubstr("the game saves in its encrypted preferences instead"));
}

} // namespace
} // namespace plumette
