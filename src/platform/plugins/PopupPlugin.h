#pragma once

#include <string>

/// The alert dialog and the busy sign.
namespace plumette::PopupPlugin {

/// Sends `receiver` "OnNativePopupCancel" with "0", also when the popup is dismissed, or
/// "OnNativePopupOtherButton" with the button's number, counted from 1.
void ShowPopup(std::string title, std::string message, std::string cancelButtonTitle,
               std::string_view otherButtonTitles, std::string_view separator, std::string receiver,
               bool cancellable);

void ShowSpinner(bool show);

} // namespace plumette::PopupPlugin
