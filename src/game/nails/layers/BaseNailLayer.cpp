/*
 * Asks to register on each call and passes the window's answer on.
 */
#include "game/nails/layers/BaseNailLayer.h"

#include "game/nails/FeedbackData.h"

namespace plumette {

bool BaseNailLayer::CheckRegisteredObserver() {
    return RegisterPreviewWindow(*this);
}

} // namespace plumette
