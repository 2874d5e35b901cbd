#pragma once

namespace plumette {

/// Makes the engine's own components and assets known to data files.
void RegisterEngineTypes();

} // namespace plumette
