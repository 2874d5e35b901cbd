#include "game/nails/FeedbackData.h"

#include "framework/core/Observer.h"
#include "game/hands/PersistantObjectManager.h"

namespace plumette {

bool RegisterPreviewWindow(ISubject& /*subject*/) {
    // TODO(club): register PersistantObjectManager::Instance().GetPreviewWindow(), when there is one.
    return false;
}

} // namespace plumette
