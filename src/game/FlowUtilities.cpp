#include "game/FlowUtilities.h"

#include "framework/flow/FlowManager.h"

namespace plumette::FlowUtilities {
namespace {

bool g_ShouldUnloadInGame = false;

} // namespace

void ShowMessageBox(const std::string& /*message*/, bool /*isLocalized*/, Callback<> /*onConfirmed*/,
                    Callback<> /*onCancelled*/) {
    // TODO(ui): show the message through a DialogBuilder.
}

void GoToGallery() {
    FlowManager::Instance().TriggerAction(GO_TO_GALLERY);
}

void GoToMainMenu(ValueTable parameters) {
    g_ShouldUnloadInGame = true;
    FlowManager::Instance().TriggerAction(GO_TO_MAIN_MENU, std::move(parameters));
}

void Close() {
    FlowManager::Instance().TriggerAction(CLOSE_ACTION);
}

void UnloadInGame() {
    if (!std::exchange(g_ShouldUnloadInGame, false))
        return;
    // TODO(hands): through PersistantObjectManager, UnloadHand and ResetNailIndex of its hand controller if
    // it has one, then UnloadControllers and UnloadGameUI(true); then VOController's ClearLoopVOs.
}

bool IsFromLaunch() {
    constexpr std::string_view kLaunchViews[] = {"INTRO",
                                                 "SPLASH",
                                                 "DIALOG_PROMPT",
                                                 "LANDING_PAGE",
                                                 "ADVERTISEMENT_INTRO_VIDEO",
                                                 "NATIVE_MOVIE_PLAYER",
                                                 "UPDATES"};
    return std::ranges::count(kLaunchViews, FlowManager::Instance().LastActiveViewKey()) > 0;
}

} // namespace plumette::FlowUtilities
