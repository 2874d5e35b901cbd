/*
 * Adds the audio and voiceover types to a TypeRegistry. RegisterMediaTypes is the single entry
 * point: it first has RegisterMovieAndVideoTypes add its types to the same registry, then adds its
 * own two groups, so a new audio or voice type belongs in one of those lists.
 */
#include "engine/scene/TypeRegistry.h"
#include "media/audio/AudioManager.h"
#include "media/audio/AudioManagerInitializer.h"
#include "media/audio/AudioRouteListener.h"
#include "media/audio/SimulatedStereoAudio.h"
#include "media/voice/VOElement.h"
#include "media/voice/VoiceOverInitializer.h"
#include "media/voice/VoiceoverCollections.h"
#include "media/voice/VoiceoverManager.h"
#include "media/voice/Voiceovers.h"

namespace plumette {

void RegisterMovieAndVideoTypes(TypeRegistry& types);

void RegisterMediaTypes(TypeRegistry& types) {
    RegisterMovieAndVideoTypes(types);
    types.Add<AudioManager, AudioManagerInitializer, AudioManagerPauseHandler, AudioManagerSettings,
              AudioRouteListener, SimulatedStereoAudio>();
    types.Add<AddressableVoiceover, AssetBundleVoiceover, RandomVoiceover, Voiceover, VOElement,
              VoiceOverInitializer, VoiceOverSettings, VoiceoverManager, VoiceoverSequence>();
}

} // namespace plumette
