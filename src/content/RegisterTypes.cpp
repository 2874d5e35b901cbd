#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterContentTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
