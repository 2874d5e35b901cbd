#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterVideoTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
