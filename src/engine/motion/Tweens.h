#pragma once

// Ready-made tweens. Each starts from the value that it finds when it begins to move, and has the thing
// that it changes as its target.

#include "engine/motion/Spline.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace plumette {

class Material;

namespace Tweens {

Tween Move(Transform& target, Vec3 to, float seconds);
Tween MoveX(Transform& target, float to, float seconds);
Tween MoveY(Transform& target, float to, float seconds);
Tween LocalMove(Transform& target, Vec3 to, float seconds);
Tween LocalMoveX(Transform& target, float to, float seconds);
Tween LocalMoveY(Transform& target, float to, float seconds);

Tween Scale(Transform& target, Vec3 to, float seconds);
Tween Scale(Transform& target, float to, float seconds);

// To Euler angles in degrees, the shorter way round.
Tween Rotate(Transform& target, Vec3 to, float seconds);
Tween LocalRotate(Transform& target, Vec3 to, float seconds);

// A punch swings out by `punch` and dies away where it began. `vibrato` is the swings per second, and
// `elasticity` (0..1) how far they go past the start on the other side.
Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// From where the target stands through the world positions `points`.
Tween Path(Transform& target, std::vector<Vec3> points, float seconds, PathType type = PathType::CatmullRom,
           int resolution = 10);

/// The alpha of anything with `Alpha()` and `SetAlpha()`: a sprite, a canvas group.
template <class T>
requires requires(T& target) {
    target.SetAlpha(target.Alpha());
}
Tween Fade(T& target, float to, float seconds) {
    return To<float>(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to,
        seconds);
}

/// The colour of anything with `GetColor()` and `SetColor()`: a sprite, a text, an image.
template <class T>
requires requires(T& target) {
    target.SetColor(target.GetColor());
}
Tween Tint(T& target, Color to, float seconds) {
    return To<Color>(
        target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); },
        to, seconds);
}

/// The alpha of the material's main colour.
Tween Fade(const std::shared_ptr<Material>& material, float to, float seconds);
Tween Tint(const std::shared_ptr<Material>& material, Color to, float seconds);
Tween Float(const std::shared_ptr<Material>& material, std::string property, float to, float seconds);

} // namespace Tweens
} // namespace plumette
