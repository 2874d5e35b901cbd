#pragma once

#include "framework/flow/View.h"

namespace plumette {

namespace UpdatesLocalization {

/// The key itself when it has no text. "{0}" in a text is the product's name.
std::string GetLocalizedString(std::string_view key);

} // namespace UpdatesLocalization

/// A stop on the way from the splash screen: it closes at once, unless there is an update to tell of.
class UpdatesView : public View {
public:
    /// Confirming leaves the prompt on screen. A required update offers no way on.
    void ShowPrompt(Callback<> onConfirmed, bool isRequired);

protected:
    void OnViewOpened() override;
};

} // namespace plumette
