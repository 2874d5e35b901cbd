#pragma once

#include "base/Enum.h"

#include <stdexcept>

namespace plumette {

/// An id that is also a key: a value of a named enum that converts to and from its name.
///
///     BOOST_DEFINE_ENUM_CLASS(TimerName, NAIL, NEXT_BUTTON)
///     std::string key = TypeSafeEnum(TimerName::NAIL);
///     TimerName name = TypeSafeEnum<TimerName>(key);
template <NamedEnum E>
class TypeSafeEnum {
public:
    TypeSafeEnum(E value) : m_Value(value) {}

    /// Throws std::invalid_argument when no value has this name.
    explicit TypeSafeEnum(std::string_view text) {
        const std::optional<E> value = TryGetValue(text);
        if (!value)
            throw std::invalid_argument("'" + std::string(text) + "' names no value of the enumeration");
        m_Value = *value;
    }

    static std::optional<E> TryGetValue(std::string_view text) { return ParseEnum<E>(text); }
    static std::span<const Enumerator<E>> Values() { return Enumerators<E>(); }

    std::string Value() const { return EnumName(m_Value); }
    operator std::string() const { return Value(); }
    operator E() const { return m_Value; }

private:
    E m_Value{};
};

} // namespace plumette
