/*
 * Reads plain values out of YAML nodes and finds the scene objects and components that a node
 * names. The ReadPlain() overloads are picked up by the Codec template in the header, which is how
 * lists, maps and optionals of these types become readable too. ReadContext::Resolve() serves the
 * Ref codec, using FindNamedObject() for the path. Bad input ends in node.Fail(), and the code
 * after such a call relies on it not returning.
 */
#include "engine/scene/Codec.h"

#include "base/Format.h"
#include "base/Text.h"
#include "base/Value.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {
namespace {

// A single number fills every component. A shorter list leaves the remaining ones untouched: [4,
// 5] read into (1, 2, 3) gives (4, 5, 3).
template <class Vector>
void ReadVector(Vector& value, const DataNode& node) {
    using Element = typename Vector::value_type;
    if (node.IsScalar()) {
        value = Vector(ReadAs<Element>(node));
        return;
    }
    const int count = static_cast<int>(node.Items().size());
    if (count < 2 || count > Vector::length())
        node.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    for (int i = 0; i < count; ++i)
        value[i] = ReadAs<Element>(node.Items()[i]);
}

// The order decides the type: quoted text stays text even if it looks like a number, and whole
// numbers are tried before fractions. So 12 becomes an integer, 1.5 a double and "12" text.
Value ReadScalar(const DataNode& node) {
    const std::string& text = node.Text();
    if (node.IsQuoted())
        return text;
    if (text == "true" || text == "false")
        return node.Bool();
    if (const auto whole = ParseInt(text))
        return *whole;
    if (const auto number = ParseDouble(text))
        return *number;
    return text;
}

// Template paths come first because they need no object to start from. A leading slash means the
// top of the template being read, or of the scene when there is none.
Ref<SceneObject> FindNamedObject(std::string_view path, const ReadContext& context) {
    if (path.starts_with('@'))
        return Templates::Find(path.substr(1));
    if (!context.object)
        return nullptr;
    if (!path.starts_with('/'))
        return context.object->Find(path);
    return context.templateRoot ? context.templateRoot->Find(path.substr(1))
                                : context.object->GetScene().Find(path.substr(1));
}

} // namespace

// In `./Child:Button` the part after the colon narrows the search to components of that type. The
// object itself is considered only when no type is given.
Tracked& ReadContext::Resolve(const DataNode& node, const std::type_info& wanted,
                              bool (*accepts)(Tracked&)) const {
    const auto [path, typeName] = SplitOnce(node.Text(), ":");
    const Ref<SceneObject> target = FindNamedObject(path, *this);
    if (!target)
        node.Fail(
            fmt::format("there is no object '{}'{}", path, object ? " seen from " + object->Path() : ""));
    if (typeName.empty() && accepts(*target))
        return *target;

    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    for (const auto& component : target->GetComponents<Component>()) {
        // Type descriptions are compared by address, so a component of a derived type with its own
        // description does not match its base's name.
        if (accepts(*component) && (typeName.empty() || &component->GetTypeInfo() == type))
            return *component;
    }
    node.Fail(fmt::format("'{}' has no {}", node.Text(), TypeName(wanted)));
}

void ReadPlain(bool& value, const DataNode& node) {
    value = node.Bool();
}

void ReadPlain(float& value, const DataNode& node) {
    value = node.Float();
}

void ReadPlain(double& value, const DataNode& node) {
    value = node.Number();
}

void ReadPlain(std::string& value, const DataNode& node) {
    value = node.Text();
}

void ReadPlain(Vec2& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadPlain(Vec3& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadPlain(Vec4& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadPlain(IVec2& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadPlain(Color& value, const DataNode& node) {
    if (node.IsList()) {
        // Starts at 1 so that a list of three numbers comes out opaque.
        Vec4 channels{1};
        ReadVector(channels, node);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::string& text = node.Text();
    // Six digits get a full alpha: "#5B3A6B" becomes "#5B3A6BFF", which splits into the bytes 91,
    // 58, 107 and 255.
    const std::string padded = text.size() == 7 ? text + "FF" : text;
    const auto rgba =
        padded.size() == 9 && padded[0] == '#' ? ParseDigits(padded.substr(1), 16) : std::nullopt;
    if (!rgba)
        node.Fail(fmt::format("expected a colour such as \"#5B3A6B\", found '{}'", text));
    value = Color::FromBytes(*rgba >> 24, *rgba >> 16 & 0xFF, *rgba >> 8 & 0xFF, *rgba & 0xFF);
}

void ReadPlain(Rect& value, const DataNode& node) {
    // Reading through an array demands exactly four numbers, unlike the vectors.
    const auto [x, y, width, height] = ReadAs<std::array<float, 4>>(node);
    value = {x, y, width, height};
}

void ReadPlain(Value& value, const DataNode& node) {
    // Lists, maps and null are sorted out first, because ReadScalar() goes by the node's text.
    if (node.IsList())
        value = ReadAs<ValueList>(node);
    else if (node.IsMap())
        value = ReadAs<ValueTable>(node);
    else
        value = node.IsNull() ? Value() : ReadScalar(node);
}

} // namespace plumette
