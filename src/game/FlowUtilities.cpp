#include "game/FlowUtilities.h"

#include "framework/flow/FlowManager.h"
#include "game/hands/PersistantObjectManager.h"
#include "media/voice/VOController.h"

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
    PersistantObjectManager::Instance().UnloadDesign();
    VOController::ClearLoopVOs();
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
