#pragma once

#include "framework/flow/View.h"

namespace plumette {

/// The prompt's texts. A title, and the recommending message, put the product's name in place of "{0}".
namespace UpdatesLocalization {

/// The key itself when it has no text.
std::string GetLocalizedString(std::string_view key);

std::string UpdatePromptAcceptButton();
std::string UpdatePromptDeferButton();
std::string UpdateRecommendedMessage();
std::string UpdateRecommendedTitle();
std::string UpdateRequiredMessage();
std::string UpdateRequiredTitle();

} // namespace UpdatesLocalization

/// A stop on the way from the splash screen: it closes at once, unless there is an update to tell of.
class UpdatesView : public View {
public:
    /// Confirming leaves the prompt on screen. A required update offers no way on.
    void ShowPrompt(Callback<> onConfirmed, bool isRequired);
    /// Nothing without a flow.
    static void TriggerFlowAction(std::string_view action, ValueTable parameters = {});
    static void TriggerCloseFlowAction();

protected:
    void OnViewOpened() override;
};

} // namespace plumette
