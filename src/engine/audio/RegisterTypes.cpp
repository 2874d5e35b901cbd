/*
 * Adds the audio source component to the given type registry.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
}

} // namespace plumette
