/*
 * Adds the video component to the registry that is passed in.
 */
#include "engine/scene/TypeRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace plumette {

void RegisterVideoTypes(TypeRegistry& types) {
    types.Add<VideoPlayer>();
}

} // namespace plumette
