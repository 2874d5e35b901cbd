#pragma once

#include "base/OrderedMap.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

namespace plumette {

class Value;
using ValueList = std::vector<Value>;
using ValueTable = OrderedMap<std::string, Value>;

/// Thrown when a value is read as a type that it neither has nor converts to.
class InvalidCast : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one dynamic type: nothing, bool, int, int64, float, double, text, list, table, or any other payload.
///
///     ValueTable table{{"level", 3}, {"tags", ValueList{"a", "b"}}, {"done", Value::Of(callback)}};
///     if (const int* level = table["level"].TryGet<int>()) ...
///
/// Lists and tables are copied with the value. To share one, wrap a `std::shared_ptr<ValueTable>`.
class Value {
    template <class T, class... Types>
    static constexpr bool kOneOf = (std::is_same_v<T, Types> || ...);
    template <class T>
    static constexpr bool kBuiltIn =
        kOneOf<T, bool, int, std::int64_t, float, double, std::string, ValueList, ValueTable>;

public:
    enum class Kind { Null, Bool, Int, Int64, Float, Double, Text, List, Table, Payload };

    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueTable table);

    /// Small whole types become int, and the other whole types int64.
    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, char>)Value(T number) : Value() {
        if constexpr (kBuiltIn<T>)
            m_Data.emplace<T>(number);
        else
            m_Data.emplace<std::conditional_t<(sizeof(T) < sizeof(int)), int, std::int64_t>>(number);
    }

    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    /// Wraps anything copyable: a callback, a reference to an object, a texture, an enumerator.
    template <class T>
    static Value Of(T payload) {
        if constexpr (std::is_constructible_v<Value, T>) {
            return Value(std::move(payload));
        } else {
            Value value;
            value.m_Data.emplace<Payload>(Payload{std::any(std::move(payload)), &PayloadsEqual<T>});
            return value;
        }
    }

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(m_Data.index()); }
    std::string_view KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() >= Kind::Int && GetKind() <= Kind::Double; }

    // Exact type tests: an int is not a double, and a `Ref<Derived>` is not a `Ref<Base>`.

    template <class T>
    const T* TryGet() const {
        if constexpr (kBuiltIn<T>) {
            return std::get_if<T>(&m_Data);
        } else {
            const Payload* payload = std::get_if<Payload>(&m_Data);
            return payload ? std::any_cast<T>(&payload->content) : nullptr;
        }
    }
    template <class T>
    T* TryGet() {
        return const_cast<T*>(std::as_const(*this).template TryGet<T>());
    }
    template <class T>
    bool Is() const {
        return TryGet<T>() != nullptr;
    }
    /// Throws InvalidCast for any other type.
    template <class T>
    const T& As() const {
        if (const T* value = TryGet<T>())
            return *value;
        ThrowInvalidCast(typeid(T));
    }
    template <class T>
    T& As() {
        return const_cast<T&>(std::as_const(*this).template As<T>());
    }
    template <class T>
    T GetOr(T fallback) const {
        const T* value = TryGet<T>();
        return value ? *value : fallback;
    }

    /// The member of a table; null when there is none or this is no table.
    const Value& Member(std::string_view key) const;

    // Conversions among booleans, numbers and text. Fractions round half to even. Nothing comes of null,
    // a container, text that does not parse or a number out of range.

    std::optional<bool> ToBool() const;
    std::optional<int> ToInt() const;
    std::optional<std::int64_t> ToInt64() const;
    std::optional<float> ToFloat() const;
    std::optional<double> ToDouble() const;

    /// The invariant text form: "" for null, "True", "12", "0.5"; containers as they would be written.
    std::string ToString() const;

    /// Equal kind and content. Payloads are equal only when their type has `==`.
    bool operator==(const Value& other) const;

    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

private:
    struct Payload {
        std::any content;
        bool (*equal)(const std::any&, const std::any&);

        bool operator==(const Payload& other) const {
            return content.type() == other.content.type() && equal(content, other.content);
        }
    };

    template <class T>
    static constexpr bool Comparable() {
        // Containers declare `==` whether or not their elements have it.
        if constexpr (requires { typename T::mapped_type; })
            return Comparable<typename T::mapped_type>();
        else if constexpr (requires(T range) { range.begin(), range.end(), typename T::value_type(); })
            return std::equality_comparable<T> && std::equality_comparable<typename T::value_type>;
        else
            return std::equality_comparable<T> && !requires(T range) {
                range.begin();
            };
    }

    template <class T>
    static bool PayloadsEqual([[maybe_unused]] const std::any& a, [[maybe_unused]] const std::any& b) {
        if constexpr (Comparable<T>())
            return *std::any_cast<T>(&a) == *std::any_cast<T>(&b);
        else
            return false;
    }

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, ValueList, ValueTable,
                 Payload>
        m_Data;
};

/// Shows kinds as well as content, for test failures.
void PrintTo(const Value& value, std::ostream* out);

} // namespace plumette
