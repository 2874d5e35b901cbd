#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterHandTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
