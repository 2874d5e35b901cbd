/*
 * Matches and recases text, reads enumerators from text, and converts Unix times and time spans.
 * The three "AnyOf" tests share MatchesAny, and EnumToAssetName builds on ToTitleCaseInvariant.
 * ParseEnumText is the part of TryParse that needs no template: it sees the enumerators only
 * through an index and a callback.
 */
#include "framework/extensions/Extensions.h"

#include "base/Format.h"
#include "base/Text.h"

namespace plumette {
namespace {

// A twelfth of the average year: 365.2425 / 12 = 30.436875.
constexpr float kAverageDaysPerMonth = 30.436875f;
constexpr float kAverageDaysPerYear = 365.2425f;

// To ignore case, both sides are put in upper case before `matches` sees them. No candidates gives
// false.
bool MatchesAny(std::string_view text, const std::vector<std::string>& candidates, LetterCase letterCase,
                bool (*matches)(std::string_view, std::string_view)) {
    return std::ranges::any_of(candidates, [&](const std::string& candidate) {
        return letterCase == LetterCase::Exact ? matches(text, candidate)
                                               : matches(ToUpper(text), ToUpper(candidate));
    });
}

} // namespace

std::string ToCSV(const ValueList& list) {
    std::vector<std::string> texts;
    for (const Value& element : list)
        texts.push_back(element.ToString());
    return Join(texts, ",");
}

bool StartsWithAnyOf(std::string_view text, const std::vector<std::string>& prefixes, LetterCase letterCase) {
    return MatchesAny(text, prefixes, letterCase,
                      [](auto whole, auto part) { return whole.starts_with(part); });
}

bool EndsWithAnyOf(std::string_view text, const std::vector<std::string>& suffixes, LetterCase letterCase) {
    return MatchesAny(text, suffixes, letterCase,
                      [](auto whole, auto part) { return whole.ends_with(part); });
}

bool ContainsAnyOf(std::string_view text, const std::vector<std::string>& substrings, LetterCase letterCase) {
    return MatchesAny(text, substrings, letterCase, Contains);
}

std::optional<std::string> ToTitleCaseInvariant(std::string_view text, char32_t delimiter) {
    if (text.empty())
        return std::nullopt;
    std::u32string title = ToCodePoints(text);
    for (std::size_t i = 0; i < title.size(); ++i) {
        // A delimiter never opens a word, so in a run of them only the character after the last
        // one does. The first character always counts as an opening.
        const bool opensWord = i == 0 || (title[i - 1] == delimiter && title[i] != delimiter);
        title[i] = opensWord ? ToUpper(title[i]) : ToLower(title[i]);
    }
    return ToUtf8(title);
}

// Different names can give one asset name: "APPLE2" and "APPLE_2" both become "Apple2".
std::string EnumToAssetName(std::string_view name) {
    return Replace(ToTitleCaseInvariant(name, '_').value_or(""), "_", "");
}

std::string AssetNameToEnum(std::string_view name) {
    std::string enumName;
    bool afterLetter = false;
    for (const char32_t c : ToCodePoints(name)) {
        // Only a letter can be followed by a break, so digits stay together: "Item12" gives
        // "ITEM_12". Capitals in a row are parted: "ABTest" gives "A_B_TEST".
        if (afterLetter && (IsUpper(c) || !IsLetter(c)))
            enumName += '_';
        AppendUtf8(enumName, ToUpper(c));
        afterLetter = IsLetter(c);
    }
    return enumName;
}

std::optional<int> detail::ParseEnumText(std::string_view text, bool ignoreCase, std::size_t count,
                                         const std::function<Enumerator<int>(std::size_t)>& enumerator) {
    // A number is taken as it is, whether or not an enumerator has that value.
    if (const auto number = ParseInt(text))
        return number;
    int combined = 0;
    for (const std::string& piece : Split(text, ",")) {
        const auto isNamed = [name = Trim(piece), ignoreCase](std::string_view candidate) {
            return ignoreCase ? EqualsIgnoreCase(candidate, name) : candidate == name;
        };
        std::size_t index = 0;
        while (index < count && !isNamed(enumerator(index).name))
            ++index;
        // One unknown name fails the whole text, even if the others were found.
        if (index == count)
            return std::nullopt;
        // Values are combined bit by bit, so names worth 1 and 4 give 5.
        combined |= enumerator(index).value;
    }
    return combined;
}

DateTime FromUnixTime(std::int64_t seconds) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime FromUnixTimeMilli(std::int64_t milliseconds) {
    return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

// The division drops the fraction towards zero, so half a second before the epoch gives 0, not -1.
std::int64_t ToUnixTime(DateTime time) {
    return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

int GetTotalMonths(TimeSpan span) {
    return static_cast<int>(span.TotalDays() / kAverageDaysPerMonth);
}

// The fraction is cut off, not rounded: 365 days are 0 years, 366 days are 1.
int GetTotalYears(TimeSpan span) {
    return static_cast<int>(span.TotalDays() / kAverageDaysPerYear);
}

} // namespace plumette
