#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterGameSceneTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
