/*
 * Runs the camera screen, which is either taking a picture or confirming one, as m_IsConfirming
 * tells. StartOpeningSequence first decides whether a stored picture will do; if so, it hooks up
 * no buttons and OnViewOpened moves on to the placing of the nails. Otherwise StartTaking plays
 * the preview, TakePicture captures from it, and the child either retakes the picture or accepts
 * it. One timer serves both states: OnVOTimerDone picks the voice line by m_IsConfirming, so that
 * flag has to be right before the handler runs.
 */
#include "game/hands/photo/PhotoView.h"

#include "base/Log.h"
#include "data/saving/SaveManager.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/FlowManager.h"
#include "framework/pause/PauseManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/model/DesignTelemetry.h"
#include "game/hands/model/HandController.h"
#include "game/hands/photo/CameraPreview.h"
#include "game/hands/photo/PictureHand.h"
#include "game/nails/Nail.h"
#include "game/scene/effects/Pulses.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"
#include "ui/widgets/UIButton.h"

namespace plumette {
namespace {

// In seconds.
constexpr float kInstructionsDelay = 2;
constexpr float kInstructionsPause = 1;
constexpr float kConfirmationInterval = 12;

// One spoken step in its two wordings; PlayInstruction picks the one that suits the extremity.
struct Instruction {
    std::string_view hand;
    std::string_view foot;
};

// Played in this order. The first and last steps name the same recording twice, as they do for
// hand and foot alike.
constexpr Instruction kInstructions[] = {{VoiceOverData::DesignFlow_TakePicture_Instructions01,
                                          VoiceOverData::DesignFlow_TakePicture_Instructions01},
                                         {VoiceOverData::DesignFlow_TakePicture_Instructions02,
                                          VoiceOverData::DesignFlow_TakePicture_Instructions02_foot},
                                         {VoiceOverData::DesignFlow_TakePicture_Instructions03,
                                          VoiceOverData::DesignFlow_TakePicture_Instructions03_foot},
                                         {VoiceOverData::DesignFlow_TakePicture_Instructions04,
                                          VoiceOverData::DesignFlow_TakePicture_Instructions04}};

eExtremityType Extremity() {
    return PersistantObjectManager::Instance().ExtrimityType();
}

HandData& Data() {
    return *HandController::Current().GetHandData();
}

// Needs the current hand to be a PictureHand, since the result of the cast is used straight away.
PictureHand& Hand() {
    return *HandController::Current().HandInstance().As<PictureHand>();
}

} // namespace

void PhotoView::Describe(Fields<PhotoView>& fields) {
    fields.Inherit<HandView>().Add("m_Preview", &PhotoView::m_Preview);
    fields.Add("m_BackButton", &PhotoView::m_BackButton)
        .Add("m_TakePictureButton", &PhotoView::m_TakePictureButton)
        .Add("m_FlipHandButton", &PhotoView::m_FlipHandButton)
        .Add("m_FriendHandButton", &PhotoView::m_FriendHandButton)
        .Add("m_AcceptPictureButton", &PhotoView::m_AcceptPictureButton)
        .Add("m_RetakePictureButton", &PhotoView::m_RetakePictureButton);
    fields.Add("m_LeftAnchor", &PhotoView::m_LeftAnchor).Add("m_RightAnchor", &PhotoView::m_RightAnchor);
    fields.Add("m_AcceptPictureButtonHint", &PhotoView::m_AcceptPictureButtonHint)
        .Add("m_TakePictureButtonHint", &PhotoView::m_TakePictureButtonHint);
}

void PhotoView::StartOpeningSequence() {
    // A child who comes back from the placing of the nails gets the camera: a stored picture would
    // only send them straight there again.
    if (FromViewKey().find("PLACE_NAILS") == std::string::npos)
        Hand().PictureTaken = PictureHand::LoadSavedPicture(Extremity());
    else
        Hand().PictureTaken = nullptr;
    // Settled before the base class goes on, because LoadHand shows either the picture or the
    // outline by this flag.
    m_UsesSavedPicture = Hand().PictureTaken != nullptr;
    m_ShowPanels = !m_UsesSavedPicture;
    HandView::StartOpeningSequence();
    PersistantObjectManager::Instance().ShowPreviewWindow(false);
    HandController::Current().ShowHand(true);
    if (m_UsesSavedPicture)
        return;

    m_TakePictureButton->ButtonFiredResponse.Add(this, &PhotoView::TakePicture);
    m_FlipHandButton->ButtonFiredResponse.Add(this, &PhotoView::FlipHand);
    // Goes to the hand itself and not through FlipHand, so the buttons stay where they are when
    // only the friend's outline is toggled.
    m_FriendHandButton->ButtonFiredResponse.Add(&Hand(), &PictureHand::FlipHandToFriendHandOutline);
    m_RetakePictureButton->ButtonFiredResponse.Add(this, &PhotoView::RetakePicture);
    m_AcceptPictureButton->ButtonFiredResponse.Add(this, &PhotoView::AcceptPicture);
    m_VOTimer.m_OnDone.Add(this, &PhotoView::OnVOTimerDone);
    StartTaking();
}

void PhotoView::LoadHand() {
    HandView::LoadHand();
    HandController::Current().ShowNails(false);
    Hand().ShowPlayerHandPicture(m_UsesSavedPicture, false);
    // The buttons are laid out for a left hand, so that the free one can reach the shutter.
    if (!Data().IsLeft)
        SwapButtonPositions();
}

void PhotoView::ZoomOnHand() {
    HandController::Current().ZoomOnHand(0, {}, {this, &PhotoView::OnZoomComplete}, false, true);
}

// With a stored picture the screen has nothing to ask, so it leaves as soon as it is open.
void PhotoView::OnViewOpened() {
    HandView::OnViewOpened();
    if (m_UsesSavedPicture)
        FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_PLACE_NAILS);
}

