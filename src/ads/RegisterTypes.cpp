#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterAdsTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
