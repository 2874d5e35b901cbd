#pragma once

#include "drive/Target.h"
#include "engine/scene/SceneObject.h"

/// What the driver can see of the running game. Pixels count from the bottom left unless said otherwise.
namespace plumette::Sight {

/// Between screen pixels and those of a screenshot, which count from the top left; either way.
Vec2 Flip(Vec2 pixel);

/// The object that a target names, or else why there is none.
struct Match {
    Ref<SceneObject> object;
    std::string problem;
};
Match Find(const Target& target);

/// Around its collider or its canvas rectangle, or else what it draws; nothing when no camera shows its
/// layer.
std::optional<Rect> ScreenBox(const SceneObject& object);

/// Where a finger can reach an object, or else what is in its way.
struct Reach {
    Vec2 point{};
    std::string obstacle;
};
/// At the fractions of its box, if given; else as near to its middle as can be.
Reach FindReach(const SceneObject& object, std::optional<Vec2> fractions);
Vec2 PointIn(const Rect& box, Vec2 fractions);

/// The share of the object's box on the screen whose pixels change when the object is not drawn, from 0
/// to 1; nothing when none of its box is on the screen. Zero means that it draws nothing that shows: it is
/// covered, transparent or outside its camera's view.
std::optional<float> ShareDrawn(SceneObject& object);
/// The share of the middle of the object's box (half its width and height) whose pixels change when
/// `cover` is not drawn; zero when the cover lies behind the object or elsewhere.
std::optional<float> ShareCoveredBy(SceneObject& object, SceneObject& cover);

/// After a press on `object`: the path of another object that swallowed the finger first, if one did.
std::optional<std::string> Thief(const SceneObject& object);

/// The objects on the screen that take touches, in hierarchy order.
std::vector<Ref<SceneObject>> Touchables();
std::string DescribeTouchables();
std::string DescribeEverything();

} // namespace plumette::Sight
