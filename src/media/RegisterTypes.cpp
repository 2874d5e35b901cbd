#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterMediaTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
