#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterParentsTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
