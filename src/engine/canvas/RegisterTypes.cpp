#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterCanvasTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
