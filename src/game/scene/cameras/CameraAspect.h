#pragma once

#include "base/Math.h"
#include "engine/assets/SettingsAsset.h"

namespace plumette {

class Camera;

/// The screen shapes that the game supports, and how the cameras are fitted to them.
class CameraAspect : public SettingsAsset {
public:
    enum class eDimension { WIDTH, HEIGHT };
    BOOST_DESCRIBE_NESTED_ENUM(eDimension, WIDTH, HEIGHT)

    static constexpr float kDefaultCameraWidth = 768;

    static void Describe(Fields<CameraAspect>& fields);

    /// The least and the greatest ratio of width to height.
    std::pair<float, float> Get() const;

    bool ChangeOrthographicSize = true;
    eDimension FitTo = eDimension::WIDTH;
    /// World units across the view.
    float FixedCameraWidth = kDefaultCameraWidth;

private:
    Vec2 m_ScreenSizeTallest{1};
    Vec2 m_ScreenSizeWidest{1};
};

/// Works out the shape of the view for this screen, with centred bars beyond the limits.
class CameraSizeCalculator {
public:
    static constexpr std::string_view kCameraAspectPath = "Prefabs/Cameras/CameraAspect";

    void CalculateAspect();
    void ApplyAspect(Camera& camera) const;

private:
    std::shared_ptr<CameraAspect> m_AspectLimits;
    std::optional<float> m_OrthographicSize;
    float m_AspectRatio = 0;
    Rect m_ViewPort;
};

} // namespace plumette
