#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterDataTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
