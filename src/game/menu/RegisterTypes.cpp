#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterMenuTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
