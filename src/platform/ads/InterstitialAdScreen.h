#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class Camera;
class SystemDialogButton;

/// The desktop's interstitial: one full-screen picture, over the game and under the system's dialogs, with a
/// close control in the top corner. It takes all input while it shows; a tap on the picture is a click.
class InterstitialAdScreen : public Component {
public:
    static void Describe(Fields<InterstitialAdScreen>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void PlaceCorners();
    void FollowFinger();

    Ref<Camera> m_Camera;
    Ref<SystemDialogButton> m_CloseButton;
    /// Says "Ad" in the opposite corner.
    Ref<Transform> m_Badge;
    /// From the close control's middle to the screen's top and side.
    float m_Margin = 0;
    /// The control appears after this, as on the phone.
    float m_CloseDelaySeconds = 0;

    float m_SecondsShown = 0;
    bool m_IsCloseHeld = false;
};

} // namespace plumette
