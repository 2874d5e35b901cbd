// The celebration on the hand view, between the last nail and the choice of model or photo.
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/payoff/FinalizeButton.h"
#include "game/hands/payoff/PayoffPuppets.h"
#include "game/hands/views/HandNailSelectionView.h"
#include "game/menu/progression/FtuxService.h"
#include "media/audio/AudioManager.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {
namespace {

// The time from GeneralPayoff until the finalize button activates by itself; a tap can do it
// sooner.
constexpr float kCelebrationSeconds = 3;

} // namespace

// Clears the screen and picks the celebration. With a preview window MatchThisPayoff runs first
// and itself ends in GeneralPayoff; without one GeneralPayoff runs at once. A view opened for the
// popup does neither, as SkipToPopup plays its own effects.
void HandNailSelectionView::StartPayoff() {
    if (GoesStraightToPopup())
        return;
    TouchManager::Instance().CancelAllTouches();
    VeltoNetworkHubButtonManager::Instance().RemoveVeltoNetworkHubButton(true);
    for (const auto& panel : m_UIPanels)
        panel->Hide();
    m_GlowHintContainer->SetActive(false);
    // The idle timer checks this flag, so no prompt to tap a nail interrupts the celebration.
    m_PlayIdleVO = false;
    PersistantObjectManager::Instance().GetPreviewWindow() ? MatchThisPayoff() : GeneralPayoff();
}

void HandNailSelectionView::MatchThisPayoff() {
    PersistantObjectManager::Instance().GetPreviewWindow()->PlayPayoff();
    AudioManager::Instance().PlayAllStepsPayoffMusic();
    m_PlumetteAnimation->PlayIn();
    // The onboarding moves on from the step that it was at when the celebration began.
    const bool isFirstDailyMani = PlumetteServices::Require<FtuxService>().CurrentMainFtuxStep() ==
                                  eFtuxStepsType::FIRST_DAILY_MANI_INTRO;
    // The rays come at 1.75 seconds and GeneralPayoff at 2.75; its own 3 seconds then bring the
    // finalize button's activation to 5.75. The sequence is kept in the member so that CloseView
    // can stop it halfway.
    m_PayoffSequence = Tweens::Sequence(this)
                           .AppendInterval(1.75f)
                           .AppendCallback({this, &HandNailSelectionView::PlayGodRays})
                           .AppendInterval(1)
                           .AppendCallback([this, isFirstDailyMani] {
                               AudioManager::Instance().PlayInGameMusic();
                               m_PlumetteAnimation->PlayOut();
                               GeneralPayoff();
                               if (isFirstDailyMani)
                                   PlumetteServices::Require<FtuxService>().MoveToNextStep();
                           });
}

void HandNailSelectionView::GeneralPayoff() {
    const auto& design = PersistantObjectManager::Instance();
    if (const auto window = design.GetPreviewWindow())
        window->Hide();
    PlayPayoffParticles();
    AudioManager::Instance().PlaySFX(m_PayoffSparklesSFX);
    // MatchThisPayoff starts the rays a second before it calls this, so a club design does not
    // start them again here.
    if (!design.IsClubDesign()) {
        PlayGodRays();
        m_FinalizeButton->Hide();
    }
    // Takes the place of the sequence whose last callback may be running this method. CloseView
    // then kills the pending activation instead, and a view that has been left does not finalize.
    m_PayoffSequence =
        Tweens::Delayed(this, kCelebrationSeconds, {m_FinalizeButton, &FinalizeButton::Activate});
    LetButtonFinalize();
}

// The short way for a view opened with the popup parameter: the effects start, and the popup is
// requested in the same call with the view's own parameters passed on.
void HandNailSelectionView::SkipToPopup() {
    PlayGodRays();
    PlayPayoffParticles();
    LetButtonFinalize();
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_PAYOFF, m_Parameters);
}

void HandNailSelectionView::LetButtonFinalize() {
    // Whatever this view had attached to the button goes first, so that a tap from now on leads to
    // Activate alone as far as this view is concerned.
    m_FinalizeButton->ButtonFiredResponse.RemoveAll(this);
    m_FinalizeButton->ButtonFiredResponse.AddOnce(m_FinalizeButton, &FinalizeButton::Activate);
}

void HandNailSelectionView::PlayGodRays() {
    m_GodRays->Object().SetActive(true);
    Tweens::Scale(*m_GodRays, 1.25f, 0.5f).SetEase(Ease::InOutQuad);
}

void HandNailSelectionView::PlayPayoffParticles() {
    for (const auto& particles : m_PayoffParticleSystems)
        particles->Play();
}

} // namespace plumette
