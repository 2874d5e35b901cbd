#pragma once

#include "game/nails/drawing/Canvas.h"
#include "toolkit/touch/TouchComponents.h"

namespace plumette {

/// A canvas that fingers paint on. Its observers get a `TouchableComponent::TouchableComponentState` as each
/// touch begins, moves and ends.
class TouchableCanvas : public drawing::Canvas, public ITouchable {
public:
    static void Describe(Fields<TouchableCanvas>& fields);

    bool IsTouchEnabled() const { return m_IsEnabled; }
    /// Switching it off also ends the strokes in progress.
    void SetTouchEnabled(bool enabled);

    // About the first finger.
    bool WasLastTouchInsideTexture() const { return m_Fingers.at(0).wasInside; }
    Vec2 LastCanvasPosition() const { return m_Fingers.at(0).canvasPosition; }
    /// Through the GUI camera.
    Vec3 LastTouchPosition() const;
    Vec3 LastTouchPositionOfSelectedCamera() const;

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// A finger has landed on this pixel, and its first stamp is about to be drawn.
    virtual void OnStrokeBegan(Vec2 /*position*/) {}
    /// A stroke has been drawn up to, but without, this pixel.
    virtual void OnStrokeReached(Vec2 /*position*/) {}

    bool m_HandleMultipleTouch = true;

private:
    /// Where a finger was last seen.
    struct Finger {
        Vec2 screenPosition{};
        Vec2 canvasPosition{};
        bool wasInside = false;
        drawing::StrokeHeading heading;
    };

    /// Null when the finger has no slot, or there is no camera to map it through.
    Finger* SlotOf(const TouchEvent& touch);
    void Follow(Finger& finger, Vec2 screenPosition) const;

    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_SwallowsTouches = false;
    bool m_CancelPreviousTouches = true;
    /// Empty for the main camera.
    std::string m_CameraKey;
    Vec2 m_TouchOffset{};
    bool m_IsEnabled = true;
    std::optional<TouchableComponent> m_TouchableComponent;
    Ref<Camera> m_Camera;
    /// By finger id.
    std::vector<Finger> m_Fingers;
};

} // namespace plumette
