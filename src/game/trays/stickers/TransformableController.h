#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/core/Observer.h"
#include "game/trays/stickers/FingerController.h"
#include "game/trays/stickers/Pinch.h"
#include "toolkit/touch/TouchComponents.h"

namespace plumette {

/// Lets one finger drag its object, and a second one, anywhere on the screen, scale and turn it.
/// Only one of them holds a touch at a time. Its observers get a TouchStates as the payload.
class TransformableController : public Subject, public ITouchable {
public:
    enum class TransformType { Draggable, Rotatable, Scalable, All, None };
    BOOST_DESCRIBE_NESTED_ENUM(TransformType, Draggable, Rotatable, Scalable, All, None)
    enum class TouchStates { TouchStart, TouchMove, TouchEnd, TouchFail };

    static void Describe(Fields<TransformableController>& fields);

    virtual bool IsDraggable() const { return Allows(TransformType::Draggable); }
    virtual bool IsRotatable() const { return Allows(TransformType::Rotatable); }
    virtual bool IsScalable() const { return Allows(TransformType::Scalable); }
    virtual bool IsTransformable() const { return m_Type != TransformType::None; }
    bool IsUsingTwoFingers() const { return m_SecondFinger; }
    bool IsTryingToScale() const { return m_FirstFinger && m_SecondFinger; }
    /// In the world.
    Vec3 CurrentTouchedPosition() const { return m_CurrentTouchedPosition; }

    /// Of the scale that it had when it was created.
    float CurrentScaleRatio() const { return m_CurrentScaleRatio; }
    void SetCurrentScaleRatio(float ratio) { m_CurrentScaleRatio = ratio; }
    float UnclampedScaleRatio() const { return m_UnclampedScaleRatio; }
    void SetClampedScaleRatio(float ratio);
    /// Gives the object the scale of the current ratio.
    void SetTransformableScale();
    void SetTransformableScale(float unclampedRatio);

    /// Null until it has started.
    Ref<TouchHandler> GetTouchHandler();
    /// Applies a change of priority or of the two touch flags.
    void UpdateTouchHandlerProperties();
    /// Lets go of its touch without telling anyone.
    void ClearTouches();
    void Reset();

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

    float m_MinScaleRatio = 0.5f;
    float m_MaxScaleRatio = 2;
    TransformType m_Type = TransformType::All;
    /// A disabled one refuses new touches and ignores moves.
    bool m_IsEnabled = true;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Medium;
    bool m_SwallowsTouches = true;
    bool m_HandleMultipleTouch = true;
    /// Is passed every touch, and may refuse it.
    Ref<ITouchable> m_DraggableObject;
    AudioClipPtr m_SFXTouchBegin;
    AudioClipPtr m_SFXTouchEnd;
    bool m_UseLocalScaleAtStart = true;
    /// Scales in the world, and not relative to the parent.
    bool m_UseLossyScale = false;

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Reset(); }
    void OnDestroy() override;

private:
    /// The pool that all of them share; it lasts for the run.
    static FingerController& Fingers();

    bool Allows(TransformType type) const { return m_Type == type || m_Type == TransformType::All; }
    void TrackTouch(const TouchEvent& touch);
    void CheckForSecondFinger();
    void ReleaseSecondFinger();

    static inline Ref<TransformableController> m_TouchHolder;

    std::optional<TouchableComponent> m_TouchComponent;
    Ref<FingerComponent> m_FirstFinger;
    Ref<FingerComponent> m_SecondFinger;
    Vec2 m_Offset{};
    Vec3 m_CurrentTouchedPosition{};

    std::optional<Vec3> m_StartingLocalScale;
    float m_CurrentScaleRatio = 1;
    float m_UnclampedScaleRatio = 1;
    Pinch m_Pinch;
    float m_InitialScaleRatio = 1;
    float m_OnSecondFingerRotation = 0;
};

} // namespace plumette
