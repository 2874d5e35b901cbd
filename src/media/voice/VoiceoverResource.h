#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/audio/AudioClip.h"

namespace plumette {

/// Describes one narrated line to the scheduler: how it competes, its timings and where its clip is.
class VoiceoverResource : public SettingsAsset {
public:
    enum class ePriority {
        VERY_LOW = -2000,
        LOW = -1000,
        MEDIUM = 0,
        HIGH = 1000,
        VERY_HIGH = 2000,
        DEFAULT = 0
    };
    BOOST_DESCRIBE_NESTED_ENUM(ePriority, VERY_LOW, LOW, MEDIUM, HIGH, VERY_HIGH, DEFAULT)

    static void Describe(Fields<VoiceoverResource>& fields);

    const std::string& Name() const { return AssetName(); }

    /// Loads on first use. Null when there is none.
    virtual AudioClipPtr GetAudioClip() = 0;
    /// The length in seconds of the clip that it would play now; 0 without one.
    float PlaybackDuration();

    /// Forgets how far a collection has got.
    virtual void Reset() {}
    virtual void OnStarted() {}
    virtual void OnEnded() {}

    /// Compares names and settings, so that a copy equals its asset.
    bool operator==(const VoiceoverResource& other) const;

    /// Seconds from a request to its turn.
    float DelayDuration = 0;
    /// When above 0, requests are ignored from its start until this many seconds after its end.
    float DisableDuration = 0;
    /// Seconds after its end in which waiting lines do not advance.
    float PostPlaybackDelayDuration = 0;
    /// It interrupts a line whatever the priorities.
    bool IsForced = false;
    /// It waits behind a line instead of competing with it.
    bool IsQueueable = false;
    ePriority Priority = ePriority::MEDIUM;
    /// A locale whose clip, if it has one, is used in place of the current locale's.
    std::string LocaleOverride;

protected:
    /// Compares what a subclass adds. `other` is of the same class.
    virtual bool HasSameSettings(const VoiceoverResource& /*other*/) const { return true; }
};

using VoiceoverResourcePtr = std::shared_ptr<VoiceoverResource>;

} // namespace plumette
