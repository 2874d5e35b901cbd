/*
 * Checks each frame whether the flow manager is free, and then blackens the camera background and
 * triggers the configured action.
 */
#include "game/scene/PostSplashVideoScreen.h"

#include "framework/flow/FlowManager.h"
#include "game/scene/cameras/CameraComponents.h"

namespace plumette {

void PostSplashVideoScreen::Describe(Fields<PostSplashVideoScreen>& fields) {
    fields.Inherit<View>();
    fields.Add("m_ActionToTrigger", &PostSplashVideoScreen::m_ActionToTrigger);
}

void PostSplashVideoScreen::OnFrame() {
    if (FlowManager::Instance().IsBusy())
        return;
    BackgroundColorCameraManager::ChangeCameraColor(Color::Black());
    // Without a configured action the screen only turns black and the flow stays put.
    if (!m_ActionToTrigger.empty())
        FlowManager::Instance().TriggerAction(m_ActionToTrigger);
}

} // namespace plumette
