#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/motion/Tween.h"
#include "framework/core/DistinctEvent.h"
#include "framework/core/Observer.h"
#include "game/nails/FeedbackData.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class Challenge;
class HandController;
class MatchThisNailAnchor;
class Nail;
class NineSliceScaler;
class ParticleSystem;
class PreviewDigit;
class ProgressFeedbackIcon;
class Renderer;
class Texture;
class UIButton;
class VeltoSprite;
class WorldSpaceMask;

/// The framed picture of the club design being matched: the whole hand with a heart for each finished finger,
/// or the one nail being worked on. A tap grows it. It hears of every change to a nail as a FeedbackData.
class PreviewWindow : public SubjectObserver {
public:
    enum class eWindowMode { NONE, HAND, FINGER };
    enum class eWindowState { TRANSITION_TOMIN, IDLE_MIN, TRANSITION_TOMAX, IDLE_MAX };

    static void Describe(Fields<PreviewWindow>& fields);

    /// It starts hidden.
    void Initialize(HandController& handController);
    // A hidden window is off the screen, and goes on running.
    void Display() { GetTransform().SetLocalPosition({}); }
    void Hide() { GetTransform().SetLocalPosition({1000, 0, 0}); }

    /// Follows the hand controller's view, and the skin tone.
    void UpdatePreviewWindow();
    void ChangeToHandMode() { SetMode(eWindowMode::HAND); }
    void ChangeToFingerMode() { SetMode(eWindowMode::FINGER); }
    void UpdateSkinTone();
    /// Shows the target nail with only the layers up to this step.
    void ChangeNailMode(eNailViewActivity activity);

    void ResetProgressIconState(eNailViewActivity activity);
    void UpdateFeedbackIcon(const FeedbackData& feedback, bool playVOs);

    // Each answers whether it started to move.
    bool Maximize();
    bool Minimize();
    /// Grows, and shrinks again by itself.
    void StartMaximizeSequence();
    bool WillAutoClose() const { return m_AutoCloseTimer.IsStarted(); }
    bool IsWindowMaximized() const {
        return m_CurrentState == eWindowState::TRANSITION_TOMAX || m_CurrentState == eWindowState::IDLE_MAX;
    }
    bool IsInMinimizeState() const { return !IsWindowMaximized(); }
    bool IsInTransition() const {
        return m_CurrentState == eWindowState::TRANSITION_TOMIN ||
               m_CurrentState == eWindowState::TRANSITION_TOMAX;
    }

    /// Grows, gives the current finger its heart, and shrinks again.
    void AnimateMaximizeAndHearts();
    /// All five hearts, for the finished design. The window takes no more taps.
    void PlayPayoff();
    void AllHeartsActivation(bool active);

    void OnNotify(ISubject& subject, const Value& args) override;

    DistinctEvent<> OnMinimizeCompleted;
    Event<> OnFeedbackIconUpdated;

protected:
    void OnCreate() override;
    void OnFrame() override { m_AutoCloseTimer.Update(); }
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    /// Where the frame and its content are, and how large.
    struct Layout {
        Vec3 framePosition{};
        float frameScale = 1;
        Vec3 contentPosition{};
        Vec3 contentScale{1};
    };

    using NailAnchors = std::vector<Ref<MatchThisNailAnchor>>;

    const NailAnchors& AnchorsOf(const Challenge& challenge) const;
    void ShowExtremityOf(const Challenge& challenge);
    void SetMode(eWindowMode mode);
    void BuildHandNails(const Challenge& challenge);
    void BuildDigit(const Challenge& challenge);
    void ShowTarget(const Challenge& challenge, Nail& nail);

    void OnButtonFired();
    void MoveTo(const Layout& layout, const AudioClipPtr& sound, Callback<> onComplete);
    Vec3 RestingPosition() const;
    void SlideToRest();
    void MinimizeCompleted();
    void DeliverFeedback();

    Routine AnimateHeart();
    void PlayHeartVO() const;
    VeltoSprite& CurrentHeart() const;

    Ref<UIButton> m_MaxMinButton, m_FullScreenButton;
    AudioClipPtr m_MaximizeAudio, m_MinimizeAudio, m_HeartPayoffSFX;
    Ref<VeltoSprite> m_ExtremitySprite;
    Ref<Transform> m_HandSpriteAnchor, m_FootSpriteAnchor;
    Ref<Transform> m_FrameAnchor, m_CenterContentAnchor;
    Ref<NineSliceScaler> m_FrameScaler;
    Ref<Transform> m_FrameMaximizedAnchor, m_ContentMaximizedAnchor;
    /// Where the small window rests in each mode. Beside a nail it makes room for the tray.
    Ref<Transform> m_FrameExtremityViewAnchor, m_FrameDigitViewAnchor;
    // These three are in the order of eFingerType.
    NailAnchors m_HandNailAnchors, m_FootNailAnchors;
    std::vector<Ref<VeltoSprite>> m_ProgressSprites;
    Ref<ProgressFeedbackIcon> m_ProgressFeedbackIcon;
    Ref<ParticleSystem> m_PayoffParticleSystem;
    std::vector<Ref<WorldSpaceMask>> m_WorldSpaceMasks;
    Ref<Transform> m_WorldSpaceMaskAnchor;
    std::shared_ptr<Texture> m_WorldSpaceMaskTexture;
    Ref<Renderer> m_Gradient;
    Ref<Transform> m_BottomAnchor, m_TopAnchor, m_LeftAnchor, m_RightAnchor;
    Ref<SceneObject> m_ExtremityViewParent, m_DigitViewParent;

    Ref<HandController> m_HandController;
    eWindowState m_CurrentState = eWindowState::IDLE_MIN;
    eWindowMode m_CurrentMode = eWindowMode::NONE;
    Layout m_Minimized;
    Tween m_TransitionSequence;
    Timer m_AutoCloseTimer;
    std::vector<Ref<Nail>> m_HandNails;
    Ref<PreviewDigit> m_Digit;
    bool m_IsAnimatingHeart = false;
    /// The latest change. It waits for the end of the frame, or for as long as the window is large.
    std::optional<FeedbackData> m_FeedbackArgs;
    /// A notification has come since the last frame.
    bool m_FeedbackPending = false;
    /// One came while the window was large, and waits for it to be small again.
    bool m_UpdateFeedbackIconOnMinimize = false;
};

} // namespace plumette
