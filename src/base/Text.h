#pragma once

// Everyday work on UTF-8 text. Letter case and white space follow Unicode and ignore the device's language.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct UCollator;

namespace plumette {

constexpr bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c);
bool IsUpper(char32_t c);
bool IsPunctuation(char32_t c);
bool IsWhiteSpace(char32_t c);
/// Of Unicode's format characters, which are mostly unseen and steer the layout: zero-width spaces and
/// joiners, direction marks, the soft hyphen and the byte-order mark.
bool IsFormatCharacter(char32_t c);
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// The order of a dictionary ("a" before "B" before "c"), for sorting names.
bool AlphabeticalLess(std::string_view a, std::string_view b);

/// The dictionary order of one language, named by a tag such as "sv-SE": there "ä" comes after "z".
class CultureOrder {
public:
    explicit CultureOrder(std::string_view languageTag);

    bool operator()(std::string_view a, std::string_view b) const;

private:
    std::shared_ptr<UCollator> m_Collator;
};

// The views that these return point into `text`.
std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");
std::string_view TrimStart(std::string_view text, std::string_view characters = " \t\n\v\f\r");
std::string_view TrimEnd(std::string_view text, std::string_view characters = " \t\n\v\f\r");
/// What stands before and after the first `separator`; the whole text and "" when there is none.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, std::string_view separator);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Malformed sequences and lone surrogates become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(std::u16string_view units);
void AppendUtf8(std::string& text, char32_t codePoint);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace plumette
