#pragma once

#include "engine/motion/Tween.h"
#include "game/GameEnums.h"
#include "game/hands/views/InactivityView.h"

namespace plumette {

class Collider;
class PulseAlpha;
class PulseObject;
class UIButton;
class UISlider;

/// Lays the finished nails onto the photo. On a new photo it leads the child from nail to nail, to drag, turn
/// and size each; then, as on a known photo, it shows them all, and any can be tapped to adjust it again.
class PlaceNailsView : public InactivityView {
public:
    static void Describe(Fields<PlaceNailsView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OpenView(const ValueTable& parameters) override;
    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnLateFrame() override;
    void OnViewClosed() override;
    void InactivityBehaviour(InactivityTimerName timerName) override;

private:
    void StartFirstPass();
    void StartReview();
    void ZoomOnHand();
    void ZoomOnNail(float duration);
    void ShowControls(bool forReview);
    void ActivateNail(bool active);
    void HintAtNail(bool atNail);
    void PositionGlowHintAtNail();
    void OnSliderChanged(float scale);
    void OnInteraction();
    void EditNail(eFingerType finger);
    void NextNail();
    void Finish();
    void PlayIdleVO();

    Ref<UIButton> m_BackButton, m_NextNailButton, m_NextSceneButton, m_ResetButton, m_NailHintCollider;
    /// In finger order.
    std::vector<Ref<UIButton>> m_NailButtons;
    Ref<UISlider> m_NailWidthSlider;
    Ref<PulseAlpha> m_NailGlowHint;
    Ref<PulseObject> m_NextButtonPulseHint;

    /// Switched off while the nails are placed.
    std::vector<Ref<Collider>> m_CanvasColliders;
    bool m_IsFullHandView = true;
    bool m_IsFirstPassDone = false;
    /// The slider's first notification while a nail is zoomed has been taken in.
    bool m_IsSliderInitialized = false;
    Timer m_VOTimer{12};
    Tween m_VOSequence;
    /// Seconds between the two instructions; longer once they have been heard.
    float m_SequenceVODelay = 1;
};

} // namespace plumette
