#pragma once

#include "engine/scene/Component.h"

namespace plumette {

/// Keeps "_Time" running in the material of its object's renderer, for shaders that shimmer.
/// The time wraps at a whole number of turns, so give sines whole-numbered speeds.
class ShaderClock : public Component {
protected:
    void OnFrame() override;
};

} // namespace plumette
