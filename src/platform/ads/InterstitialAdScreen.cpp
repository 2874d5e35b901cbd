/*
 * Runs the interstitial's screen while it is up. Each frame it advances the close delay, puts the
 * corner items in place and, unless a system dialog is open, claims modal input. The back key or a
 * touch is then turned into MediationSdk::Close or Click, and the SDK's Close destroys the screen.
 */
#include "platform/ads/InterstitialAdScreen.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "platform/ads/MediationSdk.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/desktop/SystemDialogView.h"

namespace plumette {

void InterstitialAdScreen::Describe(Fields<InterstitialAdScreen>& fields) {
    using Self = InterstitialAdScreen;
    fields.Add("m_Camera", &Self::m_Camera)
        .Add("m_CloseButton", &Self::m_CloseButton)
        .Add("m_Badge", &Self::m_Badge);
    fields.Add("m_Margin", &Self::m_Margin).Add("m_CloseDelaySeconds", &Self::m_CloseDelaySeconds);
}

void InterstitialAdScreen::OnStart() {
    PlaceCorners();
    m_CloseButton->Object().SetActive(m_CloseDelaySeconds <= 0);
}

void InterstitialAdScreen::OnFrame() {
    m_SecondsShown += Time::UnscaledDelta();
    PlaceCorners();
    if (!m_CloseButton->Object().IsActive() && m_SecondsShown >= m_CloseDelaySeconds)
        m_CloseButton->Object().SetActive(true);
    // An open dialog keeps the input, so neither the back key nor a touch reaches the
    // advertisement beneath it.
    if (SystemDialogs::Current())
        return;
    Input::SetModal(true);
    if (Input::ModalKeyReleased(Key::Back) && m_CloseButton->Object().IsActive())
        MediationSdk::Close();
    else
        FollowFinger();
}

void InterstitialAdScreen::OnDisable() {
    // Gives input back to the game, unless a dialog still needs it.
    Input::SetModal(SystemDialogs::Current() != nullptr);
}

void InterstitialAdScreen::PlaceCorners() {
    // Positions count from the middle of the view: a 10 by 6 view with a margin of 0.5 puts the
    // close control at 4.5, 2.5 and the badge at -4.5, 2.5.
    const Vec2 half = m_Camera->ViewSize() / 2.0f;
    m_CloseButton->GetTransform().SetLocalPosition(Vec3(half.x - m_Margin, half.y - m_Margin, -2));
    m_Badge->SetLocalPosition(Vec3(-half.x + m_Margin, half.y - m_Margin, -1));
}

void InterstitialAdScreen::FollowFinger() {
    if (Input::ModalTouches().empty())
        return;
    const Touch touch = Input::ModalTouches().front();
    const bool onClose = m_CloseButton->IsActiveAndEnabled() &&
                         m_CloseButton->Contains(m_Camera->ScreenToWorldPoint(touch.position));
    // Where the touch began decides its meaning. One that began on the control closes only if it
    // also ends there, and one that began elsewhere is a click wherever it ends.
    if (touch.phase == TouchPhase::Began)
        m_IsCloseHeld = onClose;
    if (m_IsCloseHeld)
        m_CloseButton->SetPressed(onClose && !touch.IsOver());
    if (touch.phase != TouchPhase::Ended)
        return;
    if (m_IsCloseHeld && onClose)
        MediationSdk::Close();
    else if (!m_IsCloseHeld)
        MediationSdk::Click();
    m_IsCloseHeld = false;
}

} // namespace plumette
