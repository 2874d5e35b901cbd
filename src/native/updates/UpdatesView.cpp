#include "native/updates/UpdatesView.h"
#include "framework/flow/FlowManager.h"

#include "base/Format.h"
#include "content/localisation/ILocalizationService.h"
#include "native/updates/AppUpdater.h"
#include "platform/AppInfo.h"
#include "ui/dialogs/DialogBuilder.h"

namespace plumette {

// The product's name as the store lists it in the player's language.
std::string UpdatesLocalization::GetLocalizedString(std::string_view key) {
    const auto service = CoreServices::Get<ILocalizationService>();
    if (!service)
        return std::string(key);
    return FormatText(service->GetText(key, key), service->GetText("APP_TITLE", AppInfo::kProductName));
}

void UpdatesView::OnViewOpened() {
    View::OnViewOpened();
    AppUpdater& updater = AppUpdater::Instance();
    if (updater.IsUpdateAvailable())
        ShowPrompt({&updater, &AppUpdater::RequestUpdate}, updater.IsUpdateRequired());
    else
        DialogBuilder::CloseDialog();
}

void UpdatesView::ShowPrompt(Callback<> onConfirmed, bool isRequired) {
    using UpdatesLocalization::GetLocalizedString;

    DialogBuilder dialog;
    dialog.ConfirmButtonText = GetLocalizedString("UPDATE_PROMPT_ACCEPT_BUTTON");
    dialog.Confirmed.Add(std::move(onConfirmed));
    if (isRequired) {
        dialog.TitleText = GetLocalizedString("UPDATE_REQUIRED_TITLE");
        dialog.MessageText = GetLocalizedString("UPDATE_REQUIRED_MESSAGE");
        dialog.IsCloseButtonActive = false;
        dialog.IsBackgroundButtonEnabled = false;
        // Nor may the back key close it.
        FlowManager::Instance().SetOnBackButtonPressed({this, [] {}});
    } else {
        dialog.TitleText = GetLocalizedString("UPDATE_RECOMMENDED_TITLE");
        dialog.MessageText = GetLocalizedString("UPDATE_RECOMMENDED_MESSAGE");
        dialog.CancelButtonText = GetLocalizedString("UPDATE_PROMPT_DEFER_BUTTON");
        // The first closes the prompt, and the second this view.
        dialog.Cancelled.Add(&DialogBuilder::CloseDialog);
        dialog.Closed.Add(&DialogBuilder::CloseDialog);
    }
    dialog.ShowDialog();
}

} // namespace plumette
