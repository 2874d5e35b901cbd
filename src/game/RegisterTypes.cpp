#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
