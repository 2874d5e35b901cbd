#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterPlatformTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
