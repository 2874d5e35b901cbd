/*
 * Lets the child place the nails on the hand one after the other, and then review them all. The
 * view alternates between a close-up of one nail (ZoomOnNail) and the full hand (ZoomOnHand), and
 * m_IsFullHandView holds back the slider and the drag limit outside the close-up.
 * m_IsFirstPassDone decides where NextNail leads and what PlayIdleVO says. Dragging, pinching and
 * the slider act on the current nail, whose size is read from its holder, and Finish saves them
 * all before leaving.
 */
#include "game/hands/photo/PlaceNailsView.h"

#include "data/saving/SaveManager.h"
#include "engine/input/Collider.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/model/DesignTelemetry.h"
#include "game/hands/model/HandController.h"
#include "game/hands/photo/PictureHand.h"
#include "game/nails/Nail.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/polish/NailCanvas.h"
#include "game/scene/effects/Pulses.h"
#include "game/trays/stickers/TransformableController.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UISlider.h"

namespace plumette {
namespace {

constexpr float kZoomLevel = 5;
/// The middle of the circle that a nail may be dragged in, and its radius.
constexpr Vec2 kNailPositionOffset{0, -32};
constexpr float kDragRadius = 300;
// Toenails start a little smaller than fingernails, which start at 1, and the slider gets its own
// upper limit for them.
constexpr float kToenailScale = 0.925f;
constexpr float kToenailMaxScale = 1.15f;

HandController& Hand() {
    return HandController::Current();
}

/// What the child moves: the nail's parent.
Transform& HolderOf(const Nail& nail) {
    return *nail.GetTransform().Parent();
}

// Follows the current nail index, so a reference kept across a change of index would still mean
// the previous nail.
Transform& CurrentHolder() {
    return HolderOf(*Hand().CurrentNailInstance());
}

TransformableController& ControllerOf(const Transform& holder) {
    return *holder.GetComponent<TransformableController>();
}

void SaveNailPlacement(Nail& nail) {
    // Figures and stickers leave the nail, so that its width does not stretch them.
    for (const auto& layer : {nail.NailCharacterLayer(), nail.GetNailStickersLayer()}) {
        Transform& transform = layer->GetTransform();
        // Once out of the nail, the layer no longer takes part in its scaling. Width is then set
        // to height, so a scale of (1.1, 1, 1) becomes (1, 1, 1), and the nail's width is handed
        // over separately for the mask. This has to be done before the nail is saved.
        transform.SetParent(&HolderOf(nail));
        const Vec3 scale = transform.LocalScale();
        transform.SetLocalScale({scale.y, scale.y, scale.z});
        layer->SetWorldSpaceMaskWidth(nail.GetTransform().LocalScale().x);
    }
    nail.Save();
}

} // namespace

void PlaceNailsView::Describe(Fields<PlaceNailsView>& fields) {
    using Self = PlaceNailsView;
    fields.Inherit<InactivityView>();
    fields.Add("m_BackButton", &Self::m_BackButton)
        .Add("m_NailButtons", &Self::m_NailButtons)
        .Add("m_NextNailButton", &Self::m_NextNailButton)
        .Add("m_NextSceneButton", &Self::m_NextSceneButton)
        .Add("m_ResetButton", &Self::m_ResetButton)
        .Add("m_NailWidthSlider", &Self::m_NailWidthSlider);
    fields.Add("m_NailHintCollider", &Self::m_NailHintCollider)
        .Add("m_NailGlowHint", &Self::m_NailGlowHint)
        .Add("m_NextButtonPulseHint", &Self::m_NextButtonPulseHint);
}

void PlaceNailsView::OnViewLoaded(const ValueTable& parameters) {
    InactivityView::OnViewLoaded(parameters);
    m_VOTimer.m_OnDone.Add(this, &PlaceNailsView::PlayIdleVO);
    m_NailWidthSlider->RegisterObserver(this);
    m_NextNailButton->ButtonFiredResponse.Add(this, &PlaceNailsView::NextNail);
    m_NextSceneButton->ButtonFiredResponse.Add(this, &PlaceNailsView::Finish);
    if (m_NailHintCollider)
        m_NailHintCollider->ButtonFiredResponse.Add(this, &PlaceNailsView::OnInteraction);
    for (const auto& [finger, nail] : Hand().NailInstance()) {
        // The buttons are looked up by the number of the finger, so the list must follow the order
        // of eFingerType; a finger without a button throws.
        m_NailButtons.at(static_cast<int>(finger))->ButtonFiredResponse.Add(this, [this, finger] {
            EditNail(finger);
        });
        ControllerOf(HolderOf(*nail)).RegisterObserver(this);
        if (const auto collider = nail->NailGlitterLayer()->GetCanvas()->GetCollider();
            collider && collider->IsEnabled()) {
            // The glitter canvas must not take touches here. Only colliders that were enabled are
            // noted, so that OnViewClosed does not enable one that was off before.
            collider->SetEnabled(false);
            m_CanvasColliders.emplace_back(collider);
        }
    }
    Hand().ShowHand(true);
    // All nails start hidden: in the first pass ZoomOnNail brings them in one at a time.
    Hand().ShowNails(false);
}

void PlaceNailsView::OpenView(const ValueTable& parameters) {
    auto& design = PersistantObjectManager::Instance();
    design.LoadGameUI();
    design.ShowPreviewWindow(false);
    design.SetBackground(0);
    Hand().ResetNailIndex();

    const auto& nails = Hand().NailInstance();
    // The thumb answers for all the nails, as PhotoView::AcceptPicture removes their placements
    // together.
    if (SaveManager::Instance().ContainsKey(
            nails.at(eFingerType::THUMB)->PlacementKey(design.ExtrimityType()))) {
        for (const auto& [finger, nail] : nails)
            nail->Load(design.ExtrimityType());
        StartReview();
    } else {
        StartFirstPass();
    }
    InactivityView::OpenView(parameters);
}

void PlaceNailsView::OnViewClosed() {
    // The child may yet go back and paint some more.
    for (const auto& collider : m_CanvasColliders)
        collider->SetEnabled(true);
    m_VOTimer.Stop();
    // Stops the wait between the two instructions, which would otherwise speak after the view has
    // closed.
    m_VOSequence.Kill();
    InactivityView::OnViewClosed();
}

void PlaceNailsView::StartFirstPass() {
    const bool isFoot = !PersistantObjectManager::Instance().IsManicure();
    m_NailWidthSlider->SetCurrentValue(1);
    if (isFoot)
        m_NailWidthSlider->m_MaxValue = kToenailMaxScale;
    for (const auto& [finger, nail] : Hand().NailInstance()) {
        // Reset first, since the toenail scale would otherwise be overwritten. Both come before
        // ZoomOnNail, which reads the holder's scale for the slider and the pinch control.
        nail->ResetTransform();
        if (isFoot)
            HolderOf(*nail).SetLocalScale({kToenailScale, kToenailScale, 1});
    }
    ZoomOnNail(HandController::kZoomDuration);
    PlayIdleVO();
}

void PlaceNailsView::StartReview() {
    // Set before PlayIdleVO, which would otherwise explain the placing again instead of asking for
    // confirmation.
    m_IsFirstPassDone = true;
    ZoomOnHand();
    HintAtNail(false);
    // Only a photo has to be turned for a friend's hand; with any other hand the cast gives
    // nothing and the step is skipped.
    if (const auto photo = Hand().HandInstance().As<PictureHand>())
        photo->SetHandFriendMode(Hand().GetHandData()->IsFriendHand);
    PlayIdleVO();
}

void PlaceNailsView::ZoomOnHand() {
    m_IsFullHandView = true;
    Hand().CenterHand();
    Hand().ShowNails(true);
    // The buttons are laid over the nails where the child has put them, so a tap on a nail reaches
    // EditNail. This comes after CenterHand, as the positions are read from the centred hand. Each
    // button keeps its own depth.
    for (const auto& [finger, nail] : Hand().NailInstance()) {
        Transform& button = m_NailButtons.at(static_cast<int>(finger))->GetTransform();
        button.SetPosition({Vec2(nail->CenterPosition()), button.Position().z});
        button.SetAngle(nail->GetTransform().Angle());
    }
    ShowControls(true);
}

void PlaceNailsView::ZoomOnNail(float duration) {
    // The slider and the drag limit wait for the zoom.
    m_IsFullHandView = true;
    ShowControls(false);
    ActivateNail(true);
    // Nothing hides the nail again when the next one comes, so nails already placed stay in sight.
    Hand().CurrentNailInstance()->Object().SetActive(true);
    Hand().CenterHand();
    const auto arrive = [this] {
        m_IsFullHandView = false;
        PositionGlowHintAtNail();
    };
    Hand().ZoomOnFinger(duration, kZoomLevel, Hand().CurrentNailType(), {}, {this, arrive}, true, true);
}

// The two sets of controls exclude each other: choosing, resetting and finishing belong to the
// review, sizing and going on to the close-up.
void PlaceNailsView::ShowControls(bool forReview) {
    for (const auto& button : {m_BackButton, m_ResetButton, m_NextSceneButton})
        button->Object().SetActive(forReview);
    for (const auto& button : m_NailButtons)
        button->SetEnabled(forReview);
    m_NextNailButton->Object().SetActive(!forReview);
    m_NailWidthSlider->Object().SetActive(!forReview);
    if (m_NailGlowHint)
        m_NailGlowHint->Object().SetActive(!forReview);
    if (m_NailHintCollider)
        m_NailHintCollider->Object().SetActive(!forReview);
}

// Switches touch control of the current nail on or off. Touches are cleared either way, so a
// finger still down does not carry over, and the pinch and the slider both start from the holder's
// present width.
void PlaceNailsView::ActivateNail(bool active) {
    TransformableController& controller = ControllerOf(CurrentHolder());
    controller.ClearTouches();
    controller.m_IsEnabled = active;
    if (active)
        controller.SetClampedScaleRatio(CurrentHolder().LocalScale().x);
    m_NailWidthSlider->SetCurrentValue(CurrentHolder().LocalScale().x);
    HintAtNail(true);
}

// Just one of the two hints waits at a time: first the nail, then, once the child has done
// something, the next button.
void PlaceNailsView::HintAtNail(bool atNail) {
    EnableInactivityTimer(InactivityTimerName::NAIL, atNail);
    EnableInactivityTimer(InactivityTimerName::NEXT_BUTTON, !atNail);
}

void PlaceNailsView::PositionGlowHintAtNail() {
    if (!m_NailGlowHint)
        return;
    Transform& glow = m_NailGlowHint->GetTransform();
    glow.SetPosition({Vec2(CurrentHolder().Position()) - kNailPositionOffset, glow.Position().z});
}

void PlaceNailsView::OnLateFrame() {
    m_VOTimer.Update();
    if (m_IsFullHandView || State() != eStateId::OPENED)
        return;
    Transform& holder = CurrentHolder();
    // Measured from the middle of the circle. A holder at (400, -32) is 400 away, beyond the 300
    // allowed, and is put back to (300, -32); its depth stays. The vector is longer than the
    // radius here, so it can be normalized.
    const Vec2 fromCentre = Vec2(holder.Position()) - kNailPositionOffset;
    if (glm::length(fromCentre) > kDragRadius)
        holder.SetPosition(
            {kNailPositionOffset + glm::normalize(fromCentre) * kDragRadius, holder.Position().z});
    // After the limit, so that the glow sits where the nail has ended up.
    PositionGlowHintAtNail();
}

// Hears both the slider and the touch controls of the nails. Only what counts as the child's doing
// reaches the last line, which puts off the next voice prompt; the early returns leave the timer
// running.
void PlaceNailsView::OnNotify(ISubject& subject, const Value& args) {
    if (const float* scale = args.TryGet<float>(); scale && &subject == m_NailWidthSlider.Get()) {
        // What the screen sets while it opens, or while a zoom has not yet arrived, is not the child's.
        if (m_IsFullHandView)
            return;
        if (m_IsSliderInitialized) {
            OnSliderChanged(*scale);
        } else {
            // The first one only brings the slider in step with the nail.
            m_IsSliderInitialized = true;
            m_NailWidthSlider->SetCurrentValue(CurrentHolder().LocalScale().x);
        }
    } else if (args == Value::Of(TransformableController::TouchStates::TouchEnd)) {
        // By way of the slider, which brings a pinched size back within its range.
        if (m_NailWidthSlider->Object().IsActive())
            m_NailWidthSlider->SetCurrentValue(CurrentHolder().LocalScale().x);
    } else {
        return;
    }
    m_VOTimer.Restart();
}

void PlaceNailsView::OnSliderChanged(float scale) {
    Hand().CurrentNailInstance()->SetScale(scale);
    // The pinch control takes over the new size, so that the next pinch goes on from it and not
    // from the size before.
    ControllerOf(CurrentHolder()).SetClampedScaleRatio(scale);
    OnInteraction();
}

void PlaceNailsView::OnInteraction() {
    ResetAllInactivityTimers();
    HintAtNail(false);
}

void PlaceNailsView::InactivityBehaviour(InactivityTimerName timerName) {
    InactivityView::InactivityBehaviour(timerName);
    // The glow waits until the zoom has arrived, as it is only put at the nail then.
    if (timerName == InactivityTimerName::NAIL && m_NailGlowHint && !m_IsFullHandView)
        m_NailGlowHint->StartPulse();
    if (timerName == InactivityTimerName::NEXT_BUTTON && m_NextButtonPulseHint) {
        m_NextButtonPulseHint->StartPulse();
        VOController::Play(VoiceOverData::DesignFlow_NextButton);
    }
}

void PlaceNailsView::EditNail(eFingerType finger) {
    // The mapping between indices and fingers is its own inverse.
    Hand().SetCurrentNailIndex(static_cast<int>(Hand().NailTypeFromIndex(static_cast<int>(finger))));
    // No travel time here. As the first pass is over by the time these buttons are enabled,
    // NextNail leads back to the full hand.
    ZoomOnNail(0);
}

void PlaceNailsView::NextNail() {
    // Done while the index still points at the nail being left; after the increment it would
    // switch off the wrong one.
    ActivateNail(false);
    if (m_IsFirstPassDone)
        return ZoomOnHand();
    Hand().IncrementNailIndex();
    // OpenView has reset the index, so coming round to 0 means that each nail has had its turn.
    if (Hand().CurrentNailIndex() == 0) {
        m_IsFirstPassDone = true;
        ZoomOnHand();
        PlayIdleVO();
    } else {
        ZoomOnNail(0);
        ResetAllInactivityTimers();
    }
    m_VOTimer.Restart();
}

void PlaceNailsView::Finish() {
    // Saved before the action is triggered, so the placements are stored by the time the flow
    // moves on. Nails that were never touched are saved too.
    for (const auto& [finger, nail] : Hand().NailInstance())
        SaveNailPlacement(*nail);
    Hand().Telemetry().LogLevelComplete();
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_PAYOFF);
}

// Outside the first pass it asks for confirmation and starts the timer at once. In the first pass
// it chains first line, pause, second line, and only then starts the timer, whose end calls this
// again. The steps are defined last to first, since each one needs the next.
void PlaceNailsView::PlayIdleVO() {
    if (m_IsFirstPassDone) {
        VOController::Play(VoiceOverData::DesignFlow_ConfirmNailApplication);
        m_VOTimer.Start();
        return;
    }
    const auto rest = [this] {
        // From the second round on, the pause between the two lines lasts 3.
        m_SequenceVODelay = 3;
        m_VOTimer.Start();
    };
    const auto second = [this, rest] {
        VOController::Play(VoiceOverData::DesignFlow_PlaceNails_Instructions02, {}, {this, rest});
    };
    const auto pause = [this, second] { m_VOSequence = Tweens::Delayed(this, m_SequenceVODelay, second); };
    VOController::Play(VoiceOverData::DesignFlow_PlaceNails_Instructions01, {}, {this, pause});
}

} // namespace plumette
