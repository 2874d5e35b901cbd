/*
 * Classifies, maps, compares, orders, cuts up and converts UTF-8 text, with ICU for what depends
 * on Unicode. Work on characters decodes the text with ToCodePoints and encodes it again through
 * AppendUtf8, which between them turn ill-formed input into U+FFFD. Searching, trimming and
 * splitting work on bytes instead. Trim, SplitOnce and WithoutByteOrderMark return views into the
 * caller's text, which must outlive them.
 */
#include "base/Text.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace plumette {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Maps one code point to exactly one, so "ß" stays "ß" in upper case rather than growing to "SS".
std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    for (const char32_t c : ToCodePoints(text))
        AppendUtf8(mapped, map(c));
    return mapped;
}

} // namespace

bool IsLetter(char32_t c) {
    return u_isalpha(c);
}

bool IsUpper(char32_t c) {
    return u_isupper(c);
}

bool IsPunctuation(char32_t c) {
    return u_ispunct(c);
}

bool IsWhiteSpace(char32_t c) {
    // Goes by Unicode's White_Space property, which takes in the no-break space too.
    return u_isUWhiteSpace(c);
}

bool IsFormatCharacter(char32_t c) {
    return u_charType(c) == U_FORMAT_CHAR;
}

char32_t ToUpper(char32_t c) {
    return u_toupper(c);
}

char32_t ToLower(char32_t c) {
    return u_tolower(c);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, ToLower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal bytes settle it without building two upper-case copies.
    return a == b || ToUpper(a) == ToUpper(b);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank, as no character in it fails the test.
    return std::ranges::all_of(ToCodePoints(text), IsWhiteSpace);
}

bool AlphabeticalLess(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // Opened on the first call and kept for the later ones.
    static const icu::LocalUCollatorPointer collator(ucol_open("", &status));
    const UCollationResult order = ucol_strcollUTF8(collator.getAlias(), a.data(), static_cast<int>(a.size()),
                                                    b.data(), static_cast<int>(b.size()), &status);
    // Texts that collate as equal fall back to byte order, so that only identical ones tie in a
    // sort.
    return order == UCOL_EQUAL ? a < b : order == UCOL_LESS;
}

CultureOrder::CultureOrder(std::string_view languageTag) {
    UErrorCode status = U_ZERO_ERROR;
    char locale[ULOC_FULLNAME_CAPACITY] = "";
    uloc_forLanguageTag(std::string(languageTag).c_str(), locale, sizeof locale, nullptr, &status);
    // ICU calls return at once when handed a failed status, so a tag that could not be read must
    // not stop the collator from opening.
    status = U_ZERO_ERROR;
    m_Collator.reset(ucol_open(locale, &status), ucol_close);
}

bool CultureOrder::operator()(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    // Without a collator the texts count as equal here, which leaves the order to their bytes.
    const UCollationResult order =
        m_Collator ? ucol_strcollUTF8(m_Collator.get(), a.data(), static_cast<int>(a.size()), b.data(),
                                      static_cast<int>(b.size()), &status)
                   : UCOL_EQUAL;
    return order == UCOL_EQUAL ? a < b : order == UCOL_LESS;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When nothing remains the search gives npos, and substr would throw for a start beyond the
    // end.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // When nothing remains, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos)
        return {text, ""};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would match at 0 forever; this way the whole text is one piece.
        const std::size_t at = separator.empty() ? text.npos : text.find(separator);
        // With Keep, "a,,b" gives "a", "" and "b", and a separator at the end gives a last empty
        // piece.
        if (const auto piece = text.substr(0, at); !piece.empty() || empty == EmptyPieces::Keep)
            pieces.emplace_back(piece);
        if (at == text.npos)
            return pieces;
        text.remove_prefix(at + separator.size());
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // What `to` brings in is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t at = 0; at < text.size();) {
        UChar32 c = 0;
        // Moves `at` past the bytes it read, ill-formed ones included, so the loop ends.
        U8_NEXT_OR_FFFD(text, at, text.size(), c);
        codePoints += static_cast<char32_t>(c);
    }
    return codePoints;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t c : ToCodePoints(text)) {
        // Code points above U+FFFF take a surrogate pair: U+1F600 becomes D83D DE00.
        if (U_IS_BMP(c))
            units += static_cast<char16_t>(c);
        else
            units += {U16_LEAD(c), U16_TRAIL(c)};
    }
    return units;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints)
        AppendUtf8(text, c);
    return text;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t at = 0; at < units.size();) {
        UChar32 c = 0;
        // A surrogate without its partner comes out as it is, and AppendUtf8 then replaces it.
        U16_NEXT(units, at, units.size(), c);
        AppendUtf8(text, c);
    }
    return text;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // The macro below checks nothing, and UTF-8 has no form for surrogates or values above
    // U+10FFFF.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = kReplacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

} // namespace plumette
