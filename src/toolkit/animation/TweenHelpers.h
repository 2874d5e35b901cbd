#pragma once

#include "engine/scene/Component.h"

namespace plumette {

namespace TweenPauseHandler {

/// Makes every tween stand still while the game is paused, for the rest of the run.
void Initialize();

} // namespace TweenPauseHandler

/// A named list of points for a tween to follow.
class TweenPath : public Component {
public:
    static void Describe(Fields<TweenPath>& fields);

    std::vector<Vec3> GetWorldSpaceNodes() const;

    std::vector<Vec3> PathPoints;
    /// The points are in the object's own space.
    bool IsLocal = false;
    std::string PathName;
};

} // namespace plumette
