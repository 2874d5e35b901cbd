#pragma once

// Numbers and booleans to and from text. The forms are invariant: no device language changes them.

#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plumette {

/// "True" or "False".
std::string FormatBool(bool value);
/// Up to 7 significant digits: "12", "0.3333333", "1E+07".
std::string FormatFloat(float value);
/// Up to 15 significant digits.
std::string FormatDouble(double value);
/// 15 significant digits when they read back as the same double, else 17.
std::string FormatRoundTrip(double value);

/// Formats a number by a pattern: "D3", "X2", "F1", "N0", "G9", "R", or placeholders such as "00" and
/// "0.##". Anything that is no number gives its plain text form.
std::string FormatValue(const Value& value, std::string_view pattern);

/// Fills in a text known only at run time: "{0}", "{1:D3}", "{0,-8}"; "{{" and "}}" are braces. A
/// placeholder that is malformed or has no argument is kept as it stands.
std::string FormatTextList(std::string_view format, std::span<const Value> arguments);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... arguments) {
    const Value values[] = {Value(arguments)..., Value()};
    return FormatTextList(format, std::span(values, sizeof...(Args)));
}

enum class NumberStyle {
    /// Blanks around, a leading sign; fractional types also take group commas, a point and an exponent.
    Plain,
    /// All of those for every type, and a trailing sign or parentheses. An integer must come out whole.
    Any,
};

/// "true" or "false" in any letter case, with blanks around.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text, NumberStyle style = NumberStyle::Plain);
std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyle style = NumberStyle::Plain);
std::optional<float> ParseFloat(std::string_view text, NumberStyle style = NumberStyle::Plain);
std::optional<double> ParseDouble(std::string_view text, NumberStyle style = NumberStyle::Plain);

/// Nothing but digits of `base`: no sign, blank or prefix.
std::optional<std::uint32_t> ParseDigits(std::string_view text, int base = 10);

} // namespace plumette
