#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterTextTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
