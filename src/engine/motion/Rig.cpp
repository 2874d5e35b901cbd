/*
 * Applies animation clips to an object tree by resolving each track's path and property name to an
 * object that can read and write that value. Posing binds the clip's tracks, resets every known
 * property, mixes the tracks in and writes the results. Because properties are shared between
 * clips and outlast them, one that the new clip leaves out returns to its rest value. Numbers
 * blend from a held pose, while switches and named values change at once.
 */
#include "engine/motion/Rig.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <bit>

namespace plumette {
namespace {

/// How the values of one field type pass through the four numbers that curves work with.
struct Numeric {
    const std::type_info& type;
    Vec4 (*get)(BoundField);
    void (*set)(BoundField, Vec4);
};

// Smaller types are padded on reading, and the setters ignore the surplus parts. Whole numbers are
// rounded as they are written, so they can be blended as fractions. The colour entry relies on
// `Color` being four floats in the order red, green, blue, alpha.
const Numeric kNumerics[] = {
    {typeid(float), [](BoundField f) { return Vec4(f.Get<float>()); },
     [](BoundField f, Vec4 v) { f.Set(v.x); }},
    {typeid(int), [](BoundField f) { return Vec4(float(f.Get<int>())); },
     [](BoundField f, Vec4 v) { f.Set(RoundToInt(v.x)); }},
    {typeid(Vec2), [](BoundField f) { return Vec4(f.Get<Vec2>(), 0, 0); },
     [](BoundField f, Vec4 v) { f.Set(Vec2(v)); }},
    {typeid(Vec3), [](BoundField f) { return Vec4(f.Get<Vec3>(), 0); },
     [](BoundField f, Vec4 v) { f.Set(Vec3(v)); }},
    {typeid(Vec4), [](BoundField f) { return f.Get<Vec4>(); }, [](BoundField f, Vec4 v) { f.Set(v); }},
    {typeid(Color), [](BoundField f) { return std::bit_cast<Vec4>(f.Get<Color>()); },
     [](BoundField f, Vec4 v) {
         f.Set(Color{v.x, v.y, v.z, v.w});
     }},
};

const DataNode& TextAt(const AnimationTrack& track, float time) {
    // Finds the first key after `time` and steps back one. With keys at 0 and 1, a time of 0.5
    // gives the first and a time of 1 the second; a time before the first key also gives the
    // first. There must be at least one key, sorted by time.
    const auto next = std::ranges::upper_bound(track.textKeys, time, {}, &AnimationTrack::TextKey::time);
    return (next == track.textKeys.begin() ? next : next - 1)->value;
}

} // namespace

/// One property of one object. A pose is `Reset`, then `Mix` with each of its tracks, then `Write`.
class AnimatedProperty {
public:
    virtual ~AnimatedProperty() = default;

    /// Throws a DataError unless the track's values suit the property.
    virtual void Check(const AnimationTrack& track) const = 0;
    // Does nothing by default, since switches and named values have no in-between to blend from.
    virtual void Hold() {}
    virtual void Reset() = 0;
    virtual void Mix(const AnimationTrack& track, float time) = 0;
    virtual void Write(float weight) = 0;
};

namespace {

/// A number, vector or colour. The parts that no clip has driven are left to other code.
class BlendedProperty : public AnimatedProperty {
public:
    BlendedProperty(Component& owner, BoundField field, const Numeric& numeric, bool isAngle)
        : m_Owner(&owner), m_Field(field), m_Numeric(numeric), m_IsAngle(isAngle),
          m_Rest(numeric.get(field)) {}

    void Check(const AnimationTrack& track) const override {
        if (!track.textKeys.empty())
            track.source.Fail("'" + track.source.Key() + "' takes numbers or colours");
    }

    void Hold() override {
        // The field lies in the owner, so it is not touched once the owner is gone.
        if (m_Owner)
            m_Held = m_Numeric.get(m_Field);
    }

    void Reset() override {
        m_Value = m_Rest;
        // `m_Moved` is left alone here: it remembers what earlier poses changed and still has to
        // be brought back.
        m_Keyed = glm::bvec4(false);
    }

    void Mix(const AnimationTrack& track, float time) override {
        // A part without a curve is skipped and stays at rest. Add and Multiply work on the rest
        // value or on what an earlier track of the same pose made of it, so track order matters.
        for (int part = 0; part < 4; ++part) {
            if (track.curves[part].IsEmpty())
                continue;
            const float value = track.curves[part].Evaluate(time);
            switch (track.mode) {
            case AnimationTrack::Mode::Replace: m_Value[part] = value; break;
            case AnimationTrack::Mode::Add: m_Value[part] += value; break;
            case AnimationTrack::Mode::Multiply: m_Value[part] *= value; break;
            }
            m_Keyed[part] = m_Moved[part] = true;
        }
    }

