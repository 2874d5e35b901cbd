#pragma once

#include "engine/render/Sprite.h"
#include "framework/metadata/Paths.h"

namespace plumette {

/// Marks the controls of the UI framework.
class IVUIElement {
public:
    virtual ~IVUIElement() = default;
};

namespace BuildInfo {
constexpr bool IsVeltoGames = false;
}

namespace PlatformUtility {
/// Whose per-platform settings apply.
constexpr eRuntimePlatform GetTargetPlatform() {
    return eRuntimePlatform::Android;
}
} // namespace PlatformUtility

/// The view of the GUI camera in world units, as it was when first asked for.
namespace ScreenUtility {

float ScreenWidth();
float ScreenHeight();
float HalfScreenWidth();
float HalfScreenHeight();
/// The edges count as on screen. A negative buffer shrinks the area.
bool IsPointOnScreen(Vec2 point, float edgeBuffer = 0);

} // namespace ScreenUtility

Color Invert(Color color, bool includeAlpha = false);
/// A sprite of the whole texture, named like it; null for none.
std::shared_ptr<Sprite> ToSprite(const std::shared_ptr<Texture>& texture);

} // namespace plumette
