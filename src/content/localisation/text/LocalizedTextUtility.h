#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Fetches localised texts, and breaks them into lines.
namespace plumette::LocalizedTextUtility {

inline constexpr std::string_view SPACE = " ";
inline constexpr std::string_view ZERO_WIDTH_SPACE = "\u200B";

/// The drawn width of a text, in the units of the line width.
using WidthCalculator = std::function<float(const std::string&)>;

/// `defaultValue` when the key has no text, or there is no localisation service yet.
std::string GetLocalizedText(std::string_view key, std::string_view defaultValue = "");
/// False for the locales whose words are joined without a blank.
bool LocaleUsesSpaces();

/// Wraps each paragraph on its own. Lines break at blanks and zero-width spaces, never inside a word.
std::string FormatMultiline(std::string_view text, float lineWidth, const WidthCalculator& widthCalculator);
std::vector<std::string> SplitLines(std::string_view text, float lineWidth,
                                    const WidthCalculator& widthCalculator);
std::string JoinLines(const std::vector<std::string>& lines);
/// Starts with a placeholder such as "{0}".
bool IsStringFormattingToken(std::string_view token);

} // namespace plumette::LocalizedTextUtility
