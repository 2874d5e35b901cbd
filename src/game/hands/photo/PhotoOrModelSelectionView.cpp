/*
 * Offers the choice between a photo of a real hand or foot and the model. The model button goes
 * straight to the payoff. The photo button needs the camera permission, and where that is missing
 * it passes an age gate and the system's question before GoOnWithCamera opens the photo view.
 * Meanwhile a timer repeats the spoken prompt, pausing while the view is out of focus. Both paths
 * set the visual type on the shared design before they trigger their action, since the payoff
 * reads it.
 */
#include "game/hands/photo/PhotoOrModelSelectionView.h"

#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Services.h"
#include "framework/extensions/Lookups.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/model/DesignTelemetry.h"
#include "game/hands/model/HandController.h"
#include "game/hands/photo/PictureHand.h"
#include "game/menu/hub/ZQDeskAnimation.h"
#include "game/menu/progression/FtuxService.h"
#include "game/scene/DeviceQuality.h"
#include "game/scene/PhotoUtilities.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"
#include "native/Utils.h"
#include "native/permissions/Permissions.h"
#include "parents/gate/AgeGateBuilder.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {
namespace {

// Registered in Describe and passed to RequestPermission together with the object's name, so the
// answer finds its method by this text; both uses must match.
constexpr const char* kAuthorizationCallback = "OnCameraAuthorizationCallback";
constexpr Vec3 kPediNailsScale{380, 380, 1};

PersistantObjectManager& Design() {
    return PersistantObjectManager::Instance();
}

/// In a club design, whether the first-time sequence is still at or before the first reward payoff.
bool IsInClubDesignIntroduction() {
    // The comparison relies on eFtuxStepsType listing its steps in the order in which they are
    // played.
    return Design().IsClubDesign() &&
           PlumetteServices::Require<FtuxService>().CurrentFtuxStep() <= eFtuxStepsType::REWARD_PAYOFF;
}

bool IsCameraAllowed() {
    const auto status = Permissions::GetDeviceStatus(Permissions::eMediaType::CAMERA);
    return status == Permissions::eStatusType::GRANTED || status == Permissions::eStatusType::UNRESTRICTED;
}

} // namespace

void PhotoOrModelSelectionView::Describe(Fields<PhotoOrModelSelectionView>& fields) {
    using Self = PhotoOrModelSelectionView;
    fields.Inherit<View>();
    fields.Add("m_PhotoButton", &Self::m_PhotoButton)
        .Add("m_ModelButton", &Self::m_ModelButton)
        .Add("m_BackButton", &Self::m_BackButton)
        .Add("m_ButtonPanels", &Self::m_ButtonPanels)
        .Add("m_ZQAnimation", &Self::m_ZQAnimation);
    fields.Add("m_PhotoButtonRenderers", &Self::m_PhotoButtonRenderers)
        .Add("m_PhotoButtonInactiveMaterial", &Self::m_PhotoButtonInactiveMaterial)
        .Add("m_PhotoSprite", &Self::m_PhotoSprite);
    fields.Add("m_HandTexture", &Self::m_HandTexture)
        .Add("m_NailTexture", &Self::m_NailTexture)
        .Add("m_NailManiTextureAnchor", &Self::m_NailManiTextureAnchor)
        .Add("m_NailPediTextureAnchor", &Self::m_NailPediTextureAnchor);
    fields.Method(kAuthorizationCallback, &Self::OnCameraAuthorizationCallback);
}

void PhotoOrModelSelectionView::OnStart() {
    View::OnStart();
    if (IsInClubDesignIntroduction())
        FTUXSequence();
    else
        PlaySelectExtremityVO();
    const auto status = Permissions::GetDeviceStatus(Permissions::eMediaType::CAMERA);
    if (status == Permissions::eStatusType::RESTRICTED || status == Permissions::eStatusType::DENIED)
        DisablePhotoButton();
    VeltoNetworkHubButtonManager::Instance().RemoveVeltoNetworkHubButton(true);
}

