#pragma once

// Typed reads, with defaults, from tables of values.
//
//                        GetValue       GetValueOrDefault, TryGetValue
//   absent key           the default    the default, nothing
//   "" as a number       the default    the default, nothing
//   null as a number     throws         the default, nothing
//   null as text/table   the default    an empty one
//   a number as text     throws         its text form
//   no conversion        throws         the default, nothing
//
// Booleans, numbers and text convert as in Value::ToInt. An enumeration is read from its name (one that
// is unknown gives the default), or from a number that is its position among the members ordered by value.

#include "framework/extensions/Extensions.h"

namespace plumette {

/// `value` as a T under the rules above, or nothing.
template <class T>
std::optional<T> TryConvert(const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return std::optional<Value>(std::in_place, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.ToBool();
    } else if constexpr (std::is_same_v<T, int>) {
        return value.ToInt();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return value.ToInt64();
    } else if constexpr (std::is_same_v<T, float>) {
        return value.ToFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        return value.ToDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.GetKind() <= Value::Kind::Text ? std::optional(value.ToString()) : std::nullopt;
    } else if (const T* exact = value.TryGet<T>()) {
        return *exact;
    } else if constexpr (NamedEnum<T>) {
        if (const auto* text = value.TryGet<std::string>())
            return TryParse<T>(*text);
        std::vector<T> members;
        for (const auto& member : Enumerators<T>())
            members.push_back(member.value);
        std::ranges::sort(members, {}, [](T member) { return static_cast<unsigned>(member); });
        const std::size_t position = value.ToInt().value_or(-1);
        return position < members.size() ? std::optional(members[position]) : std::nullopt;
    } else {
        return value.IsNull() ? std::optional(T{}) : std::nullopt;
    }
}

/// The strict lookup, which configuration documents and save files are read with. Throws InvalidCast.
template <class T>
T GetValue(const ValueTable& table, std::string_view key, T defaultValue = {}) {
    const Value* value = table.Find(key);
    if (!value)
        return defaultValue;
    if constexpr (std::is_same_v<T, Value>) {
        return value->IsNull() ? defaultValue : *value;
    } else if constexpr (std::is_class_v<T>) {
        return value->IsNull() ? defaultValue : value->As<T>();
    } else {
        if (const auto converted = TryConvert<T>(*value))
            return *converted;
        const auto* text = value->TryGet<std::string>();
        if (!text || !(text->empty() || std::is_enum_v<T>))
            value->ThrowInvalidCast(typeid(T));
        return defaultValue;
    }
}

inline std::string GetValue(const ValueTable& table, std::string_view key, const char* defaultValue) {
    return GetValue<std::string>(table, key, defaultValue);
}

template <class T>
std::optional<T> TryGetValue(const ValueTable& table, std::string_view key) {
    const Value* value = table.Find(key);
    return value ? TryConvert<T>(*value) : std::nullopt;
}

/// The forgiving lookup, for flow parameters and other tables built in code. Never throws.
template <class T>
T GetValueOrDefault(const ValueTable& table, std::string_view key, T defaultValue = {}) {
    return TryGetValue<T>(table, key).value_or(std::move(defaultValue));
}

inline std::string GetValueOrDefault(const ValueTable& table, std::string_view key,
                                     const char* defaultValue) {
    return GetValueOrDefault<std::string>(table, key, defaultValue);
}

/// The value under `key` when it is exactly a T, without a copy; else null.
template <class T>
const T* GetOrNull(const ValueTable& table, std::string_view key) {
    const Value* value = table.Find(key);
    return value ? value->TryGet<T>() : nullptr;
}

/// The list under `key`, or the default when there is none. Throws InvalidCast at an element that is no T.
template <class T>
std::vector<T> GetArray(const ValueTable& table, std::string_view key, std::vector<T> defaultValue = {}) {
    const auto* list = GetOrNull<ValueList>(table, key);
    return list ? ToList<T>(*list) : defaultValue;
}

inline bool ValueEquals(const ValueTable& table, std::string_view key, const Value& testValue) {
    const Value* value = table.Find(key);
    return value && !value->IsNull() && *value == testValue;
}

template <class Converter>
auto ToDictionary(const ValueTable& table, Converter convert) {
    OrderedMap<std::string, std::remove_cvref_t<std::invoke_result_t<Converter, const Value&>>> converted;
    for (const auto& [key, value] : table)
        converted.try_emplace(key, std::invoke(convert, value));
    return converted;
}

/// Copies `values` into `map`. Unless it may overwrite, it throws at the first key that is there already.
template <class Map>
requires requires {
    typename Map::mapped_type;
}
void AddRange(Map& map, const Map& values, bool overwriteExisting = false) {
    for (const auto& [key, value] : values) {
        if (!overwriteExisting && map.contains(key))
            throw std::invalid_argument(
                "An element with the same key already exists in the Dictionary<TKey, TValue>: " +
                Value::Of(key).ToString());
        map.insert_or_assign(key, value);
    }
}

} // namespace plumette
