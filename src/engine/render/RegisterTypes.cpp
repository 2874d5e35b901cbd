#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterRenderTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