void PhotoOrModelSelectionView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    m_ModelButton->ButtonFiredResponse.Add(this, &PhotoOrModelSelectionView::OnModelButtonFired);
    m_PhotoButton->ButtonFiredResponse.Add(this, &PhotoOrModelSelectionView::OnPhotoButtonTapped);
    // Each prompt starts the timer again, so it repeats until the timer is paused or stopped. The
    // introduction plays its own line instead and does not start the timer.
    m_VOTimer.m_OnDone.Add(this, &PhotoOrModelSelectionView::PlaySelectExtremityVO);
    m_BackButton->SetActive(!Design().IsClubDesign());
    if (const auto hand = Design().GetHandController(); hand && hand->HandInstance()) {
        hand->ResetNailIndex();
        Design().UnloadGameUI(false);
    }
    ShowPictures();
    // During the introduction FTUXSequence shows the panels itself, the second one a second after
    // the first.
    if (!IsInClubDesignIntroduction())
        for (const auto& panel : m_ButtonPanels)
            panel->Show();
    if (m_ZQAnimation) {
        m_ZQAnimation->Initialize("UI");
        m_ZQAnimation->PlaySequence(ZQDeskAnimation::ZQ_PHOTO_START_ANIM, 6);
    }
}

void PhotoOrModelSelectionView::ShowPictures() {
    const auto& design = Design();
    m_HandTexture->GetMaterial()->SetMainTexture(design.ModelPreviewPicture ? design.ModelPreviewPicture
                                                                            : design.HandPicture());
    // Without a picture of the nails the renderer is off, rather than drawing its material without
    // a texture.
    m_NailTexture->SetEnabled(design.NailsPreviewPicture != nullptr);
    m_NailTexture->GetMaterial()->SetMainTexture(design.NailsPreviewPicture);
    m_NailManiTextureAnchor->Object().SetActive(design.IsManicure());
    m_NailPediTextureAnchor->Object().SetActive(!design.IsManicure());
    // A manicure keeps the layout as it is. The rest is for a pedicure: position and scale are
    // local, so they are set after the new parent.
    if (design.IsManicure())
        return;
    m_PhotoSprite->SwitchSprite("PhotoSet_CamButton_Foot");
    m_NailTexture->GetTransform().SetParent(m_NailPediTextureAnchor);
    m_NailTexture->GetTransform().SetLocalPosition({});
    m_NailTexture->GetTransform().SetLocalScale(kPediNailsScale);
}

void PhotoOrModelSelectionView::FTUXSequence() {
    m_ButtonPanels.at(0)->Show();
    Tweens::Delayed(this, 1, [this] { m_ButtonPanels.at(1)->Show(); });
    VOController::Play(VoiceOverData::FTUX_PHOTOMODE_CHOICE_01);
}

void PhotoOrModelSelectionView::PlaySelectExtremityVO() {
    VOController::Play(Design().IsManicure() ? VoiceOverData::DesignFlow_SelectHand
                                             : VoiceOverData::DesignFlow_SelectFoot);
    m_VOTimer.Start();
}

void PhotoOrModelSelectionView::LogChoice(bool isPhoto) const {
    const auto& ftux = PlumetteServices::Require<FtuxService>();
    // Choices are logged only until the first time is over: in a club design until the FTUX is
    // completed, in a freestyle design until the freestyle one is too.
    if (ftux.IsFtuxCompleted() && (Design().IsClubDesign() || ftux.IsFreestyleFtuxCompleted()))
        return;
    FtuxTelemetryEvent event(ftux.IsFtuxCompleted() ? "FTUXSelectFreestyleCameraMode"
                                                    : "FTUXSelectClubDesignCameraMode");
    event.AddParameter("is_photo", Value(isPhoto).ToString());
    event.LogEvent();
}

void PhotoOrModelSelectionView::OnModelButtonFired() {
    LogChoice(false);
    Design().SetExtrimityVisualType(eExtremityVisualType::MODEL);
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_PAYOFF);
}

void PhotoOrModelSelectionView::OnPhotoButtonTapped() {
    // Logged here and not in OnPhotoButtonFired, which the permission callback calls again for the
    // same tap.
    LogChoice(true);
    OnPhotoButtonFired();
}

