#pragma once

#include "game/nails/drawing/TouchableCanvas.h"

namespace plumette {

class BoxCollider;
class BrushData;

/// A touch canvas that paints with the game's brushes, sized for the nail that is zoomed in on.
class CustomTouchableCanvas : public TouchableCanvas {
public:
    static void Describe(Fields<CustomTouchableCanvas>& fields);

    /// Index -1 is the brush's default size.
    void UpdateBrushProperties(const BrushData& brushData, int brushIndex);
    /// Multiplied by the digit scale of the current nail shape.
    void SetBrushScale(float scale) override;
    /// Leaves the canvas cleared whatever the texture holds, so that what lies under it shows.
    void SetRenderTextureFromTexture(const Texture& texture);

    /// Far larger than the nail, so that a stroke may begin beside it. May be empty.
    const Ref<BoxCollider>& GetCollider() const { return m_Collider; }

protected:
    void OnCreate() override;
    /// The wide brushes take long steps, and would trail behind the finger.
    void OnStrokeReached(Vec2 position) override { RenderLine(position, position); }

private:
    Ref<BoxCollider> m_Collider;
};

/// A nail's canvas, with a picture of a brush that follows the finger.
class NailCanvas : public CustomTouchableCanvas {
public:
    /// The colour id that counts as covering the canvas when it is filled without painting.
    virtual std::string ForcedCheckpointID() const { return m_ForcedCheckpointID; }
    virtual void SetForcedCheckpointID(const std::string& colorID) { m_ForcedCheckpointID = colorID; }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

    Ref<Transform> BrushVisual;
    bool BrushActive = false;
    int ActiveFingers = 0;

protected:
    void OnStart() override;
    /// Where the touch is, seen through the main camera.
    static Vec3 WorldPointOf(const TouchEvent& touch);

private:
    void UpdateBrushPosition(const TouchEvent& touch);

    std::string m_ForcedCheckpointID;
};

} // namespace plumette
