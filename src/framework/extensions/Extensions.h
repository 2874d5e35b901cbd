#pragma once

// Small conveniences over lists, text, enumerations and time that the standard library does not cover.

#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Value.h"

#include <functional>
#include <ranges>

namespace plumette {

/// Throws InvalidCast at an element of another type.
template <class T>
std::vector<T> ToList(const ValueList& list) {
    std::vector<T> typed;
    typed.reserve(list.size());
    for (const Value& element : list)
        typed.push_back(element.As<T>());
    return typed;
}

/// The elements' text forms joined by commas, unquoted.
std::string ToCSV(const ValueList& list);

template <class T, std::ranges::bidirectional_range Items>
void AddRangeReverse(std::vector<T>& list, const Items& items) {
    list.insert(list.end(), std::ranges::rbegin(items), std::ranges::rend(items));
}

/// Both ends are included. False for a range that is empty or leaves the list.
template <class T>
bool ContainsWithin(const std::vector<T>& list, const T& item, int startIndex, int endIndex) {
    return startIndex >= 0 && startIndex < endIndex && endIndex < std::ssize(list) &&
           std::count(list.begin() + startIndex, list.begin() + endIndex + 1, item) > 0;
}

enum class LetterCase { Exact, Ignore };

bool StartsWithAnyOf(std::string_view text, const std::vector<std::string>& prefixes,
                     LetterCase letterCase = LetterCase::Exact);
bool EndsWithAnyOf(std::string_view text, const std::vector<std::string>& suffixes,
                   LetterCase letterCase = LetterCase::Exact);
bool ContainsAnyOf(std::string_view text, const std::vector<std::string>& substrings,
                   LetterCase letterCase = LetterCase::Exact);

/// "LATN CYRL" gives "Latn Cyrl"; the empty text gives none.
std::optional<std::string> ToTitleCaseInvariant(std::string_view text, char32_t delimiter = ' ');
/// "NAIL_POLISH" gives "NailPolish".
std::string EnumToAssetName(std::string_view name);
/// "GreenApple2" gives "GREEN_APPLE_2".
std::string AssetNameToEnum(std::string_view name);

namespace detail {
std::optional<int> ParseEnumText(std::string_view text, bool ignoreCase, std::size_t count,
                                 const std::function<Enumerator<int>(std::size_t)>& enumerator);
}

/// Reads an enumerator's name, names joined by commas (their values combined), or any number.
template <NamedEnum E>
std::optional<E> TryParse(std::string_view text, bool ignoreCase = false) {
    const auto all = Enumerators<E>();
    const auto value = detail::ParseEnumText(text, ignoreCase, all.size(), [all](std::size_t i) {
        return Enumerator<int>{static_cast<int>(all[i].value), all[i].name};
    });
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

DateTime FromUnixTime(std::int64_t seconds);
DateTime FromUnixTimeMilli(std::int64_t milliseconds);
std::int64_t ToUnixTime(DateTime time);

// Whole months and years of average length.
int GetTotalMonths(TimeSpan span);
int GetTotalYears(TimeSpan span);

} // namespace plumette
