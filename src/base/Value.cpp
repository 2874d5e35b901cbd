#include "base/Value.h"

#include "base/Format.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace plumette {

Value::Value() = default;
Value::Value(std::nullptr_t) {}
// A std::string must not be built from a null pointer, so null text becomes the null value.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : m_Data(std::in_place_type<std::string>, text) {}
Value::Value(std::string text) : m_Data(std::in_place_type<std::string>, std::move(text)) {}
Value::Value(ValueList list) : m_Data(std::in_place_type<ValueList>, std::move(list)) {}
Value::Value(ValueTable table) : m_Data(std::in_place_type<ValueTable>, std::move(table)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Taking a copy first makes it safe to assign a value one of its own members.
Value& Value::operator=(Value other) noexcept {
    m_Data = std::move(other.m_Data);
    return *this;
}

std::string_view Value::KindName() const {
    constexpr std::string_view kNames[] = {"null",   "bool", "int",  "int64", "float",
                                           "double", "text", "list", "table", "payload"};
    return kNames[m_Data.index()];
}

const Value& Value::Member(std::string_view key) const {
    // One lasting null gives the returned reference something to refer to, so lookups can be
    // chained: Member("a").Member("b") is null when "a" is missing.
    static const Value kNull;
    const auto* table = TryGet<ValueTable>();
    const Value* member = table ? table->Find(key) : nullptr;
    return member ? *member : kNull;
}

std::optional<bool> Value::ToBool() const {
    if (const auto* text = TryGet<std::string>())
        return ParseBool(*text);
    const auto number = ToDouble();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<int> Value::ToInt() const {
    const auto wide = ToInt64();
    return wide && std::in_range<int>(*wide) ? std::optional(static_cast<int>(*wide)) : std::nullopt;
}

std::optional<std::int64_t> Value::ToInt64() const {
    if (const auto* text = TryGet<std::string>())
        return ParseInt64(*text);
    if (const auto* whole = TryGet<std::int64_t>())
        return *whole;
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2, 3.5 gives 4. A
    // failed conversion becomes NaN, which fails both comparisons below and so ends in nullopt.
    const double rounded = std::nearbyint(ToDouble().value_or(NAN));
    // The upper bound is exclusive because 2^63 is one more than the largest int64.
    if (rounded >= -0x1p63 && rounded < 0x1p63)
        return static_cast<std::int64_t>(rounded);
    return std::nullopt;
}

std::optional<float> Value::ToFloat() const {
    const auto number = ToDouble();
    return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::optional<double> Value::ToDouble() const {
    switch (GetKind()) {
    case Kind::Bool: return As<bool>() ? 1 : 0;
    case Kind::Int: return As<int>();
    case Kind::Int64: return static_cast<double>(As<std::int64_t>());
    case Kind::Float: return As<float>();
    case Kind::Double: return As<double>();
    case Kind::Text: return ParseDouble(As<std::string>());
    default: return std::nullopt;
    }
}

std::string Value::ToString() const {
    std::vector<std::string> parts;
    switch (GetKind()) {
    case Kind::Null: return "";
    case Kind::Bool: return FormatBool(As<bool>());
    case Kind::Int: return std::to_string(As<int>());
    case Kind::Int64: return std::to_string(As<std::int64_t>());
    case Kind::Float: return FormatFloat(As<float>());
    case Kind::Double: return FormatDouble(As<double>());
    case Kind::Text: return As<std::string>();
    case Kind::List:
        for (const Value& element : As<ValueList>())
            parts.push_back(element.ToString());
        return fmt::format("[{}]", fmt::join(parts, ", "));
    case Kind::Table:
        for (const auto& [key, member] : As<ValueTable>())
            parts.push_back(key + ": " + member.ToString());
        return fmt::format("{{{}}}", fmt::join(parts, ", "));
    case Kind::Payload: break;
    }
    // A payload shows only its type's name, as std::any offers no way to print the content.
    return boost::core::demangle(std::get<Payload>(m_Data).content.type().name());
}

bool Value::operator==(const Value& other) const {
    // Variants compare their index first, so int 1 and double 1.0 are unequal.
    return m_Data == other.m_Data;
}

void Value::ThrowInvalidCast(const std::type_info& wanted) const {
    throw InvalidCast(fmt::format("Cannot read the {} \"{}\" as {}", KindName(), ToString(),
                                  boost::core::demangle(wanted.name())));
}

void PrintTo(const Value& value, std::ostream* out) {
    *out << value.KindName() << ' ' << value.ToString();
}

} // namespace plumette
