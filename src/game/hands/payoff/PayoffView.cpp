/*
 * Runs the closing photo shoot of a design. A timer starts each flash, the flash reports when it
 * covers the screen, and under that cover the hand moves to its next pose while m_FlashCounter
 * goes up. Meanwhile a routine saves the design, and its failure callback sets a flag that the end
 * of the sequence reads. Leave then picks the next screen, and the reward path unloads the design
 * once its background has faded in, before going to the main menu.
 */
#include "game/hands/payoff/PayoffView.h"

#include "data/saving/SaveManager.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Services.h"
#include "framework/pause/PauseManager.h"
#include "framework/transitions/SceneTransitionManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/ChallengeObject.h"
#include "game/hands/model/BaseHand.h"
#include "game/hands/model/DesignTelemetry.h"
#include "game/hands/model/HandController.h"
#include "game/hands/payoff/PayoffPuppets.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/Nail.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/polish/NailCanvas.h"
#include "game/scene/effects/PayoffFlash.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/widgets/masks/WorldSpaceMask.h"

#include <numeric>

namespace plumette {
namespace {

// These count the close-ups, each under its own flash. One more flash follows for the whole hand,
// so a manicure has six and a pedicure four.
constexpr int kHandFlashes = 5, kFootFlashes = 3;
constexpr std::array kRandomZoom{2.3f, 2.4f, 2.5f, 2.6f, 2.7f};
constexpr std::array kHandRotations{0.f, 45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f};
// This must keep the same length as the hand's list: RandomZoomAndRotateOnFinger binds one
// reference to either, which needs both arrays to have the same type.
constexpr std::array kFootRotations{0.f, 30.f, 75.f, 120.f, 165.f, 210.f, 255.f, 300.f};

// In seconds.
constexpr float kFlashDelayTime = 0.1f;
constexpr float kNextNailDelayTime = 0.5f;
constexpr float kFullHandDelayTime = 3;
constexpr float kGiftPuppetDelay = 0.35f;
constexpr float kRewardFadeTime = 0.5f;

/// The album's text for a picture that there is no room for.
constexpr const char* kDesignLostKey = "NoMemory_PopUp";

PersistantObjectManager& Design() {
    return PersistantObjectManager::Instance();
}

ProgressionService& Progression() {
    return PlumetteServices::Require<ProgressionService>();
}

void HideScreen(Callback<> onHidden) {
    SceneTransitionManager::Instance().HideScreenCutout({}, std::move(onHidden), 1,
                                                        SceneTransitionManager::eColor::White);
}

} // namespace

int PayoffView::Bag::Draw(int count) {
    // The count matters only when the bag is empty, so a bag should be given the same count each
    // time. With five zooms, five draws give each index once; the sixth refills the bag and may
    // repeat the fifth.
    if (m_Left.empty()) {
        m_Left.resize(count);
        std::iota(m_Left.begin(), m_Left.end(), 0);
        Random::Shuffle(m_Left);
    }
    const int drawn = m_Left.back();
    m_Left.pop_back();
    return drawn;
}

void PayoffView::Describe(Fields<PayoffView>& fields) {
    fields.Inherit<View>();
    fields.Add("m_Flash", &PayoffView::m_Flash).Add("m_ConfettiSystem", &PayoffView::m_ConfettiSystem);
    fields.Add("m_PayoffBackground", &PayoffView::m_PayoffBackground)
        .Add("m_PayoffDirector", &PayoffView::m_PayoffDirector)
        .Add("m_PayoffParticles", &PayoffView::m_PayoffParticles)
        .Add("m_PayoffAnimator", &PayoffView::m_PayoffAnimator);
    fields.Add("m_PayoffJingle", &PayoffView::m_PayoffJingle)
        .Add("m_ManiPayoffSFX", &PayoffView::m_ManiPayoffSFX)
        .Add("m_PediPayoffSFX", &PayoffView::m_PediPayoffSFX);
}

void PayoffView::OnStart() {
    View::OnStart();
    ChallengeManager::Instance().CompleteChallenge();
    Design().LoadBackground();
    Design().LoadControllers();
    auto& hand = HandController::Current();
    hand.ShowHand(true);
    hand.OnTransitionStarted();
    hand.CenterHand();
    AudioManager::Instance().PlayMusic(m_PayoffJingle, true, 1, true);
}

void PayoffView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    m_NumberOfFlashes = Design().IsManicure() ? kHandFlashes : kFootFlashes;
    m_IsDesignLost = false;
    if (Design().ExtrimityVisualType() == eExtremityVisualType::MODEL)
        Design().ShowPreviewWindow(false);
    else
        Design().UnloadGameUI(true);
    // The routine puts its work off to the end of the frame, so the set-up below is done first.
    StartRoutine(SaveNails());
    for (const auto& mask :
         HandController::Current().GetComponentsInChildren<WorldSpaceMask>(Search::IncludeInactive))
        mask->EnableForLowEndDevice();

