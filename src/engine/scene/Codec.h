#pragma once

// How each kind of value is read from YAML and copied with its object.
//
//   numbers, bool, text   as written            enum         its name
//   Vec2, Vec3, Vec4      [x, y, z], or one number for all; missing ones keep their value
//   Color                 "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]       Rect   [x, y, width, height]
//   vector, array         a list                map          a map     optional   the value, or ~
//   record                a map of the fields that its Describe lists; a public OnLoaded() runs after
//   shared_ptr<Asset>     a resource path, or a map when the asset offers ReadResource(node, context)
//   Ref<T>                an object: `.`, `./Child`, `../Sibling`, `/From/The/Top` of its file, or a
//                         template: "@Buttons/Round". It finds the component of type T there; add
//                         `:TypeName` to choose among several.
//
// Specialise Codec for anything else.

#include "base/Enum.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Resources.h"

#include <functional>
#include <unordered_map>
#include <utility>

namespace plumette {

class SceneObject;
class Value;

/// Where a value is being read: what its object paths are relative to.
struct ReadContext {
    SceneObject* object = nullptr;
    /// The root of the template that the value was written in; null in a scene.
    SceneObject* templateRoot = nullptr;

    /// The object that `node` names, or else its first component, that `accepts` takes.
    Tracked& Resolve(const DataNode& node, const std::type_info& wanted, bool (*accepts)(Tracked&)) const;
};

/// During a deep copy: the copy of each object and component inside the copied tree.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

template <class T>
struct Codec;

/// Base for a Codec whose values hold no references.
template <class T>
struct PlainCodec {
    static void Copy(T& to, const T& from, const CopyMap&) { to = from; }
};

template <class T>
T ReadAs(const DataNode& node, const ReadContext& context = {}) {
    T value{};
    Codec<T>::Read(value, node, context);
    return value;
}

template <class T>
T CopyOf(const T& from, const CopyMap& copies) {
    T to{};
    Codec<T>::Copy(to, from, copies);
    return to;
}

void ReadPlain(bool& value, const DataNode& node);
void ReadPlain(float& value, const DataNode& node);
void ReadPlain(double& value, const DataNode& node);
void ReadPlain(std::string& value, const DataNode& node);
void ReadPlain(Vec2& value, const DataNode& node);
void ReadPlain(Vec3& value, const DataNode& node);
void ReadPlain(Vec4& value, const DataNode& node);
void ReadPlain(IVec2& value, const DataNode& node);
void ReadPlain(Color& value, const DataNode& node);
void ReadPlain(Rect& value, const DataNode& node);
void ReadPlain(Value& value, const DataNode& node);

/// Any type with a `ReadPlain` overload, here or beside the type.
template <class T>
requires requires(T& value, const DataNode& node) {
    ReadPlain(value, node);
}
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const DataNode& node, const ReadContext&) { ReadPlain(value, node); }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const DataNode& node, const ReadContext&) {
        value = static_cast<T>(node.Integer());
        if (static_cast<long long>(value) != node.Integer())
            node.Fail("the number is out of range");
    }
};

template <NamedEnum T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const DataNode& node, const ReadContext&) {
        const auto parsed = ParseEnum<T>(node.Text());
        if (!parsed) {
            std::string problem = "'" + node.Text() + "' is not one of:";
            for (const auto& entry : Enumerators<T>())
                problem.append(" ").append(entry.name);
            node.Fail(problem);
        }
        value = *parsed;
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, const ReadContext& context) {
        const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = node.IsNull() ? nullptr : dynamic_cast<T*>(&context.Resolve(node, typeid(T), accepts));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        const auto found = from ? copies.find(&AsTracked(*from)) : copies.end();
        to = found == copies.end() ? from.Get() : dynamic_cast<T*>(found->second);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> : PlainCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const DataNode& node, const ReadContext& context) {
        value = nullptr;
        if (node.IsNull())
            return;
        if constexpr (requires { T::ReadResource(node, context); }) {
            if (!node.IsScalar()) {
                const auto asset = T::ReadResource(node, context);
                if constexpr (std::is_polymorphic_v<T>)
                    value = std::dynamic_pointer_cast<T>(asset);
                else
                    value = asset;
                if (!value)
                    node.Fail("this asset is of the wrong type");
                return;
            }
        }
        if constexpr (requires { T::LoadResource(node.Text()); })
            value = Resources::Load<T>(node.Text());
        if (!value)
            node.Fail("no asset '" + node.Text() + "' of the type that this field takes");
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, const ReadContext& context) {
        value = node.IsNull() ? std::nullopt : std::optional(ReadAs<T>(node, context));
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        to = from ? std::optional(CopyOf(*from, copies)) : std::nullopt;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const DataNode& node, const ReadContext& context) {
        value.clear();
        for (const DataNode& item : node.Items())
            value.push_back(ReadAs<T>(item, context));
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.clear();
        for (const T& item : from)
            to.push_back(CopyOf(item, copies));
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& value, const DataNode& node, const ReadContext& context) {
        if (node.Items().size() != N)
            node.Fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i)
            Codec<T>::Read(value[i], node.Items()[i], context);
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const CopyMap& copies) {
        for (std::size_t i = 0; i < N; ++i)
            Codec<T>::Copy(to[i], from[i], copies);
    }
};

template <class Map>
requires requires {
    typename Map::mapped_type;
}
struct Codec<Map> {
    static void Read(Map& value, const DataNode& node, const ReadContext& context) {
        value = {};
        for (const DataNode& entry : node.Entries())
            value[ReadAs<typename Map::key_type>(entry.KeyNode(), context)] =
                ReadAs<typename Map::mapped_type>(entry, context);
    }
    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to = {};
        for (const auto& [key, item] : from)
            to[CopyOf(key, copies)] = CopyOf(item, copies);
    }
};

} // namespace plumette
