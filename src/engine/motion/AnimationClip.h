#pragma once

// Keyframe clips and the files that hold them. assets/animations/README.md gives the format.

#include "base/Value.h"
#include "engine/assets/DataNode.h"
#include "engine/motion/Curve.h"

#include <array>
#include <memory>

namespace plumette {

struct ReadContext;

/// The keys of one property of one object.
struct AnimationTrack {
    /// How the keyed values combine with the value that the property has at rest.
    enum class Mode { Replace, Add, Multiply };

    struct TextKey {
        float time;
        DataNode value;
    };

    std::string objectPath;
    std::string property;
    Mode mode = Mode::Replace;
    /// For x, y, z, w or r, g, b, a. An empty curve leaves its part alone.
    std::array<Curve, 4> curves;
    /// In place of the curves, for values that cannot blend, such as sprite names.
    std::vector<TextKey> textKeys;
    /// Where it was written, to report a mistake.
    DataNode source;
};

/// A call by method name when the clip passes a time.
struct AnimationEvent {
    float time = 0;
    std::string method;
    /// From the player's object; empty for that object itself.
    std::string objectPath;
    Value argument;
};

/// Tracks and events over a length of time.
struct AnimationClip {
    // Every clip that is read from data has these two, whether or not anything listens.
    static constexpr std::string_view kStartEvent = "OnAnimationClipStart";
    static constexpr std::string_view kEndEvent = "OnAnimationClipEnd";

    /// "FILE/Name" is the clip Name of animations/FILE.yaml.
    static std::shared_ptr<AnimationClip> LoadResource(std::string_view path);
    /// The clip takes the name of the node's key.
    static std::shared_ptr<AnimationClip> ReadResource(const DataNode& node, const ReadContext& context);

    /// Adds the start event and the end event, each unless it is there already.
    void AddBoundaryEvents();

    std::string name;
    float length = 0;
    bool loops = false;
    /// Once the game has had no input for `ClipDriver::kQuietSeconds`, the pose moves on only in steps this
    /// long, for a slow idle whose steps nobody sees. 0 poses it in every frame.
    float restStepSeconds = 0;
    std::vector<AnimationTrack> tracks;
    /// In the order of their times.
    std::vector<AnimationEvent> events;
};

/// The clips of one puppet or prop: the file animations/PATH.yaml.
struct ClipSet {
    static std::shared_ptr<ClipSet> LoadResource(std::string_view path);
    static std::shared_ptr<ClipSet> ReadResource(const DataNode& node, const ReadContext& context);

    std::shared_ptr<AnimationClip> Find(std::string_view name) const;

    std::vector<std::shared_ptr<AnimationClip>> clips;
    /// What plays when a player is enabled; may be empty.
    std::string defaultClip;
};

} // namespace plumette
