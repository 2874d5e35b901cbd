#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterToolkitTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
