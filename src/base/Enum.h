#pragma once

// Names of enumerators, for enums made with BOOST_DEFINE_ENUM_CLASS or described with
// BOOST_DESCRIBE_ENUM (BOOST_DESCRIBE_NESTED_ENUM inside a class). An enum too long for those macros
// gives its table by declaring `std::span<const Enumerator<E>> ListEnumerators(E)` beside it.

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plumette {

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> &&
    (boost::describe::has_describe_enumerators<E>::value || requires(E e) { ListEnumerators(e); });

/// Every enumerator, in the order of declaration.
template <NamedEnum E>
std::span<const Enumerator<E>> Enumerators() {
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        static constexpr auto kTable = []<template <class...> class List, class... D>(List<D...>) {
            return std::array<Enumerator<E>, sizeof...(D)>{{{D::value, D::name}...}};
        }(boost::describe::describe_enumerators<E>{});
        return kTable;
    } else {
        return ListEnumerators(E{});
    }
}

/// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : Enumerators<E>()) {
        if (entry.value == value)
            return std::string(entry.name);
    }
    return std::to_string(static_cast<long long>(value));
}

/// The enumerator of exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : Enumerators<E>()) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

} // namespace plumette
