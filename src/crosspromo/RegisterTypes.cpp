#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterCrossPromoTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
