#pragma once

// What puts a screen's canvas in front of a camera and connects it to the player's fingers.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/EventSystem.h"
#include "engine/input/Collider.h"
#include "toolkit/touch/TouchComponents.h"
#include "ui/utilities/UiUtilities.h"

namespace plumette {

/// Gives the canvas of its object the GUI camera, and lets the screen switch its touches off.
class VUICanvas : public Component, public IVUIElement {
public:
    static void Describe(Fields<VUICanvas>& fields);
    static Ref<Camera> GetCamera();

    /// Always true without a CanvasGroup on its object.
    bool IsTouchable() const;
    void SetTouchable(bool isTouchable);
    void SetDepth(float depth);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    canvas::CanvasMode m_RenderModeOnEnable = canvas::CanvasMode::World;
    Ref<canvas::Canvas> m_Canvas;
};

/// An event system whose drag threshold, and so what counts as a tap, follows the size of the screen.
class VUIEventSystem : public canvas::EventSystem {
public:
    static void Describe(Fields<VUIEventSystem>& fields);

    /// In the current event system, if there is one. Null clears its selection.
    static void SetSelectedObject(SceneObject* object = nullptr);
    /// The share of the screen's height that the distance covers, times the size.
    static int InchesToPixels(float orthographicSize, float inches);

    void SetPhysicalDragThreshold(const canvas::Canvas* canvas, float thresholdInches);

protected:
    void OnStart() override;

private:
    Ref<canvas::Canvas> m_Canvas;
    float m_ThresholdInches = 0.5f;
};

/// Keeps the touches on its rectangle from the game underneath. It needs a BoxCollider.
class VUITouchBlocker : public TouchBlocker {
public:
    static void MatchSize(BoxCollider* boxCollider, const canvas::AnchoredRect* rect);

protected:
    void OnCreate() override;
};

BOOST_DEFINE_ENUM_CLASS(eCameraTypes, MAIN, GUI)

/// Makes the canvas of its object cover one of the game's two cameras.
class VeltoUICanvasSetup : public Component {
public:
    static void Describe(Fields<VeltoUICanvasSetup>& fields);

protected:
    void OnEnable() override;

private:
    eCameraTypes m_CameraToAttachTo = eCameraTypes::MAIN;
};

} // namespace plumette
