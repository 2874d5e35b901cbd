#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterInputTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
