#pragma once

// Finding a control's neighbours from where they lie. Candidates that are inactive or have no navigation
// are passed over, and the first of equally near ones wins. Each search gives null when it finds none.

#include "engine/canvas/controls/Selectable.h"

namespace plumette {

using SelectableList = std::vector<Ref<canvas::Selectable>>;

/// The nearest candidate within 45 degrees of the ends of the edge that faces this way.
canvas::Selectable* FindNearestSelectable(const canvas::Selectable& selectable,
                                          const SelectableList& candidates, canvas::Direction direction);
/// The nearest in any direction.
canvas::Selectable* FindNearestSelectable(const canvas::Selectable& selectable,
                                          const SelectableList& candidates);

/// In degrees; positive when `to` lies clockwise of `from`.
float GetSignedAngle(Vec2 from, Vec2 to);

} // namespace plumette
