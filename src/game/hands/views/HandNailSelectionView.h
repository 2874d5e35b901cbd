#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/motion/Tween.h"
#include "game/hands/views/HandView.h"

namespace plumette {

class DraggableItem;
class DraggableNailItem;
class HomeButton;
class ParticleSystem;
class SkinColorChangeButton;
class UIButton;
class VeltoAnimator;
class ZQHeartAnimator;
class ZQVHint;
struct CircleTransitionParameters;

/// The screen at the centre of every design: the child picks a nail, drags one onto another to copy it,
/// changes skin, shape and background, and at last celebrates. It is loaded anew on each return from a nail.
///
/// Hints, spoken lines and the first club design are in HandNailSelectionGuidance.cpp, and the celebration in
/// HandNailSelectionCelebration.cpp.
class HandNailSelectionView : public HandView {
public:
    static void Describe(Fields<HandNailSelectionView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OpenView(const ValueTable& parameters) override;
    void CloseView(const ValueTable& parameters) override;

protected:
    void OnStart() override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnFocusLost() override;
    void OnViewClosed() override;
    void InactivityBehaviour(InactivityTimerName timerName) override;
    void StartPayoff() override;

private:
    bool GoesStraightToPopup() const;
    Routine PrepareModel();
    void LoadModel();
    void LoadBackground();
    void LogDesignStart();
    void PlaceNailItems();
    void ShowPanels(bool show);
    void DisplayPreviewWindow();
    void QuitChallenge();
    void OnHomeTapped() { m_IsAskedByBackKey = false; }
    void OnLeaveConfirmed();
    void OnLeaveWithdrawn();

    void ItemTapped(DraggableItem& item);
    void OnItemDragStart(DraggableNailItem& item);
    /// Shows the nail's design as it stands once the frame's painting is done.
    Routine CopyNailEndOfFrame(Ref<DraggableNailItem> item);
    void ItemDropped(DraggableItem& item);
    DraggableNailItem& DropTarget(DraggableNailItem& dropped) const;

    void UpdateSkinTone();
    void UpdateNailShape();
    void UpdateBackground();

    void PrepareOnboarding();
    void OpenViewVOHandling();
    void PlayNailIdleVO();
    void PlayPreviewWindowVO();
    void OpenPreviewWindow();
    void PlayFingerHints();
    void StartFTUX();
    void SecondPartFtux();
    void SkinToneFtux();
    void ActivateLittleFinger();
    void LiftSpotlight();
    void PlayFTUXInactivityVO();
    CircleTransitionParameters GetCircleHintParameters(float fadeTime, bool keepCurrent, float radius) const;

    void MatchThisPayoff();
    void GeneralPayoff();
    void SkipToPopup();
    void PlayGodRays();
    void PlayPayoffParticles();
    void LetButtonFinalize();

    /// From the little finger to the thumb, as the models show them.
    std::vector<Ref<DraggableNailItem>> m_NailItems;
    Ref<UIButton> m_BackgroundButton, m_NailShapeButton;
    Ref<SkinColorChangeButton> m_SkinToneButton;
    Ref<UIPanel> m_HomeButtonPanel, m_SkinTonePanel, m_MultiButtonPanel;
    Ref<HomeButton> m_HomeButton;
    Ref<SceneObject> m_GlowHintContainer;
    std::vector<Ref<VeltoAnimator>> m_NailHints;
    Ref<ZQVHint> m_FTUXTapHint;
    AudioClipPtr m_PayoffSparklesSFX;
    Ref<ZQHeartAnimator> m_PlumetteAnimation;
    Ref<Transform> m_GodRays;
    std::vector<Ref<ParticleSystem>> m_PayoffParticleSystems;
    /// Seconds between finger hints, once the first has played.
    float m_NailPulseHintTimer = 5;

    Tween m_PayoffSequence;
    bool m_PlayIdleVO = true;
    /// The question that is out came from the back key.
    bool m_IsAskedByBackKey = false;
};

} // namespace plumette