    void Write(float weight) override {
        if (!m_Owner || !glm::any(m_Moved))
            return;
        // Starts from the current value, so that parts no clip has moved keep what other code
        // wrote there.
        Vec4 value = m_Numeric.get(m_Field);
        for (int part = 0; part < 4; ++part) {
            const float from = m_Held[part], to = m_Value[part];
            // At weight 0 this gives the held value and at 1 exactly the new one. Held at 10 and
            // heading for 20, a weight of 0.25 gives 20 - 10 * 0.75 = 12.5. Angles take their
            // difference from `DeltaAngle` instead of subtracting.
            if (m_Moved[part])
                value[part] = to - (m_IsAngle ? DeltaAngle(from, to) : to - from) * (1 - weight);
        }
        // At full weight, the parts this clip does not key have just been set to rest, so they are
        // released to other code. During a blend they must stay marked, or they would stop
        // halfway.
        if (weight >= 1)
            m_Moved = m_Keyed;
        m_Numeric.set(m_Field, value);
    }

private:
    Ref<Component> m_Owner;
    BoundField m_Field;
    const Numeric& m_Numeric;
    bool m_IsAngle;
    // The held and current values are initialized from the rest value, so it must be declared
    // first.
    Vec4 m_Rest, m_Held = m_Rest, m_Value = m_Rest;
    glm::bvec4 m_Keyed{false}; // By the clip that plays.
    glm::bvec4 m_Moved{false}; // Keyed, or not yet back at rest.
};

/// Something that is on or off.
class SwitchProperty : public AnimatedProperty {
public:
    SwitchProperty(Callback<bool> set, bool rest) : m_Set(std::move(set)), m_Rest(rest) {}

    void Check(const AnimationTrack& track) const override {
        if (track.textKeys.empty())
            track.source.Fail("'" + track.source.Key() + "' takes true or false");
        // The result is dropped; reading it here brings out a bad value before the clip plays.
        for (const auto& key : track.textKeys)
            key.value.Bool();
    }

    void Reset() override { m_Value.reset(); }
    void Mix(const AnimationTrack& track, float time) override { m_Value = TextAt(track, time).Bool(); }

    void Write(float) override {
        // Writes while a clip drives the switch, and once more with the rest value after it stops.
        // The exchange must come first, or `||` could skip it and the flag would go stale.
        if (std::exchange(m_Moved, m_Value.has_value()) || m_Value)
            m_Set(m_Value.value_or(m_Rest));
    }

private:
    Callback<bool> m_Set;
    bool m_Rest, m_Moved = false;
    std::optional<bool> m_Value;
};

/// A field that is written as in a scene file, whenever its key changes. `T` holds its rest value.
template <class T>
class TextProperty : public AnimatedProperty {
public:
    TextProperty(Component& owner, BoundField field)
        : m_Owner(&owner), m_Field(field), m_Rest(field.Get<T>()) {}

    void Check(const AnimationTrack& track) const override {
        if (track.textKeys.empty())
            track.source.Fail("'" + track.source.Key() + "' takes names");
        for (const auto& key : track.textKeys)
            ReadAs<T>(key.value);
    }

    void Reset() override { m_Value = nullptr; }
    void Mix(const AnimationTrack& track, float time) override { m_Value = &TextAt(track, time); }

