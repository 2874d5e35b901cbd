/*
 * Shows the update prompt when the view opens, or closes the view at once when the updater has
 * nothing to offer. A required update gets a dialog without a cancel text, a close button or a way
 * out by the background, while a recommended one can be put off. Putting it off triggers the
 * flow's close action, which moves the player on.
 */
#include "native/updates/UpdatesView.h"
#include "framework/flow/FlowManager.h"

#include "base/Format.h"
#include "content/localisation/ILocalizationService.h"
#include "native/updates/AppUpdater.h"
#include "platform/AppInfo.h"
#include "ui/dialogs/DialogBuilder.h"

namespace plumette {

namespace UpdatesLocalization {
namespace {

std::string WithProductName(std::string_view key) {
    // The localized text is fetched first and then used as the format, so each language can place
    // the name where it needs it.
    return FormatText(GetLocalizedString(key), AppInfo::kProductName);
}

} // namespace

std::string GetLocalizedString(std::string_view key) {
    const auto service = CoreServices::Get<ILocalizationService>();
    // Without a localization service the key itself is shown, which keeps the buttons and messages
    // from being blank.
    return service ? service->GetText(key, key) : std::string(key);
}

std::string UpdatePromptAcceptButton() {
    return GetLocalizedString("UPDATE_PROMPT_ACCEPT_BUTTON");
}
std::string UpdatePromptDeferButton() {
    return GetLocalizedString("UPDATE_PROMPT_DEFER_BUTTON");
}
std::string UpdateRecommendedMessage() {
    return WithProductName("UPDATE_RECOMMENDED_MESSAGE");
}
std::string UpdateRecommendedTitle() {
    return WithProductName("UPDATE_RECOMMENDED_TITLE");
}
std::string UpdateRequiredMessage() {
    // This message is used as it stands: unlike the titles, it would show a "{0}" unreplaced.
    return GetLocalizedString("UPDATE_REQUIRED_MESSAGE");
}
std::string UpdateRequiredTitle() {
    return WithProductName("UPDATE_REQUIRED_TITLE");
}

} // namespace UpdatesLocalization

void UpdatesView::OnViewOpened() {
    View::OnViewOpened();
    AppUpdater& updater = AppUpdater::Instance();
    // Confirming calls the updater directly, and whether the update is required is read now, so a
    // later configuration does not change a prompt already built.
    if (updater.IsUpdateAvailable())
        ShowPrompt({&updater, &AppUpdater::RequestUpdate}, updater.IsUpdateRequired());
    else
        TriggerCloseFlowAction();
}

void UpdatesView::TriggerFlowAction(std::string_view action, ValueTable parameters) {
    // With no flow manager the action is dropped without an error.
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance().TriggerAction(action, std::move(parameters));
}

void UpdatesView::TriggerCloseFlowAction() {
    TriggerFlowAction(FlowManager::FLOW_ACTION_CLOSE);
}

void UpdatesView::ShowPrompt(Callback<> onConfirmed, bool isRequired) {
    namespace Texts = UpdatesLocalization;

    DialogBuilder dialog;
    dialog.ConfirmButtonText = Texts::UpdatePromptAcceptButton();
    dialog.Confirmed.Add(std::move(onConfirmed));
    if (isRequired) {
        dialog.TitleText = Texts::UpdateRequiredTitle();
        dialog.MessageText = Texts::UpdateRequiredMessage();
        dialog.IsCloseButtonActive = false;
        dialog.IsBackgroundButtonEnabled = false;
        // Nor may the back key close it.
        FlowManager::Instance().SetOnBackButtonPressed({this, [] {}});
    } else {
        dialog.TitleText = Texts::UpdateRecommendedTitle();
        dialog.MessageText = Texts::UpdateRecommendedMessage();
        dialog.CancelButtonText = Texts::UpdatePromptDeferButton();
        // The first closes the prompt, and the second this view.
        dialog.Cancelled.Add(&UpdatesView::TriggerCloseFlowAction);
        dialog.Closed.Add(&UpdatesView::TriggerCloseFlowAction);
    }
    dialog.ShowDialog();
}

} // namespace plumette
