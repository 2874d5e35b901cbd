/*
 * Shows alert dialogs whose answers go out as plugin messages, and a busy sign of which the run
 * remembers the dialog number.
 */
#include "platform/plugins/PopupPlugin.h"

#include "base/Text.h"
#include "platform/PerRun.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/plugins/PluginMessage.h"

namespace plumette::PopupPlugin {
namespace {

struct Spinner {
    int dialog = 0;
};

} // namespace

void ShowPopup(std::string title, std::string message, std::string cancelButtonTitle,
               std::string_view otherButtonTitles, std::string_view separator, std::string receiver,
               bool cancellable) {
    // Empty titles take no number: "Yes||No" split at "|" gives two buttons, numbered 1 and 2.
    std::vector<std::string> buttons = Split(otherButtonTitles, separator, EmptyPieces::Drop);
    // The cancel button has to be first, because the answer below takes index 0 for it.
    buttons.insert(buttons.begin(), std::move(cancelButtonTitle));
    SystemDialogs::Show({
        .title = std::move(title),
        .message = std::move(message),
        .buttons = std::move(buttons),
        .cancellable = cancellable,
        .onAnswer =
            [receiver = std::move(receiver)](int button) {
                const char* method = button == 0 ? "OnNativePopupCancel" : "OnNativePopupOtherButton";
                SendPluginMessage(receiver, method, std::to_string(button));
            },
    });
}

void ShowSpinner(bool show) {
    int& dialog = PerRun<Spinner>().dialog;
    // Withdrawn before a new one is shown, so that showing twice does not leave a spinner whose
    // number is lost. The number is 0 before the first one.
    SystemDialogs::Withdraw(dialog);
    if (show)
        dialog = SystemDialogs::Show(
            {.title = SystemDialogs::Text("SYSTEM_WAIT", "One moment…"), .icon = "Ui/IconClock"});
}

} // namespace plumette::PopupPlugin
