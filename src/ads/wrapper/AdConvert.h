#pragma once

// A conversion for the values that ad networks hand back untyped.

#include "base/Enum.h"
#include "base/Text.h"
#include "base/Value.h"

#include <stdexcept>

namespace plumette::AdExtensions {

/// The value as a T: an enumeration by the name of one of its members, in any case; anything else as the
/// type it holds. Throws std::runtime_error "Convert exception", with the cause nested.
template <class T>
T ConvertTo(const Value& value) {
    try {
        if constexpr (NamedEnum<T>) {
            const std::string name = value.ToString();
            for (const auto& entry : Enumerators<T>())
                if (EqualsIgnoreCase(entry.name, name))
                    return entry.value;
            throw std::invalid_argument("Requested value '" + name + "' was not found.");
        } else {
            return value.As<T>();
        }
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("Convert exception"));
    }
}

} // namespace plumette::AdExtensions