    void Write(float) override {
        // Comparing nodes by address parses a value only when the key changes. Null stands for the
        // rest value, which is written once when a clip lets go.
        if (m_Owner && std::exchange(m_Written, m_Value) != m_Value)
            m_Field.Set(m_Value ? ReadAs<T>(*m_Value) : m_Rest);
    }

private:
    Ref<Component> m_Owner;
    BoundField m_Field;
    T m_Rest;
    // These point into the clip's own keys. They stay valid because the rig's bindings hold the
    // clip.
    const DataNode *m_Value = nullptr, *m_Written = nullptr;
};

std::unique_ptr<AnimatedProperty> PropertyFor(Component& owner, BoundField field, bool isAngle = false) {
    for (const Numeric& numeric : kNumerics) {
        if (field && field.field->Type() == numeric.type)
            return std::make_unique<BlendedProperty>(owner, field, numeric, isAngle);
    }
    if (field.Is<bool>())
        return std::make_unique<SwitchProperty>(Callback<bool>(&owner, [field](bool on) { field.Set(on); }),
                                                field.Get<bool>());
    if (field.Is<std::string>())
        return std::make_unique<TextProperty<std::string>>(owner, field);
    if (field.Is<std::shared_ptr<Sprite>>())
        return std::make_unique<TextProperty<std::shared_ptr<Sprite>>>(owner, field);
    return nullptr;
}

/// `name` is "active", "material._Property", "Type.field", or a field of the first component that has it.
std::unique_ptr<AnimatedProperty> FindProperty(SceneObject& object, std::string_view name) {
    // Tested ahead of the fields, so a component field of the same name cannot take its place.
    if (name == "active")
        return std::make_unique<SwitchProperty>(Callback<bool>(&object, &SceneObject::SetActive),
                                                object.IsActive());
    // Transform fields win over those of other components. Rotation alone is blended as an angle.
    if (Transform& transform = object.GetTransform(); const BoundField field = transform.FindField(name))
        return PropertyFor(transform, field, name == "rotation");

    const auto [type, field] = SplitOnce(name, ".");
    if (type == "material") {
        const auto renderer = object.GetComponent<Renderer>();
        return renderer ? PropertyFor(*renderer, renderer->FindMaterialField(field)) : nullptr;
    }
    for (Component* component : object.GetComponents<Component>()) {
        if (!field.empty() && component->GetTypeInfo().name != type)
            continue;
        // Reached only by "Type.enabled", because a name without a dot leaves `field` empty.
        if (field == "enabled")
            return std::make_unique<SwitchProperty>(Callback<bool>(component, &Component::SetEnabled),
                                                    component->IsEnabled());
        // A component whose field is missing or of an unsuitable type is passed over, and the
        // search goes on.
        if (auto property = PropertyFor(*component, component->FindField(field.empty() ? name : field)))
            return property;
    }
    return nullptr;
}

std::unique_ptr<AnimatedProperty> PropertyOf(const AnimationTrack& track, SceneObject& root) {
    const Ref<SceneObject> object = track.objectPath == "." ? Ref(&root) : root.Find(track.objectPath);
    if (!object)
        track.source.Fail("there is no object '" + track.objectPath + "' under " + root.Path());
    auto property = FindProperty(*object, track.property);
    if (!property)
        track.source.Fail(object->Path() + " has no '" + track.property + "' that a clip can drive");
    return property;
}

} // namespace

// Defined here because destroying the map needs the complete `AnimatedProperty`, which the header
// only declares.
Rig::Rig() = default;
Rig::~Rig() = default;

void Rig::Check(const AnimationClip& clip, SceneObject& root) {
    // The properties are built for the test and thrown away, so nothing in the scene is written.
    for (const AnimationTrack& track : clip.tracks)
        PropertyOf(track, root)->Check(track);
}

void Rig::HoldPose() {
    // Properties bound later are not covered; they blend from their rest value until the next
    // hold.
    for (const auto& [name, property] : m_Properties)
        property->Hold();
}

void Rig::Pose(const std::shared_ptr<AnimationClip>& clip, SceneObject& root, float time, float weight) {
    // Comes first, as it may add properties that must go through the steps below.
    const auto& bound = Bind(clip, root);
    for (const auto& [name, property] : m_Properties)
        property->Reset();
    for (size_t i = 0; i < bound.size(); ++i) {
        if (bound[i])
            bound[i]->Mix(clip->tracks[i], time);
    }
    // Writes the properties of earlier clips too, which is what takes them back to rest.
    for (const auto& [name, property] : m_Properties)
        property->Write(weight);
}

const std::vector<AnimatedProperty*>& Rig::Bind(const std::shared_ptr<AnimationClip>& clip,
                                                SceneObject& root) {
    auto& bound = m_Bindings[clip];
    // Each pass appends one entry, so entry i belongs to track i. Once the clip is bound, later
    // calls skip the loop.
    while (bound.size() < clip->tracks.size()) {
        const AnimationTrack& track = clip->tracks[bound.size()];
        try {
            const std::string name = track.objectPath + ':' + track.property;
            // If the name is known, the newly built property is discarded and the old one stays.
            // That matters because the old one read its rest value before clips moved the field.
            // The plain pointers stay good, since the map owns each property by pointer and drops
            // none.
            AnimatedProperty& property =
                *m_Properties.try_emplace(name, PropertyOf(track, root)).first->second;
            property.Check(track);
            bound.push_back(&property);
        } catch (const DataError& error) {
            Log::Write(LogLevel::Error, error.what());
            // Null keeps the numbering in step, and the track is not looked up or logged again.
            bound.push_back(nullptr);
        }
    }
    return bound;
}

} // namespace plumette
