/*
 * Keeps the switch between throwing and logging in the preferences; a missing entry counts as on.
 */
#include "content/assets/AssetExceptions.h"

#include "platform/storage/Preferences.h"

namespace plumette::AssetExceptions {

bool IsThrowEnabled() {
    return Preferences::GetInt(kIsThrowEnabledKey, 1) == 1;
}

void SetIsThrowEnabled(bool enabled) {
    Preferences::SetInt(kIsThrowEnabledKey, enabled ? 1 : 0);
}

} // namespace plumette::AssetExceptions
