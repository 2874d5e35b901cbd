#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterHubTypes(TypeRegistry& types);

void RegisterCrossPromoTypes([[maybe_unused]] TypeRegistry& types) {
    RegisterHubTypes(types);
}

} // namespace plumette