    m_Flash->RegisterObserver(this);
    m_FlashTimer.m_OnDone.Add(this, &PayoffView::OnFlashDelayDone);
    // For a manicure the flashes start at about 0.1, 0.6, 1.1, 1.6, 2.1 and 2.6 seconds, and the
    // last wait of 3 ends the sequence at about 5.6.
    m_FlashTimer.Start(kFlashDelayTime);
    PlayCompletionLine();
    // Started here whichever way the design ends, so that the gift has the length of the photo
    // shoot to load.
    m_PayoffAnimator->Initialize();
}

void PayoffView::PlayCompletionLine() {
    const auto& ftux = PlumetteServices::Require<FtuxService>();
    if (Design().IsClubDesign()) {
        if (ftux.CurrentFtuxStep() == eFtuxStepsType::REWARD_PAYOFF)
            VOController::Play(VoiceOverData::FTUX_CLUBDESIGNPAYOFF);
        return;
    }
    Progression().FreestyleCompleted();
    // FreestyleCompleted has run by now, so the choice sees whatever it changed. Leave asks the
    // same question to choose between the album and the main menu.
    VOController::Play(Progression().CanDisplayAlbum()
                           ? VoiceOverData::DesignFlow_FreeStyle_HandPayoffAll_RANDOM
                           : VoiceOverData::DesignFlow_FreeStyle_HandPayoff_NoAlbum);
    if (!ftux.IsFreestyleFtuxCompleted())
        FtuxTelemetryEvent("FTUXCompleteFreestyle").LogEvent();
}

Routine PayoffView::SaveNails() {
    co_await EndOfFrame{};
    auto& hand = HandController::Current();
    std::vector<ChallengeNail> nails;
    GalleryService::NailTextures polish;
    for (const auto& [finger, nail] : hand.NailInstance()) {
        nails.push_back(ChallengeManager::BuildNailObject(finger, *nail));
        // Read back as they are written, rather than copied once to be copied again.
        polish[finger] = nail->NailGlitterLayer()->GetCanvas()->DrawnTexture();
    }
    ChallengeObject record;
    record.Initialize(Challenge::TEMP_CHALLENGE_NAME, Design().ExtrimityType(),
                      hand.GetHandData()->ShapeIndex, Design().BackgroundIndex(), nails);
    const auto& saves = SaveManager::Instance();
    // Only the fact of a failure is kept. FlashSequenceComplete reads the flag after FinishSaving,
    // so a failure reported up to then still counts.
    PlumetteServices::Require<GalleryService>().SaveNail(
        record.ToJson(), Design().ExtrimityVisualType(), Design().ExtrimityType(), saves.SkinToneIndex(),
        saves.BackgroundMaterialIndex(), *Design().HandPicture(), polish, DesignTelemetry::GameModeName(),
        {this, [this](const std::exception&) { m_IsDesignLost = true; }});
}

void PayoffView::OnFrame() {
    // The timer moves only through this call, so a pause holds the sequence and the wait goes on
    // where it stopped.
    if (!PauseManager::Instance().IsPaused())
        m_FlashTimer.Update();
}

void PayoffView::OnFlashDelayDone() {
    // The count goes up when a flash covers the screen, so it is still zero as the first one
    // starts, and the sound plays with that one.
    if (m_FlashCounter == 0)
        AudioManager::Instance().PlaySFX(Design().IsManicure() ? m_ManiPayoffSFX : m_PediPayoffSFX);
    m_Flash->Object().SetActive(true);
    m_Flash->Restart();
    if (m_FlashCounter < m_NumberOfFlashes)
        return m_FlashTimer.Start(kNextNailDelayTime);
    // The flash just started reveals the whole hand, and the sequence ends this long after it.
    m_FlashTimer.m_OnDone.RemoveAll(this);
    // The swap ends the loop: with OnFlashDelayDone still attached, the timer would start another
    // flash after these three seconds.
    m_FlashTimer.m_OnDone.Add(this, &PayoffView::FlashSequenceComplete);
    m_FlashTimer.Start(kFullHandDelayTime);
}

