/*
 * Moves an object as the camera's view changes size, working from the position it was authored at.
 * OnCreate takes the view size and that start position, places the object and listens for camera
 * size changes; Refresh then places it again only when the size differs from the last one used.
 * Each placement is computed from the unchanged start position, so repeated moves do not add up.
 */
#include "game/scene/layout/RepositionToResizeCam.h"

#include "engine/scene/Transform.h"
#include "game/scene/cameras/CameraManager.h"
#include "native/device/ScreenSafeArea.h"

namespace plumette {

void RepositionToResizeCam::Describe(Fields<RepositionToResizeCam>& fields) {
    fields.Add("m_Camera", &RepositionToResizeCam::m_Camera);
    fields.Add("m_RepositionAxis", &RepositionToResizeCam::m_RepositionAxis);
    fields.Add("m_DefaultSize", &RepositionToResizeCam::m_DefaultSize);
    fields.Add("m_TweakOffset", &RepositionToResizeCam::m_TweakOffset);
    fields.Add("m_UseAbsolutePosition", &RepositionToResizeCam::m_UseAbsolutePosition);
    fields.Add("m_RespectSafeArea", &RepositionToResizeCam::m_RespectSafeArea);
}

Vec2 RepositionToResizeCam::GetSafeAreaRatiosForSymmetricInsets() {
    return ScreenSafeArea::NormalizedSymmetricSize();
}

void RepositionToResizeCam::OnCopied(const Component& source, const CopyMap&) {
    // The copy of an object that has been moved already must not be moved twice.
    const auto& original = static_cast<const RepositionToResizeCam&>(source);
    // With the flag copied too, Setup on the copy keeps this position instead of taking the one it
    // was moved to.
    m_StartPosition = original.m_StartPosition;
    m_Initialized = original.m_Initialized;
}

void RepositionToResizeCam::OnCreate() {
    Setup();
    Reposition();
    CameraManager::OnOrthograpicCameraSizeChanged.Add(this, [this] { Refresh(); });
}

void RepositionToResizeCam::Setup() {
    if (!m_Camera)
        m_Camera = CameraManager::Instance().GUICamera();
    // This is the full view; the safe area is first taken into account in Refresh.
    m_ScreenSize = m_Camera->ViewSize();
    // The exchange sets the flag and returns its old value, so later calls to Setup leave the
    // start position alone.
    if (!std::exchange(m_Initialized, true))
        m_StartPosition = GetTransform().LocalPosition();
}

void RepositionToResizeCam::Refresh(bool forceReposition) {
    if (!m_Camera)
        Setup();
    const Vec2 size =
        m_Camera->ViewSize() * (m_RespectSafeArea ? GetSafeAreaRatiosForSymmetricInsets() : Vec2(1));
    // The size is stored only when the object is moved, so a change that ShouldReposition turns
    // down is picked up by a later Refresh.
    if ((forceReposition || size != m_ScreenSize) && ShouldReposition()) {
        m_ScreenSize = size;
        Reposition();
    }
}

void RepositionToResizeCam::Reposition(float screenWidth, float screenHeight) {
    GetTransform().SetLocalPosition(GetNewPosition(screenWidth, screenHeight));
    PositionUpdated();
}

Vec3 RepositionToResizeCam::GetNewPosition(float screenWidth, float screenHeight) const {
    const Vec2 screen(screenWidth, screenHeight), start(m_StartPosition);
    // A start of exactly 0 counts as the positive side.
    const Vec2 outwards(start.x < 0 ? -1 : 1, start.y < 0 ? -1 : 1);
    // At the default size both offsets are 0. For a view 1366 wide against 1024, the absolute way
    // moves x -500 by 171 to -671, still 12 from the edge. The proportional way, at twice the
    // default width, takes 100 to 200, or to 210 with a tweak of 10.
    const Vec2 offset = m_UseAbsolutePosition ? (screen - m_DefaultSize) / 2.0f * outwards
                                              : (screen / m_DefaultSize - 1.0f) * (start + m_TweakOffset);
    return OnAxes(m_RepositionAxis, start + offset, m_StartPosition);
}

} // namespace plumette
