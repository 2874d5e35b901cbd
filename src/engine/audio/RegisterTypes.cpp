#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterAudioTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
