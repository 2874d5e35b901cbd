#pragma once

#include "base/Enum.h"
#include "base/Value.h"

#include <functional>
#include <typeindex>

namespace plumette {

/// A value of any enumeration that has been used as a TypeSafeEnum, found by its name alone.
class AnyTypeSafeEnum {
public:
    /// The value of that name in the enumeration used last of those that have one. Throws InvalidCast when
    /// none has.
    static AnyTypeSafeEnum ImplicitOperator(std::string_view value);
    static std::optional<AnyTypeSafeEnum> TryGetValue(std::string_view value);

    template <NamedEnum E>
    std::optional<E> As() const {
        return m_Type == typeid(E) ? std::optional(static_cast<E>(m_Number)) : std::nullopt;
    }
    const std::string& Value() const { return m_Value; }

    /// Lists an enumeration; TypeSafeEnum does so when it is first used.
    static void Register(std::type_index type,
                         std::function<std::optional<long long>(std::string_view)> parse);

private:
    AnyTypeSafeEnum(std::type_index type, long long number, std::string_view value)
        : m_Type(type), m_Number(number), m_Value(value) {}

    std::type_index m_Type;
    long long m_Number;
    std::string m_Value;
};

/// An id that is also a key: a value of a named enum that converts to and from its name.
///
///     BOOST_DEFINE_ENUM_CLASS(TimerName, NAIL, NEXT_BUTTON)
///     std::string key = TypeSafeEnum(TimerName::NAIL);
///     TimerName name = TypeSafeEnum<TimerName>(key);
template <NamedEnum E>
class TypeSafeEnum {
public:
    TypeSafeEnum(E value) : m_Value(value) { EnsureRegistered(); }

    /// Throws InvalidCast when no value has this name.
    explicit TypeSafeEnum(std::string_view text) {
        const std::optional<E> value = TryGetValue(text);
        if (!value)
            throw InvalidCast("'" + std::string(text) + "' names no value of the enumeration");
        m_Value = *value;
    }

    static std::optional<E> TryGetValue(std::string_view text) {
        EnsureRegistered();
        return ParseEnum<E>(text);
    }
    static std::span<const Enumerator<E>> Values() {
        EnsureRegistered();
        return Enumerators<E>();
    }

    std::string Value() const { return EnumName(m_Value); }
    operator std::string() const { return Value(); }
    operator E() const { return m_Value; }

private:
    static void EnsureRegistered() {
        [[maybe_unused]] static const bool registered = [] {
            AnyTypeSafeEnum::Register(typeid(E), [](std::string_view text) -> std::optional<long long> {
                if (const std::optional<E> value = ParseEnum<E>(text))
                    return static_cast<long long>(*value);
                return std::nullopt;
            });
            return true;
        }();
    }

    E m_Value{};
};

} // namespace plumette
