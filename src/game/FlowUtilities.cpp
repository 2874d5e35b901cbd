/*
 * Turns the game's frequent screen changes into actions triggered on the FlowManager, and builds a
 * message box whose default answer is one of them. GoToMainMenu and UnloadInGame share one flag:
 * the first raises it, the second spends it and unloads the design, and KeepInGame lowers it
 * unspent. The unloading thus waits for a call to UnloadInGame and does not happen as the action
 * is triggered.
 */
#include "game/FlowUtilities.h"

#include "content/localisation/ILocalizationService.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/hands/PersistantObjectManager.h"
#include "media/voice/VOController.h"
#include "ui/dialogs/DialogBuilder.h"

namespace plumette::FlowUtilities {
namespace {

bool g_ShouldUnloadInGame = false;

} // namespace

void ShowMessageBox(const std::string& message, bool isLocalized, Callback<> onConfirmed,
                    Callback<> onCancelled) {
    const auto localization = CoreServices::Get<ILocalizationService>();
    if (!localization)
        return;
    // The dialog gets keys when `isLocalized` and finished text otherwise, so that its buttons
    // take the same form as its message.
    const auto label = [&](const std::string& key) { return isLocalized ? key : localization->GetText(key); };
    DialogBuilder dialog;
    dialog.IsLocalized = isLocalized;
    dialog.MessageText = message;
    dialog.ConfirmButtonText = label("CONFIRM_BUTTON_MSG");
    dialog.Confirmed.Add(onConfirmed ? onConfirmed : &Close);
    if (onCancelled) {
        dialog.CancelButtonText = label("CANCEL_BUTTON_MSG");
        dialog.Cancelled.Add(onCancelled);
    }
    dialog.ShowDialog();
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
    // Reading and clearing in one step makes a second call in a row return here without unloading.
    if (!std::exchange(g_ShouldUnloadInGame, false))
        return;
    PersistantObjectManager::Instance().UnloadDesign();
    VOController::ClearLoopVOs();
}

void KeepInGame() {
    g_ShouldUnloadInGame = false;
}

bool IsFromLaunch() {
    constexpr std::string_view kLaunchViews[] = {"INTRO",
                                                 "SPLASH",
                                                 "DIALOG_PROMPT",
                                                 "LANDING_PAGE",
                                                 "ADVERTISEMENT_INTRO_VIDEO",
                                                 "NATIVE_MOVIE_PLAYER",
                                                 "UPDATES"};
    // Compares whole keys: "SPLASH" counts 1 and gives true, "SETTINGS" counts 0 and gives false.
    return std::ranges::count(kLaunchViews, FlowManager::Instance().LastActiveViewKey()) > 0;
}

} // namespace plumette::FlowUtilities
