/*
 * Holds a list of callbacks and runs them once the player has confirmed a prompt.
 */
#include "parents/settings/ResetHandler.h"

#include "ui/dialogs/DialogBuilder.h"

namespace plumette {

SettingsFunctionHandler::SettingsFunctionHandler(std::initializer_list<Callback<>> actions) {
    for (const Callback<>& action : actions)
        Actions.Add(action);
}

void ResetHandler::ShowConfirmationPrompt() const {
    DialogBuilder dialog;
    dialog.IsLocalized = true;
    dialog.MessageText = "RESET_ALL_CONFIRM_MSG";
    dialog.CancelButtonText = "CANCEL_BUTTON_MSG";
    dialog.ConfirmButtonText = "CONFIRM_BUTTON_MSG";
    dialog.Cancelled.Add(&DialogBuilder::CloseDialog);
    dialog.Confirmed.Add(&DialogBuilder::CloseDialog);
    // Captures a copy of the handler, so the actions can still run if this object is gone by the
    // time the player answers.
    dialog.Confirmed.Add([handler = *this] { handler.InvokeActions(); });
    dialog.ShowDialog();
}

} // namespace plumette
