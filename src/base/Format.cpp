#include "base/Format.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace plumette {
namespace {

std::string General(double value, int digits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

/// Halves round away from zero here, as a reader expects of a displayed number.
std::string Fixed(double value, int decimals, std::size_t wholeDigits, bool grouped) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(value) * scale) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    std::size_t point = std::min(text.find('.'), text.size());
    if (point < wholeDigits) {
        text.insert(0, wholeDigits - point, '0');
        point = wholeDigits;
    }
    for (; grouped && point > 3; point -= 3)
        text.insert(point - 3, ",");
    return value < 0 && rounded != 0 ? '-' + text : text;
}

std::string ByPlaceholders(double value, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#"), last = pattern.find_last_of("0#");
    if (first == pattern.npos)
        return std::string(pattern);
    const std::string_view digits = pattern.substr(first, last - first + 1);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));

    std::string text =
        Fixed(value, static_cast<int>(fraction.size()), std::ranges::count(whole, '0'), Contains(whole, ","));
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && text.back() == '0'; --optional)
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return fmt::format("{}{}{}", pattern.substr(0, first), text, pattern.substr(last + 1));
}

/// `body` is what stands between the braces: index[,width][:pattern].
std::optional<std::string> FillPlaceholder(std::string_view body, std::span<const Value> arguments) {
    constexpr int kWidest = 1000;
    const auto [head, pattern] = SplitOnce(body, ":");
    const auto [indexText, widthText] = SplitOnce(head, ",");
    const auto index = ParseDigits(Trim(indexText));
    const auto width = widthText.empty() ? 0 : ParseInt(widthText);
    if (!index || *index >= arguments.size() || !width || *width < -kWidest || *width > kWidest)
        return std::nullopt;
    const std::string text = FormatValue(arguments[*index], pattern);
    if (*width == 0)
        return text;
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

template <class T, class... Options>
std::optional<T> FromChars(std::string_view text, Options... options) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Takes blanks and the sign off `text`, and tells whether it was negative.
bool TakeSign(std::string_view& text, NumberStyle style) {
    text = Trim(text);
    const bool any = style == NumberStyle::Any;
    char sign = '+';
    if (text.starts_with('-') || text.starts_with('+')) {
        sign = text.front();
        text.remove_prefix(1);
    } else if (any && (text.ends_with('-') || text.ends_with('+'))) {
        sign = text.back();
        text.remove_suffix(1);
    } else if (any && text.starts_with('(') && text.ends_with(')')) {
        sign = '-';
        text = text.substr(1, text.size() - 2);
    }
    return sign == '-';
}

} // namespace

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::string FormatFloat(float value) {
    return General(value, 7);
}

std::string FormatDouble(double value) {
    return General(value, 15);
}

std::string FormatRoundTrip(double value) {
    const std::string shorter = General(value, 15);
    return FromChars<double>(shorter) == value ? shorter : General(value, 17);
}

std::string FormatValue(const Value& value, std::string_view pattern) {
    constexpr std::uint32_t kMostDigits = 99;
    if (pattern.empty() || !value.IsNumber() || !std::isfinite(*value.ToDouble()))
        return value.ToString();
    const double number = *value.ToDouble();
    const auto precision = ParseDigits(pattern.substr(1));
    if (pattern.size() > 1 && (!precision || *precision > kMostDigits))
        return ByPlaceholders(number, pattern);

    const int decimals = static_cast<int>(precision.value_or(2));
    const int width = static_cast<int>(std::max(precision.value_or(1), 1u));
    const std::int64_t whole = value.ToInt64().value_or(0);
    const std::uint64_t bits = value.Is<int>() ? static_cast<std::uint32_t>(whole) : std::uint64_t(whole);
    switch (pattern.front()) {
    case 'D':
    case 'd': return fmt::format("{:0{}}", whole, width + (whole < 0));
    case 'X': return fmt::format("{:0{}X}", bits, width);
    case 'x': return fmt::format("{:0{}x}", bits, width);
    case 'F':
    case 'f': return Fixed(number, decimals, 1, false);
    case 'N':
    case 'n': return Fixed(number, decimals, 1, true);
    case 'G':
    case 'g': return precision ? General(number, width) : value.ToString();
    case 'R':
    case 'r': return value.Is<float>() ? fmt::format("{}", value.As<float>()) : FormatRoundTrip(number);
    default: return ByPlaceholders(number, pattern);
    }
}

std::string FormatTextList(std::string_view format, std::span<const Value> arguments) {
    std::string text;
    while (!format.empty()) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            format.remove_prefix(1);
        } else if (const std::size_t close = format.front() == '{' ? format.find('}') : format.npos;
                   close != format.npos) {
            if (const auto filled = FillPlaceholder(format.substr(1, close - 1), arguments)) {
                text += *filled;
                format.remove_prefix(close + 1);
                continue;
            }
        }
        text += format.front();
        format.remove_prefix(1);
    }
    return text;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoreCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text, NumberStyle style) {
    return Value(ParseInt64(text, style)).ToInt();
}

std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyle style) {
    std::string_view digits = text;
    const bool negative = TakeSign(digits, style);
    if (!digits.empty() && IsDigit(digits.front())) {
        if (const auto whole = FromChars<std::int64_t>((negative ? "-" : "") + std::string(digits)))
            return whole;
    }
    const auto number = style == NumberStyle::Any ? ParseDouble(text, style) : std::nullopt;
    return number && *number == std::trunc(*number) ? Value(*number).ToInt64() : std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text, NumberStyle style) {
    return Value(ParseDouble(text, style)).ToFloat();
}

std::optional<double> ParseDouble(std::string_view text, NumberStyle style) {
    const double sign = TakeSign(text, style) ? -1 : 1;
    if (text == "NaN")
        return NAN;
    if (text == "Infinity")
        return sign * INFINITY;
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.'))
        return std::nullopt;
    const std::size_t wholeLength = std::min(text.find_first_of(".eE"), text.size());
    const auto number =
        FromChars<double>(Replace(text.substr(0, wholeLength), ",", "").append(text.substr(wholeLength)));
    return number ? std::optional(sign * *number) : std::nullopt;
}

std::optional<std::uint32_t> ParseDigits(std::string_view text, int base) {
    return FromChars<std::uint32_t>(text, base);
}

} // namespace plumette
