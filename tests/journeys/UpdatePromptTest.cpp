/*
 * Checks the launch when an update notice arrives while the game is still starting: a recommended
 * update can be put off, a forced one stays on screen whatever is pressed. Each test hands a
 * configuration document to the updater, answers the prompt, and reads the browser's history to
 * see whether the store was opened.
 */
#include "data/server/DataServerRequest.h"
#include "drive/Driver.h"
#include "native/updates/AppUpdater.h"
#include "platform/desktop/Browser.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

void AnnounceDuringStartUp(Driver& game, std::string document) {
    game.WaitUntil([] { return !AppUpdater::IsInstanceNull(); }, "the updater");
    // Stands in for the data server's answer, which needs the updater to exist, hence the wait
    // before it.
    AppUpdater::Instance().Configuration().OnDataServerResponse({.Data = std::move(document)});
    game.WaitView("DIALOG_PROMPT");
    game.ExpectDrawn("DialogPrompt/Dialog/Panel");
}

TEST(UpdatePrompt, ARecommendedUpdateCanWait) {
    Driver game;
    AnnounceDuringStartUp(game, R"({"IsEnabled": true})");
    game.Tap("Buttons/CancelButton");
    game.WaitView("MAIN_MENU");
    EXPECT_TRUE(Browser::History().empty());
}

TEST(UpdatePrompt, AForcedUpdateLeadsOnlyToTheStore) {
    Driver game;
    AnnounceDuringStartUp(game, R"({"IsEnabled": true, "IsForced": true})");
    game.Tap("Buttons/ConfirmButton");
    game.Wait(1);
    // Neither the back key, pressed once for the prompt and once for the screen under it, nor the
    // background closes it.
    game.Back();
    game.Wait(1);
    game.Back();
    game.Wait(1);
    game.Tap("20,20");
    game.Tap("Buttons/ConfirmButton");
    game.Wait(1);
    game.ExpectView("DIALOG_PROMPT");
    // One entry for each tap on the confirm button, since the first tap left the prompt open for
    // the second.
    EXPECT_EQ(Browser::History().size(), 2u);
}

} // namespace
} // namespace plumette
