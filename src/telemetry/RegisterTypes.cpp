#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterTelemetryTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace plumette
