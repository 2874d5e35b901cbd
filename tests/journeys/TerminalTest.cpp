// What the shipped game tells a terminal in the ordinary course of a run: no error, and a warning once for
// what a parent may want to know.

#include "base/Text.h"
#include "drive/Driver.h"
#include "framework/flow/FlowManager.h"
#include "game/menu/states/MainMenuContext.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {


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

} // namespace
} // namespace plumette
