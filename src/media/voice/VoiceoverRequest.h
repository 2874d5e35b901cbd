#pragma once

#include "base/Event.h"

#include <string>

namespace plumette {

class AudioSource;
class VoiceoverResource;

/// Is given the line's resource, which may be null. A method that takes nothing fits too.
using VoiceoverCallback = Callback<VoiceoverResource*>;

/// All that a request for a line may carry besides the line. An ignored line reports OnIgnore, OnStart
/// and OnEnd at once, an interrupted one OnInterrupt and OnEnd, and a sequence OnStart and OnEnd for each
/// of its lines.
struct VoiceoverRequest {
    VoiceoverCallback OnStart;
    VoiceoverCallback OnEnd;
    VoiceoverCallback OnPause;
    VoiceoverCallback OnResume;
    VoiceoverCallback OnInterrupt;
    VoiceoverCallback OnIgnore;
    /// The narrator's source when empty.
    Ref<AudioSource> Source;
    std::string LocaleOverride;
};

} // namespace plumette
