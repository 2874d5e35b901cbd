#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterTrayTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
