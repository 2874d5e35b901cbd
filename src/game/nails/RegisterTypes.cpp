#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterNailTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
