#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterMotionTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
