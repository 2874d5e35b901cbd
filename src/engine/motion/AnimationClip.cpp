/*
 * Builds animation clips and sets of clips from data nodes. ClipSet::ReadResource hands each clip
 * entry to AnimationClip::ReadResource, which reads tracks through ReadTrack and events through
 * ReadEvent. Length, event order and boundary events come last, because they depend on all keys
 * and events having been read. Mistakes in the data are reported through Fail on the node where
 * they stand.
 */
#include "engine/motion/AnimationClip.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Codec.h"

#include <fmt/format.h>

namespace plumette {
namespace {

using Mode = AnimationTrack::Mode;

/// A short name for some parts of a property.
struct Shorthand {
    std::string_view name, property;
    /// The parts that a single number sets.
    int firstPart, partCount;
    Mode mode = Mode::Replace;
};

// The part range applies to a single number: `scale: 2` sets x and y and leaves z alone. A list
// starts at the same first part but sets as many parts as it has numbers.
constexpr Shorthand kShorthands[] = {
    {"x", "position", 0, 1},
    {"y", "position", 1, 1},
    {"z", "position", 2, 1},
    {"move", "position", 0, 2, Mode::Add},
    {"moveX", "position", 0, 1, Mode::Add},
    {"moveY", "position", 1, 1, Mode::Add},
    {"angle", "rotation", 2, 1},
    {"turn", "rotation", 2, 1, Mode::Add},
    {"scale", "scale", 0, 2},
    {"scaleX", "scale", 0, 1},
    {"scaleY", "scale", 1, 1},
    {"grow", "scale", 0, 2, Mode::Multiply},
    {"growX", "scale", 0, 1, Mode::Multiply},
    {"growY", "scale", 1, 1, Mode::Multiply},
    {"alpha", "color", 3, 1},
    {"material.alpha", "material._Color", 3, 1},
};

// A name without a shorthand is taken as the property itself, and a single number then sets all
// four parts. The result can view `name`, so it must not outlive it.
Shorthand ShorthandFor(std::string_view name) {
    const auto found = std::ranges::find(kShorthands, name, &Shorthand::name);
    return found != std::end(kShorthands) ? *found : Shorthand{name, name, 0, 4};
}

/// The numbers that a value stands for; none when it is text.
std::vector<float> NumbersOf(const DataNode& value, int partCount) {
    if (value.IsList())
        return ReadAs<std::vector<float>>(value);
    // Looked for before the quoted check, because YAML takes an unquoted # for the start of a
    // comment, so colors come in quotes.
    if (value.Text().starts_with('#')) {
        const auto color = ReadAs<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    // Quotes keep a number as text. Text that does not parse gives an empty result, which
    // ReadTrack turns into a text key.
    const auto number = value.IsQuoted() ? std::nullopt : ParseFloat(value.Text());
    return number ? std::vector(partCount, *number) : std::vector<float>();
}

AnimationTrack ReadTrack(const std::string& objectPath, const DataNode& node, KeyBlend usualBlend) {
    const Shorthand shorthand = ShorthandFor(node.Key());
    AnimationTrack track{objectPath, std::string(shorthand.property), shorthand.mode, {}, {}, node};
    std::array<std::vector<Curve::Key>, 4> keys;

    // A map holds one value for each key time. Anything else is a single value, read as a track
    // with one key.
    for (const DataNode& value : node.IsMap() ? node.Entries() : std::span(&node, 1)) {
        const Curve::Key key = node.IsMap() ? ReadKeyTime(value, usualBlend) : Curve::Key{};
        const std::vector<float> numbers = NumbersOf(value, shorthand.partCount);
        // Must come before the numbers are stored, as there are only four parts: `y` with a list
        // of four would need 1 + 4.
        if (shorthand.firstPart + numbers.size() > keys.size())
            value.Fail("too many numbers for " + node.Key());
        if (numbers.empty())
            track.textKeys.push_back({key.time, value});
        for (size_t i = 0; i < numbers.size(); ++i)
            keys[shorthand.firstPart + i].push_back({key.time, numbers[i], key.blend});
    }

    // Every key with numbers writes to the first part, so looking at that one is enough.
    if (!track.textKeys.empty() && !keys[shorthand.firstPart].empty())
        node.Fail("a track takes numbers or text, not both");
    // LastKeyTime takes the last text key as the latest. The stable sort keeps keys of equal time
    // in file order.
    std::ranges::stable_sort(track.textKeys, {}, &AnimationTrack::TextKey::time);
    for (size_t part = 0; part < keys.size(); ++part)
        track.curves[part] = Curve(std::move(keys[part]));
    return track;
}

/// "Method", "Path:Method" or [either, argument], keyed by its time.
AnimationEvent ReadEvent(const DataNode& node) {
    if (node.IsList() && node.Items().size() != 2)
        node.Fail("expected [method, argument]");
    const std::string& call = (node.IsList() ? node.Items()[0] : node).Text();
    const size_t colon = call.find(':');
    // "Door:Open" gives the method Open and the path Door. Without a colon, npos + 1 wraps to 0,
    // so the whole text is the method and the path is empty.
    return {ReadKeyTime(node).time, call.substr(colon + 1), colon == call.npos ? "" : call.substr(0, colon),
            node.IsList() ? ReadAs<Value>(node.Items()[1]) : Value()};
}

float LastKeyTime(const AnimationClip& clip) {
    float last = 0;
    for (const AnimationTrack& track : clip.tracks) {
        for (const Curve& curve : track.curves)
            last = std::max(last, curve.IsEmpty() ? 0 : curve.Keys().back().time);
        last = std::max(last, track.textKeys.empty() ? 0 : track.textKeys.back().time);
    }
    // Events are not sorted yet at this point, so each one is looked at.
    for (const AnimationEvent& event : clip.events)
        last = std::max(last, event.time);
    return last;
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::LoadResource(std::string_view path) {
    // "a/b/walk" looks for the clip "walk" in the set "a/b". A path without a slash names no set
    // and finds nothing.
    const size_t slash = path.rfind('/');
    const auto set = slash == path.npos ? nullptr : Resources::Load<ClipSet>(path.substr(0, slash));
    return set ? set->Find(path.substr(slash + 1)) : nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::ReadResource(const DataNode& node, const ReadContext&) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = node.Key();
    // Looked up before the loop, so it applies to all tracks wherever it stands in the clip.
    const DataNode* blend = node.Find("blend");
    const KeyBlend usualBlend = blend ? ReadKeyBlend(blend->Text(), *blend) : KeyBlend{};

    for (const DataNode& entry : node.Entries()) {
        if (entry.Key() == "loop") {
            clip->loops = entry.Bool();
        } else if (entry.Key() == "restStep") {
            clip->restStepSeconds = entry.Float();
            if (clip->restStepSeconds < 0)
                entry.Fail("a step cannot be negative");
        } else if (entry.Key() == "events") {
            for (const DataNode& event : entry.Entries())
                clip->events.push_back(ReadEvent(event));
        } else if (entry.Key() != "length" && entry.Key() != "blend") {
            // One entry can animate several objects: "Left, Right" gives each path its own copy of
            // every track.
            for (const std::string& path : Split(entry.Key(), ",")) {
                for (const DataNode& track : entry.Entries())
                    clip->tracks.push_back(ReadTrack(std::string(Trim(path)), track, usualBlend));
            }
        }
    }

    const DataNode* length = node.Find("length");
    // Without a given length the clip ends at its last key or event, or at 0 if it has none.
    clip->length = length ? length->Float() : LastKeyTime(*clip);
    if (length && clip->length < LastKeyTime(*clip))
        length->Fail("the clip has keys or events after its end");
    std::ranges::stable_sort(clip->events, {}, &AnimationEvent::time);
    // Runs after the sort, so the start event comes ahead of others at time 0 and the end event
    // behind others at the end.
    clip->AddBoundaryEvents();
    return clip;
}

void AnimationClip::AddBoundaryEvents() {
    // A clip that lists a boundary event itself keeps it at its own time and gets no second one.
    const auto lacks = [this](std::string_view method) {
        return std::ranges::find(events, method, &AnimationEvent::method) == events.end();
    };
    if (lacks(kStartEvent))
        events.insert(events.begin(), {0, std::string(kStartEvent)});
    if (lacks(kEndEvent))
        events.push_back({length, std::string(kEndEvent)});
}

std::shared_ptr<ClipSet> ClipSet::LoadResource(std::string_view path) {
    const auto file = Resources::FindFile("animations", path, {".yaml"});
    return file ? ReadResource(DataNode::ParseFile(*file), {}) : nullptr;
}

std::shared_ptr<ClipSet> ClipSet::ReadResource(const DataNode& node, const ReadContext& context) {
    auto set = std::make_shared<ClipSet>();
    for (const DataNode& entry : node.Entries()) {
        if (entry.Key() == "slots") {
            // The slots are empty clips with numbered names: 2 slots give Custom000 and Custom001.
            for (int slot = 0; slot < entry.Integer(); ++slot)
                set->clips.push_back(
                    std::make_shared<AnimationClip>(AnimationClip{fmt::format("Custom{:03}", slot)}));
        } else if (entry.Key() != "default") {
            set->clips.push_back(AnimationClip::ReadResource(entry, context));
        }
    }
    // Checked after all entries are read, so the default can name a clip that stands further down.
    if (const DataNode* name = node.Find("default")) {
        set->defaultClip = name->Text();
        if (!set->Find(set->defaultClip))
            name->Fail("there is no clip '" + set->defaultClip + "'");
    }
    return set;
}

std::shared_ptr<AnimationClip> ClipSet::Find(std::string_view name) const {
    // When names repeat, the first clip wins.
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found != clips.end() ? *found : nullptr;
}

} // namespace plumette
