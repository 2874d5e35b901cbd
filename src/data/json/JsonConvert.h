#pragma once

// Typed records to and from strict JSON. A record lists its members once, in their stored order:
//
//     struct Sticker { std::string m_Name; Vec2 m_Position{}; float m_Scale = 1; };
//     BOOST_DESCRIBE_STRUCT(Sticker, (), (m_Name, m_Position, m_Scale))
//
// (BOOST_DESCRIBE_CLASS inside a class reaches private members; listed bases come first.) Members may be
// booleans, numbers, text, enumerations (as integers), DateTime (ISO 8601), Vec2, Vec3, Color, Value, other
// records, and optionals, pointers, vectors and text-keyed maps of those; a vector of bytes is Base64. Any
// other type offers `Value ToJson() const` and `void FromJson(const Value&)`.
//
// Reading matches names in any letter case, ignores unknown members and leaves absent ones as they are.

#include "base/DateTime.h"
#include "base/Math.h"
#include "framework/extensions/Extensions.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace plumette {

/// Text that is not JSON, or JSON that does not fit its record.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, pointerToMember)` for each listed member of a record.
template <JsonRecord T, class Visitor>
void ForEachMember(Visitor visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto member) { visit(member.name, member.pointer); });
}

template <class T>
class Fields;

/// For a record that is also authored in YAML: the body of its Describe, so that there is no second list.
template <class T>
void AddRecordMembers(Fields<T>& fields) {
    ForEachMember<T>([&](const char* name, auto member) { fields.Add(name, member); });
}

namespace JsonConvert {

enum class Layout { Indented, Compact };

/// Whole numbers stay exact, as int or int64. Throws JsonError.
Value Parse(std::string_view json);
std::string Write(const Value& value, Layout layout = Layout::Indented);

/// Every leaf of an object by its path, such as "a.b[0].c". Empty containers are leaves.
ValueTable FlattenJson(std::string_view json);

namespace detail {

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Nullable = requires(T holder) {
    holder.reset(), *holder;
};
template <class T>
concept Bytes = std::is_same_v<T, std::vector<std::uint8_t>>;
template <class T>
concept Leaf = Bytes<T> || std::is_same_v<T, DateTime> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

Value WriteLeaf(const std::vector<std::uint8_t>& bytes);
Value WriteLeaf(DateTime time);
Value WriteLeaf(Vec2 vector);
Value WriteLeaf(Vec3 vector);
Value WriteLeaf(Color color);
void ReadLeaf(const Value& json, std::vector<std::uint8_t>& bytes);
void ReadLeaf(const Value& json, DateTime& time);
void ReadLeaf(const Value& json, Vec2& vector);
void ReadLeaf(const Value& json, Vec3& vector);
void ReadLeaf(const Value& json, Color& color);

/// Throws JsonError unless `fits`.
void Expect(bool fits, const Value& json, std::string_view wanted);
const Value* FindMember(const Value& object, std::string_view name);

template <class T>
T Converted(const std::optional<T>& converted, const Value& json, std::string_view wanted) {
    Expect(converted.has_value(), json, wanted);
    return *converted;
}

} // namespace detail

template <class T>
Value ToValue(const T& from) {
    if constexpr (JsonRecord<T>) {
        ValueTable members;
        ForEachMember<T>([&](const char* name, auto member) { members[name] = ToValue(from.*member); });
        return members;
    } else if constexpr (requires { from.ToJson(); }) {
        return from.ToJson();
    } else if constexpr (detail::Leaf<T>) {
        return detail::WriteLeaf(from);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(from);
    } else if constexpr (detail::Nullable<T>) {
        return from ? ToValue(*from) : Value();
    } else if constexpr (std::is_constructible_v<Value, T>) {
        return from;
    } else if constexpr (detail::Map<T>) {
        ValueTable members;
        for (const auto& [key, member] : from)
            members[key] = ToValue(member);
        return members;
    } else {
        ValueList elements;
        for (const auto& element : from)
            elements.push_back(ToValue(element));
        return elements;
    }
}

/// Fills `to` over what it holds. Null empties an optional or a pointer, and leaves anything else as it is.
template <class T>
void FromValue(const Value& json, T& to) {
    if constexpr (std::is_same_v<T, Value>) {
        to = json;
    } else if constexpr (detail::Nullable<T>) {
        using Content = std::remove_cvref_t<decltype(*to)>;
        to.reset();
        if (json.IsNull())
            return;
        if constexpr (requires { to.emplace(); })
            to.emplace();
        else
            to = std::make_unique<Content>();
        FromValue(json, *to);
    } else if (json.IsNull()) {
        return;
    } else if constexpr (JsonRecord<T>) {
        ForEachMember<T>([&](const char* name, auto member) {
            if (const Value* found = detail::FindMember(json, name))
                FromValue(*found, to.*member);
        });
    } else if constexpr (requires { to.FromJson(json); }) {
        to.FromJson(json);
    } else if constexpr (detail::Leaf<T>) {
        detail::ReadLeaf(json, to);
    } else if constexpr (NamedEnum<T>) {
        to = detail::Converted(TryParse<T>(json.ToString(), true), json, "an enumerator");
    } else if constexpr (std::is_enum_v<T>) {
        to = static_cast<T>(detail::Converted(json.ToInt(), json, "an enumerator"));
    } else if constexpr (std::is_same_v<T, bool>) {
        to = detail::Converted(json.ToBool(), json, "a boolean");
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t whole = detail::Converted(json.ToInt64(), json, "an integer");
        detail::Expect(std::in_range<T>(whole), json, "a smaller integer");
        to = static_cast<T>(whole);
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no infinity, and the member no number beyond its range: such a number was not written
        // from this member.
        const double number = detail::Converted(json.ToDouble(), json, "a number");
        detail::Expect(std::isfinite(number) && std::abs(number) <= std::numeric_limits<T>::max(), json,
                       "a smaller number");
        to = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::Expect(json.GetKind() <= Value::Kind::Text, json, "text");
        to = json.ToString();
    } else if constexpr (detail::Map<T>) {
        detail::Expect(json.Is<ValueTable>(), json, "an object");
        to.clear();
        for (const auto& [key, member] : json.As<ValueTable>())
            FromValue(member, to[key]);
    } else {
        detail::Expect(json.Is<ValueList>(), json, "an array");
        to.clear();
        for (const Value& element : json.As<ValueList>()) {
            typename T::value_type read{};
            FromValue(element, read);
            to.insert(to.end(), std::move(read));
        }
    }
}

/// Indented by four spaces, unless compact.
template <class T>
std::string Serialize(const T& record, Layout layout = Layout::Indented) {
    return Write(ToValue(record), layout);
}

/// Throws JsonError.
template <class T>
T Deserialize(std::string_view json) {
    T record{};
    FromValue(Parse(json), record);
    return record;
}

template <class T>
std::optional<T> TryDeserialize(std::string_view json) {
    try {
        return Deserialize<T>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace JsonConvert
} // namespace plumette