void PhotoView::OnViewClosed() {
    m_VOTimer.Stop();
    VoiceoverManager::Instance().Stop();
    // A pause between two instructions may still be running, and would start the next one after
    // the screen has closed.
    m_VOSequence.Kill();
    HandView::OnViewClosed();
}

void PhotoView::OnFrame() {
    HandView::OnFrame();
    // The timer moves only when updated, so a pause holds the voice prompts back and they go on
    // from the same point afterwards.
    if (!PauseManager::Instance().IsPaused())
        m_VOTimer.Update();
}

void PhotoView::InactivityBehaviour(InactivityTimerName timerName) {
    HandView::InactivityBehaviour(timerName);
    if (timerName == InactivityTimerName::PHOTO_TAKE_PICTURE_BUTTON_PULSE && m_TakePictureButtonHint)
        m_TakePictureButtonHint->StartPulse();
    if (timerName == InactivityTimerName::PHOTO_ACEEPT_PICTURE_BUTTON_PULSE && m_AcceptPictureButtonHint)
        m_AcceptPictureButtonHint->StartPulse();
}

void PhotoView::ShowButtons(bool isConfirming) {
    m_IsConfirming = isConfirming;
    for (const auto& button : {m_TakePictureButton, m_FlipHandButton, m_FriendHandButton, m_BackButton})
        button->Object().SetActive(!isConfirming);
    for (const auto& button : {m_AcceptPictureButton, m_RetakePictureButton})
        button->Object().SetActive(isConfirming);
    // Each state starts with its full waiting time before a hint pulses.
    ResetAllInactivityTimers();
}

// Moves each button to the other anchor and mirrors its place there: a local x of 120 becomes
// -120. It toggles and does not look at the hand, so it must be called exactly once per change of
// side; a second call undoes the first.
void PhotoView::SwapButtonPositions() {
    for (const auto& button : {m_TakePictureButton, m_FlipHandButton, m_FriendHandButton}) {
        SceneObject& object = button->Object();
        object.SetParent(object.Parent() == m_RightAnchor ? m_LeftAnchor : m_RightAnchor, Keep::LocalPose);
        object.GetTransform().SetLocalPosition(object.GetTransform().LocalPosition() * Vec3(-1, 1, 1));
    }
}

void PhotoView::FlipHand() {
    Hand().FlipHand();
    SwapButtonPositions();
}

// The start of every attempt, first or repeated. The old capture is dropped here, so that only a
// picture from this attempt can be accepted.
void PhotoView::StartTaking() {
    m_PictureTaken = nullptr;
    m_Preview->Play();
    ShowButtons(false);
    m_VOTimer.Start(kInstructionsDelay);
}

void PhotoView::TakePicture() {
    if (m_TakePictureButtonHint)
        m_TakePictureButtonHint->StopPulse();
    m_PictureTaken = m_Preview->Capture();
    ShowButtons(true);
    Data().SaveOutline();
    // Called by hand, now that ShowButtons has set the confirming state: the question is heard at
    // once, and the timer that was counting towards the instructions is started anew for its
    // repeat.
    OnVOTimerDone();
    HandController::Current().Telemetry().LogPhotoTaken();
}

void PhotoView::RetakePicture() {
    VoiceoverManager::Instance().Stop();
    StartTaking();
}

void PhotoView::AcceptPicture() {
    // Without a capture there is nothing to save or show, so the child is put back to taking one.
    if (!m_PictureTaken)
        return RetakePicture();
    try {
        PictureHand::SavePicture(Extremity(), *m_PictureTaken, Data().IsFriendHand);
    } catch (const std::exception& error) {
        // This design can still be finished on the picture in memory.
        Log::Error("The photo could not be saved: {}", error.what());
    }
    // The orientation is stored per extremity, so the type is set first. Both must come before
    // ShowPlayerHandPicture, which loads the stored orientation back into the hand data and would
    // otherwise bring back the one of an earlier photo.
    Data().ExtremityType = Extremity();
    Data().SavePhotoOrientation();
    Hand().PictureTaken = m_PictureTaken;
    Hand().ShowPlayerHandPicture(true, false);
    // The old placements belonged to the old picture. With their keys gone,
    // PlaceNailsView::OpenView finds none for the thumb and leads the child through the nails from
    // the start.
    for (const auto& [finger, nail] : HandController::Current().NailInstance())
        SaveManager::Instance().Remove(nail->PlacementKey(Extremity()));
    Data().Save();
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_PLACE_NAILS);
}

// While confirming, this starts the timer again and so repeats the question every 12 seconds. The
// instructions leave the timer alone, so they run through once per attempt.
void PhotoView::OnVOTimerDone() {
    if (!m_IsConfirming)
        return PlayInstruction(0);
    VOController::Play(VoiceOverData::DesignFlow_ConfirmPicture);
    m_VOTimer.Start(kConfirmationInterval);
}

// Plays one step and, when it has been heard, waits a second and calls itself for the next. The
// chain ends after the last step, at part 4, or at the first call that finds a picture being
// confirmed.
void PhotoView::PlayInstruction(std::size_t part) {
    if (m_IsConfirming || part == std::size(kInstructions))
        return;
    const auto next = [this, part] {
        m_VOSequence = Tweens::Delayed(this, kInstructionsPause, [this, part] { PlayInstruction(part + 1); });
    };
    VOController::PlaySingleLoopVO(Extremity() == eExtremityType::HAND ? kInstructions[part].hand
                                                                       : kInstructions[part].foot,
                                   {}, {this, next});
}

} // namespace plumette
