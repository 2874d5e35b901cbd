#pragma once

#include "framework/core/DistinctEvent.h"
#include "game/trays/stickers/TransformableController.h"

namespace plumette {

class CustomStickerOnStageManager;

/// Lets two fingers size and turn the stage's active sticker from anywhere on this object's collider, since
/// a sticker is too small to hold two fingers.
class StickerOnStageInputManager : public Component, public ITouchable {
public:
    static void Describe(Fields<StickerOnStageInputManager>& fields);

    /// Makes it the active one; null for none.
    void StickerTouched(TransformableController* sticker);
    /// The preview window may have fixed the active sticker in its place.
    void OnFeedbackIconUpdated();

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent&) override {}
    void OnTouchEnded(const TouchEvent& touch) override;

    DistinctEvent<> OnManagerTouchBegan;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void CheckForSecondFinger();
    void OnFingerEnded();

    Ref<CustomStickerOnStageManager> m_StickerOnStageManager;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Medium;
    /// Sizes it in the world, and not relative to its parent.
    bool m_UseLossyScale = false;

    std::optional<TouchableComponent> m_Touchable;
    Ref<FingerController> m_FingerController;
    Ref<FingerComponent> m_FirstFinger;
    Ref<FingerComponent> m_SecondFinger;
    Ref<TransformableController> m_ActiveSticker;

    /// The active sticker's scale at a ratio of 1.
    Vec3 m_StartingScale{1};
    Pinch m_Pinch;
    // The sticker as it was when the second finger arrived.
    float m_InitialScaleRatio = 1;
    float m_InitialAngle = 0;
};

} // namespace plumette
