/*
 * Gives canvases their cameras and fits touch input to the screen. VUICanvas takes its camera once
 * on creation, and its render mode and depth again on each enable, while VeltoUICanvasSetup sets
 * both mode and camera on each enable. VUIEventSystem turns a distance in inches into a drag
 * threshold through the camera of its canvas. The touch blocker copies the size of its rectangle
 * to its collider on creation.
 */
#include "ui/elements/VUICanvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/scene/cameras/CameraManager.h"
#include "platform/device/DeviceInfo.h"

namespace plumette {

void VUICanvas::Describe(Fields<VUICanvas>& fields) {
    fields.Add("m_RenderModeOnEnable", &VUICanvas::m_RenderModeOnEnable);
}

// Falls back to the main camera where no CameraManager exists.
Ref<Camera> VUICanvas::GetCamera() {
    return CameraManager::IsInstanceNull() ? Camera::Main() : CameraManager::Instance().GUICamera();
}

bool VUICanvas::IsTouchable() const {
    const auto group = GetComponent<canvas::CanvasGroup>();
    return !group || group->TakesHits;
}

void VUICanvas::SetTouchable(bool isTouchable) {
    if (const auto group = GetComponent<canvas::CanvasGroup>())
        group->TakesHits = isTouchable;
}

void VUICanvas::SetDepth(float depth) {
    if (m_Canvas)
        GetTransform().SetLocalPosition({Vec2(GetTransform().LocalPosition()), depth});
}

void VUICanvas::OnCreate() {
    m_Canvas = GetComponent<canvas::Canvas>();
    if (m_Canvas)
        m_Canvas->SetWorldCamera(GetCamera());
}

void VUICanvas::OnEnable() {
    if (m_Canvas)
        m_Canvas->SetMode(m_RenderModeOnEnable);
    // Puts the depth back to 0, so a value from SetDepth lasts only until the next enable.
    SetDepth(0);
}

void VUIEventSystem::Describe(Fields<VUIEventSystem>& fields) {
    fields.Inherit<EventSystem>();
    fields.Add("m_Canvas", &VUIEventSystem::m_Canvas)
        .Add("m_ThresholdInches", &VUIEventSystem::m_ThresholdInches);
}

void VUIEventSystem::SetSelectedObject(SceneObject* object) {
    if (const auto system = Current())
        system->Select(object);
}

// A screen 1920 pixels high at 480 dpi measures 4 inches, so 0.5 inches at an orthographic size of
// 960 gives 960 * 0.5 / 4 = 120. The cast drops any fraction.
int VUIEventSystem::InchesToPixels(float orthographicSize, float inches) {
    const float screenInches = static_cast<float>(Screen::Height()) / DeviceInfo::Dpi(Screen::Height());
    return static_cast<int>(orthographicSize * inches / screenInches);
}

void VUIEventSystem::SetPhysicalDragThreshold(const canvas::Canvas* canvas, float thresholdInches) {
    // Without a canvas or its camera the threshold keeps its earlier value.
    if (const Ref<Camera> camera = canvas ? canvas->WorldCamera() : nullptr)
        DragThreshold = InchesToPixels(camera->OrthographicSize, thresholdInches);
}

void VUIEventSystem::OnStart() {
    EventSystem::OnStart();
    SetPhysicalDragThreshold(m_Canvas, m_ThresholdInches);
}

void VUITouchBlocker::MatchSize(BoxCollider* boxCollider, const canvas::AnchoredRect* rect) {
    if (boxCollider && rect)
        boxCollider->Size = Vec3(rect->Size(), 0);
}

void VUITouchBlocker::OnCreate() {
    MatchSize(GetComponent<BoxCollider>(), &canvas::AnchoredRect::Of(Object()));
}

void VeltoUICanvasSetup::Describe(Fields<VeltoUICanvasSetup>& fields) {
    fields.Add("m_CameraToAttachTo", &VeltoUICanvasSetup::m_CameraToAttachTo);
}

// Needs a Canvas on its object.
void VeltoUICanvasSetup::OnEnable() {
    const CameraManager& cameras = CameraManager::Instance();
    canvas::Canvas& canvas = *GetComponent<canvas::Canvas>();
    canvas.SetMode(canvas::CanvasMode::Camera);
    canvas.SetWorldCamera(m_CameraToAttachTo == eCameraTypes::GUI ? cameras.GUICamera()
                                                                  : cameras.MainCamera());
}

} // namespace plumette
