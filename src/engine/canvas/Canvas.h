#pragma once

#include "engine/canvas/Element.h"
#include "engine/render/Renderer.h"

namespace plumette::canvas {

class Graphic;

/// A `World` canvas stays as it is authored. A `Camera` one covers its camera's view, at its own z.
BOOST_DEFINE_ENUM_CLASS(CanvasMode, World, Camera)

/// Draws the graphics at and under its object, in hierarchy order, as one renderer. A canvas inside
/// another is just a part of the outer one.
class Canvas : public Renderer {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The running outermost canvases, the one drawn on top first.
    static std::vector<Ref<Canvas>> TopFirst();
    /// The outermost canvas at or above the object, if any.
    static Ref<Canvas> Holding(const SceneObject& object);
    /// The topmost graphic, of any canvas, that takes a touch at this screen point.
    static Ref<Graphic> GraphicAt(Vec2 screenPoint);

    CanvasMode Mode() const { return m_Mode; }
    void SetMode(CanvasMode mode);
    /// The camera that it was given, or else the last to draw its layer on the screen; null if none does.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    // Without a camera, a unit is a pixel and the origin is the middle of the screen.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    Bounds LocalBounds() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list, const Camera& camera) override;

protected:
    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnLateFrame() override { Fit(); }
    void OnDisable() override;

private:
    void Fit();

    CanvasMode m_Mode = CanvasMode::Camera;
    Ref<Camera> m_Camera;
};

/// Fades, locks or lets touches through everything at and under its object.
class CanvasGroup : public Element {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// Whether every group at and above the object has this flag set.
    static bool AllAbove(const SceneObject& object, bool CanvasGroup::*flag);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

    bool Interactable = true;
    bool TakesHits = true;

private:
    float m_Alpha = 1;
};

} // namespace plumette::canvas
