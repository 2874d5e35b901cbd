/*
 * Keeps the debug-button switch in Preferences as 1 or 0; with nothing stored, it reads as on.
 */
#include "framework/core/DisplayDebugButtons.h"

#include "platform/storage/Preferences.h"

namespace plumette {

bool DisplayDebugButtons::DisplayDebugButton() {
    return Preferences::GetInt(SAVE_KEY, 1) == 1;
}

void DisplayDebugButtons::SetDisplayDebugButton(bool display) {
    Preferences::SetInt(SAVE_KEY, display ? 1 : 0);
}

} // namespace plumette
