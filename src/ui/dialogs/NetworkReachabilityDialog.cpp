/*
 * Asks the device layer whether the internet can be reached and, if it can't, shows a localized
 * notice whose Closed event carries the caller's offline callback.
 */
#include "ui/dialogs/NetworkReachabilityDialog.h"

#include "native/device/VeltoInternetReachability.h"
#include "ui/dialogs/DialogBuilder.h"

namespace plumette::NetworkReachabilityDialog {

bool IsNetworkReachable() {
    return VeltoInternetReachability::Instance().IsInternetReachable();
}

void ShowNetworkUnreachable(Callback<> onClosed) {
    DialogBuilder dialog;
    dialog.IsLocalized = true;
    dialog.TitleText = "NO_INTERNET2_POPUP_MSG";
    dialog.MessageText = "NO_INTERNET2_POPUP_MSG_2";
    dialog.ConfirmButtonText = "CONFIRM_BUTTON_MSG";
    // The button only closes the dialog; onClosed hangs on Closed instead, so it follows the
    // closing and not the press.
    dialog.Confirmed.Add(&DialogBuilder::CloseDialog);
    dialog.Closed.Add(std::move(onClosed));
    dialog.ShowDialog();
}

bool EvaluateConnectivity(Callback<> onNetworkReachable, Callback<> onNetworkUnreachable) {
    const bool isReachable = IsNetworkReachable();
    if (isReachable)
        onNetworkReachable();
    else
        ShowNetworkUnreachable(std::move(onNetworkUnreachable));
    return isReachable;
}

} // namespace plumette::NetworkReachabilityDialog