void PayoffView::OnNotify(ISubject& subject, const Value& /*args*/) {
    // The flash reports the moment when it hides the whole screen.
    if (&subject != m_Flash.Get() || m_FlashCounter > m_NumberOfFlashes)
        return;
    // The count is compared before it goes up. In a manicure the first five reports see 0 to 4 and
    // pose a close-up; the sixth sees 5, centres the hand and leaves 6, so the test above drops
    // later reports.
    if (m_FlashCounter++ < m_NumberOfFlashes)
        return RandomZoomAndRotateOnFinger();
    HandController::Current().CenterHand();
    m_ConfettiSystem->Play();
}

void PayoffView::RandomZoomAndRotateOnFinger() {
    const auto& rotations = Design().IsManicure() ? kHandRotations : kFootRotations;
    const auto finger = static_cast<eFingerType>(m_Fingers.Draw(NailActivityUtilities::kNumberOfFingers));
    auto& hand = HandController::Current();
    hand.ZoomOnHand(0, {}, {}, false, false);
    hand.ZoomOnFinger(0, kRandomZoom[m_Zooms.Draw(kRandomZoom.size())], finger, {}, {}, false, false);
    hand.HandInstance()->GetTransform().RotateAround({}, rotations[m_Rotations.Draw(rotations.size())]);
}

void PayoffView::FlashSequenceComplete() {
    HandController::Current().OnTransitionEnded();
    // A design that could not be kept is not left as if it were: the child hears why before going on.
    PlumetteServices::Require<GalleryService>().FinishSaving();
    if (m_IsDesignLost) {
        DialogBuilder dialog;
        dialog.IsLocalized = true;
        dialog.MessageText = kDesignLostKey;
        dialog.ConfirmButtonText = "CONFIRM_BUTTON_MSG";
        // Confirming only closes the dialog; the Closed handler below does the leaving, so it is
        // not done twice.
        dialog.Confirmed.Add(&DialogBuilder::CloseDialog);
        // However it is closed, the back key too.
        dialog.Closed.Add(this, &PayoffView::Leave);
        return dialog.ShowDialog();
    }
    Leave();
}

void PayoffView::Leave() {
    // A freestyle design goes on to the album or the menu. A club design shows the gift while the
    // progression is in its payoff, and otherwise leaves the challenge.
    if (!Design().IsClubDesign())
        Progression().CanDisplayAlbum() ? HideScreen(&FlowUtilities::GoToGallery) : HideScreenMainMenu();
    else if (Progression().IsInPayoff())
        StartRewardPayoff();
    else
        ChallengeManager::Instance().ExitChallenge();
}

void PayoffView::StartRewardPayoff() {
    // Clears what is left of the photo shoot, timer and listener included, so that no flash runs
    // into the gift.
    m_Flash->Stop();
    m_FlashTimer.Stop();
    m_FlashTimer.m_OnDone.RemoveAll(this);
    m_PayoffDirector->Object().SetActive(true);
    m_PayoffDirector->Play();
    m_PayoffParticles->Play();
    Tweens::Delayed(this, kGiftPuppetDelay, {m_PayoffAnimator, &ZQPayoffAnimator::PlayIn});
    // The design is unloaded only when the fade is done, since it could still show through a
    // half-faded background.
    Tweens::Fade(m_PayoffBackground->GetMaterial(), 1, kRewardFadeTime)
        .OnComplete({this, &PayoffView::UnloadEverything});
    Tweens::Delayed(this, m_PayoffDirector->Duration(), {this, &PayoffView::HideScreenMainMenu})
        .SetUnscaledTime();
}

void PayoffView::HideScreenMainMenu() {
    HideScreen([] { FlowUtilities::GoToMainMenu(); });
}

void PayoffView::OnViewClosed() {
    View::OnViewClosed();
    if (!PlumetteServices::Require<FtuxService>().IsFtuxCompleted())
        FtuxTelemetryEvent("FTUXReturnToClubDesignMainMenu").LogEvent();
    // After a gift whose fade has finished this is the second run, so each step in it must bear
    // repeating.
    UnloadEverything();
}

void PayoffView::UnloadEverything() {
    FlowUtilities::UnloadInGame();
    if (!PersistantObjectManager::IsInstanceNull())
        Design().UnloadDesign();
}

} // namespace plumette
