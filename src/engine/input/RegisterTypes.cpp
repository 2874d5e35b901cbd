/*
 * Registers the collider components and hooks the queued input into the frame's input phase.
 */
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace plumette {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<BoxCollider, BoxCollider2D, MeshCollider, PolygonCollider2D>();

    // A second system would end one-frame states before anyone saw them.
    static bool isPolled = false;
    if (!std::exchange(isPolled, true))
        World::AddSystem(Phase::Input, [] { Input::BeginFrame(Time::UnscaledDelta()); });
}

} // namespace plumette
