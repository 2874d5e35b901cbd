#pragma once

// The parents' screens may leave out any of their parts. These do nothing to one that is missing.

#include "engine/scene/SceneObject.h"

namespace plumette {

inline void SetShown(SceneObject* object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

/// Shows or hides the component's whole object.
inline void SetShown(const Component* component, bool isShown) {
    if (component)
        component->Object().SetActive(isShown);
}

} // namespace plumette
