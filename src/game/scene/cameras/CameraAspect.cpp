/*
 * Fits cameras to the shape of the screen. CalculateAspect loads the limits if it has none yet,
 * clamps the screen's ratio to them and keeps the result with a viewport and perhaps an
 * orthographic size. ApplyAspect then copies these to a camera, and does nothing while no limits
 * are loaded.
 */
#include "game/scene/cameras/CameraAspect.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace plumette {

void CameraAspect::Describe(Fields<CameraAspect>& fields) {
    fields.Add("m_ChangeOrthographicSize", &CameraAspect::ChangeOrthographicSize);
    fields.Add("m_ScreenSizeTallest", &CameraAspect::m_ScreenSizeTallest);
    fields.Add("m_ScreenSizeWidest", &CameraAspect::m_ScreenSizeWidest);
    fields.Add("m_FitTo", &CameraAspect::FitTo).Add("m_FixedCameraWidth", &CameraAspect::FixedCameraWidth);
}

std::pair<float, float> CameraAspect::Get() const {
    return std::minmax(
        {m_ScreenSizeTallest.x / m_ScreenSizeTallest.y, m_ScreenSizeWidest.x / m_ScreenSizeWidest.y});
}

void CameraSizeCalculator::CalculateAspect() {
    if (!m_AspectLimits)
        m_AspectLimits = Resources::Load<CameraAspect>(kCameraAspectPath);
    m_OrthographicSize.reset();
    if (!m_AspectLimits)
        return;

    const auto [min, max] = m_AspectLimits->Get();
    const float screen = Screen::Aspect();
    m_AspectRatio = std::clamp(screen, min, max);

    Vec2 size(1);
    // With limits 0.5 to 0.75 and a fit to WIDTH, a screen of 0.4 gives height 0.4 / 0.5 = 0.8,
    // with bars of 0.1 above and below; a screen of 1 gives width 0.75, with 0.125 at each side.
    if (m_AspectLimits->FitTo == CameraAspect::eDimension::WIDTH ? screen <= max : screen < min) {
        // Half the view's height that makes it FixedCameraWidth wide: 768 / 0.5 / 2 = 768.
        if (m_AspectLimits->ChangeOrthographicSize)
            m_OrthographicSize = m_AspectLimits->FixedCameraWidth / m_AspectRatio / 2;
        size.y = screen / m_AspectRatio;
    } else {
        size.x = m_AspectRatio / screen;
    }
    m_ViewPort = {(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y};
}

void CameraSizeCalculator::ApplyAspect(Camera& camera) const {
    if (!m_AspectLimits)
        return;
    camera.OrthographicSize = m_OrthographicSize.value_or(camera.OrthographicSize);
    camera.SetAspect(m_AspectRatio);
    camera.Viewport = m_ViewPort;
}

} // namespace plumette
