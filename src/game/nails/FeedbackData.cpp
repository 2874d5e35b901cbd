/*
 * Signs the preview window up as an observer of a subject and reports whether there was a window
 * to sign up.
 */
#include "game/nails/FeedbackData.h"

#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/PreviewWindow.h"

namespace plumette {

bool RegisterPreviewWindow(ISubject& subject) {
    const Ref<PreviewWindow> window = PersistantObjectManager::Instance().GetPreviewWindow();
    if (window)
        subject.RegisterObserver(window);
    return window;
}

} // namespace plumette
