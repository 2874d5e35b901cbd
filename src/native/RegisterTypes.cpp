#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterNativeTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
