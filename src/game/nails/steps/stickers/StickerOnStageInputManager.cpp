/*
 * Turns two fingers into size and angle for the one active sticker. The stage names that sticker;
 * a touch on this object then supplies the first finger, and each frame looks for a second. When
 * one arrives, the sticker's ratio and angle are stored, and later frames apply the whole pinch to
 * those stored values, so small errors do not add up. Touch starts and ends are passed on through
 * the sticker's own observers, which is how the stage and the sticker's touch behaviour hear of
 * them.
 */
#include "game/nails/steps/stickers/StickerOnStageInputManager.h"

#include "framework/extensions/SceneExtensions.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/nails/steps/stickers/CustomStickerOnStageManager.h"
#include "game/nails/steps/stickers/StickerTouchBehaviour.h"

namespace plumette {

using TouchStates = TransformableController::TouchStates;

void StickerOnStageInputManager::Describe(Fields<StickerOnStageInputManager>& fields) {
    using Self = StickerOnStageInputManager;
    fields.Add("m_StickerOnStageManager", &Self::m_StickerOnStageManager);
    fields.Add("m_TouchPriority", &Self::m_TouchPriority).Add("m_UseLossyScale", &Self::m_UseLossyScale);
}

void StickerOnStageInputManager::OnCreate() {
    if (const auto window = PersistantObjectManager::Instance().GetPreviewWindow())
        window->OnFeedbackIconUpdated.AddOnce(this, &StickerOnStageInputManager::OnFeedbackIconUpdated);
    m_Touchable.emplace(*this, false).RegisterTouchComponent(m_TouchPriority);
    m_Touchable->getTouchHandler().m_HandleMultipleTouch = true;
    m_FingerController = GetOrAddComponent<FingerController>(Object());
}

void StickerOnStageInputManager::StickerTouched(TransformableController* sticker) {
    const bool isAnother = m_ActiveSticker != sticker;
    // The touch behaviour observes its sticker just while that sticker is active, so the old one
    // is unregistered before the new one takes its place.
    if (isAnother) {
        if (!sticker && m_ActiveSticker)
            m_ActiveSticker->UnregisterObserver(m_ActiveSticker->GetComponent<StickerTouchBehaviour>());
        m_ActiveSticker = sticker;
        if (sticker)
            sticker->RegisterObserver(sticker->GetComponent<StickerTouchBehaviour>());
    }
    if (!sticker)
        return;
    sticker->m_Type = TransformableController::TransformType::Draggable;
    const Transform& pose = sticker->GetTransform();
    // Dividing by the ratio gives the size at a ratio of 1: a scale of 0.9 at a ratio of 1.5 gives
    // 0.6, which OnFrame multiplies by the new ratio. The ratio must not be zero.
    m_StartingScale =
        (m_UseLossyScale ? pose.WorldScale() : pose.LocalScale()) / sticker->CurrentScaleRatio();
    // A pinch that is under way starts again on the new sticker.
    if (isAnother)
        OnFingerEnded();
}

void StickerOnStageInputManager::OnFeedbackIconUpdated() {
    if (!m_ActiveSticker || !m_ActiveSticker->m_IsEnabled)
        m_StickerOnStageManager->DisableActiveSticker();
}

bool StickerOnStageInputManager::OnTouchBegan(const TouchEvent& touch) {
    if (m_FirstFinger || !m_ActiveSticker)
        return false;
    // A finger that was dragging the sticker becomes the second of the pair.
    m_ActiveSticker->ClearTouches();
    m_FingerController->UpdateFingers();
    m_FirstFinger = m_FingerController->GetFinger(touch.fingerId);
    if (m_FirstFinger) {
        m_FirstFinger->InitPosition();
        CheckForSecondFinger();
    }
    // The stage answers this by making the same sticker active again. StickerTouched then sees no
    // change of sticker, and so keeps the second finger that was just found.
    m_ActiveSticker->NotifyObservers(Value::Of(TouchStates::TouchStart));
    OnManagerTouchBegan();
    return true;
}

void StickerOnStageInputManager::OnTouchEnded(const TouchEvent& /*touch*/) {
    if (!m_ActiveSticker)
        m_Touchable->getTouchHandler().ClearClaimedTouches();
    // Both fingers are let go before the observers hear of the end, because the touch behaviour
    // may remove the sticker in answer, which sets the active one to null.
    OnFingerEnded();
    m_FirstFinger = nullptr;
    if (m_ActiveSticker)
        m_ActiveSticker->NotifyObservers(Value::Of(TouchStates::TouchEnd));
}

void StickerOnStageInputManager::OnFingerEnded() {
    if (FingerComponent* finger = std::exchange(m_SecondFinger, nullptr))
        m_FingerController->SetFingerAvailable(finger);
}

void StickerOnStageInputManager::CheckForSecondFinger() {
    if (!m_FirstFinger || !m_FingerController->FingerIsAvailable())
        return;
    // A further finger takes over. The one before stays lent out, or the two would swap in every frame.
    if (m_SecondFinger)
        m_SecondFinger->SetOnFingerEnded(nullptr);
    m_SecondFinger = m_FingerController->GetAvailableFinger();
    m_SecondFinger->SetOnFingerEnded({this, &StickerOnStageInputManager::OnFingerEnded});
    m_SecondFinger->InitPosition();
    // These three belong together: the stored ratio and angle are the sticker's state at the very
    // moment of the pinch's first measurement. Renewing one without the others would make the
    // sticker jump.
    m_InitialScaleRatio = m_ActiveSticker->CurrentScaleRatio();
    m_InitialAngle = m_ActiveSticker->GetTransform().Angle();
    m_Pinch.Restart();
    m_Pinch.Measure(m_FirstFinger->Position(), m_SecondFinger->Position());
}

void StickerOnStageInputManager::OnFrame() {
    if (!m_FirstFinger || !m_ActiveSticker || !m_ActiveSticker->m_IsEnabled)
        return;
    m_FingerController->UpdateFingers();
    CheckForSecondFinger();
    if (!m_SecondFinger)
        return;

    const Pinch::Change change = m_Pinch.Measure(m_FirstFinger->Position(), m_SecondFinger->Position());
    // With a stored ratio of 1.2 and fingers 1.5 times as far apart, 1.8 is asked for. The scale
    // below uses the ratio read back after clamping, so the sticker stops growing at its limit.
    m_ActiveSticker->SetClampedScaleRatio(m_InitialScaleRatio * change.scale);
    Transform& pose = m_ActiveSticker->GetTransform();
    const Vec3 scale = m_StartingScale * m_ActiveSticker->CurrentScaleRatio();
    m_UseLossyScale ? pose.SetWorldScale(scale) : pose.SetLocalScale(scale);
    pose.SetAngle(m_InitialAngle + change.degrees);
}

} // namespace plumette
