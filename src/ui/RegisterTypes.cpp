#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterUiTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
