#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterFrameworkTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