void PhotoOrModelSelectionView::OnPhotoButtonFired() {
    devices::DeviceInfo::InitializeCameras();
    if (IsCameraAllowed()) {
        StartRoutine(GoOnWithCamera());
        return;
    }
    AgeGateBuilder gate;
    gate.NoteMessage = PhotoUtilities::MESSAGE_CAMERA_RESTRICTED;
    gate.ShowLeavingAgeGate = true;
    gate.Succeeded.Add(this, &PhotoOrModelSelectionView::RequestCameraPermission);
    gate.ShowAgeGate();
}

void PhotoOrModelSelectionView::RequestCameraPermission() {
    Permissions::RequestPermission(Permissions::eMediaType::CAMERA, Object().Name(), kAuthorizationCallback);
}

void PhotoOrModelSelectionView::OnCameraAuthorizationCallback() {
    // Once granted, the button's path is taken again, which initializes the cameras anew and now
    // gets past the gate. A refusal goes straight to GoOnWithCamera, which shows the message; the
    // button's path would open the age gate once more.
    if (Permissions::GetDeviceStatus(Permissions::eMediaType::CAMERA) == Permissions::eStatusType::GRANTED)
        OnPhotoButtonFired();
    else
        StartRoutine(GoOnWithCamera());
}

Routine PhotoOrModelSelectionView::GoOnWithCamera() {
    // The answer may come while the gate is still closing.
    while (FlowManager::Instance().IsBusy() || FlowManager::Instance().CurrentView() != this)
        co_await NextFrame{};
    // Asked after the wait, because a refusal also leads here, and because a camera may be allowed
    // but not available.
    if (!IsCameraAllowed() || !Utils::IsPrimaryCameraAvailable()) {
        FlowUtilities::ShowMessageBox(PhotoUtilities::MESSAGE_CAMERA_RESTRICTED, true);
        DisablePhotoButton();
        co_return;
    }
    auto& hand = HandController::Current();
    Design().SetExtrimityVisualType(eExtremityVisualType::PHOTO);
    hand.LoadHand(eExtremityVisualType::PHOTO, Design().ExtrimityType(), false);
    hand.GetHandData()->LoadOutline();
    hand.ShowHand(false);
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_PHOTO_VIEW);
}

// The button goes off in two cases: no primary camera is available, or one is, with permission
// granted, but HasCamera finds none. A refusal alone, as when OnStart calls this, leaves it on.
void PhotoOrModelSelectionView::DisablePhotoButton() {
    if (Utils::IsPrimaryCameraAvailable()) {
        // A camera that has not been allowed yet is asked for again at the next tap.
        if (Permissions::GetDeviceStatus(Permissions::eMediaType::CAMERA) !=
            Permissions::eStatusType::GRANTED)
            return;
        if (devices::DeviceInfo::HasCamera())
            return;
    }
    m_PhotoButton->SetEnabled(false);
    // Each renderer gets its own clone, since a picture set on the shared material would show on
    // all of them.
    for (const auto& renderer : m_PhotoButtonRenderers) {
        // A picture that is the renderer's own, such as that of the nails, stays on it.
        const std::shared_ptr<Material> inactive = m_PhotoButtonInactiveMaterial->Clone();
        if (const auto& picture = renderer->SharedMaterial()->MainTexture())
            inactive->SetMainTexture(picture);
        renderer->SetMaterial(inactive);
    }
}

void PhotoOrModelSelectionView::OnFocusGain() {
    View::OnFocusGain();
    m_VOTimer.Resume();
}

void PhotoOrModelSelectionView::OnFocusLost() {
    View::OnFocusLost();
    m_VOTimer.Pause();
    VoiceoverManager::Instance().StopCurrent();
}

void PhotoOrModelSelectionView::CloseView(const ValueTable& parameters) {
    // Only a close on the way to the payoff logs the level as complete; going on to the photo view
    // does not.
    if (ValueEquals(parameters, ActionNode::ACTION_PARAM, FlowUtilities::GO_TO_HAND_PAYOFF))
        HandController::Current().Telemetry().LogLevelComplete();
    View::CloseView(parameters);
}

void PhotoOrModelSelectionView::OnViewClosed() {
    // Stopped before the voice, so that the timer cannot start another prompt after it.
    m_VOTimer.Stop();
    // Brings back the game UI, which OnViewLoaded unloads when a hand is present.
    Design().LoadGameUI();
    VoiceoverManager::Instance().Stop();
    View::OnViewClosed();
}

} // namespace plumette
