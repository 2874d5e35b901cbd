/*
 * Looks up localised texts and wraps them to a drawn width. FormatMultiline cuts a text into
 * paragraphs, SplitLines fills lines word by word with widths from the caller's calculator, and
 * JoinLines puts the lines together again. The current locale decides whether a blank goes back
 * between words. No state is kept between calls: the service and the locale are asked for each
 * time.
 */
#include "content/localisation/text/LocalizedTextUtility.h"

#include "base/Format.h"
#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"

namespace plumette::LocalizedTextUtility {
namespace {

std::string TrimWhiteSpace(std::string_view text) {
    // Works on code points, since a blank may take several bytes in UTF-8.
    const std::u32string characters = ToCodePoints(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && IsWhiteSpace(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && IsWhiteSpace(rest.back()))
        rest.remove_suffix(1);
    return ToUtf8(rest);
}

/// The mark at the start of a token that may not begin a line; empty when there is none.
std::string LeadingPunctuation(std::string_view token) {
    std::string mark;
    // front() needs a character, so callers must skip empty tokens, as SplitLines does.
    const char32_t first = ToCodePoints(token).front();
    if (IsPunctuation(first) && first != '#' && !IsStringFormattingToken(token))
        AppendUtf8(mark, first);
    return mark;
}

} // namespace

std::string GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const auto service = CoreServices::Get<ILocalizationService>();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

bool LocaleUsesSpaces() {
    const auto locale = CurrentLocale();
    return !locale || (locale->ID() != "zh" && locale->ID() != "zh-Hant");
}

std::string FormatMultiline(std::string_view text, float lineWidth, const WidthCalculator& widthCalculator) {
    std::vector<std::string> paragraphs = Split(text, "\n");
    for (std::string& paragraph : paragraphs)
        paragraph = JoinLines(SplitLines(paragraph, lineWidth, widthCalculator));
    return Join(paragraphs, "\n");
}

std::vector<std::string> SplitLines(std::string_view text, float lineWidth,
                                    const WidthCalculator& widthCalculator) {
    if (lineWidth < 0)
        throw std::out_of_range("lineWidth");
    const std::string gap(LocaleUsesSpaces() ? SPACE : "");

    std::vector<std::string> lines;
    std::string line;
    float width = 0;
    const auto endLine = [&] {
        if (!line.empty())
            lines.push_back(TrimWhiteSpace(std::exchange(line, {})));
    };
    for (const std::string& word : Split(Replace(text, ZERO_WIDTH_SPACE, SPACE), SPACE)) {
        const std::string token = TrimWhiteSpace(word);
        if (token.empty())
            continue;
        std::string piece = token + gap;
        width += widthCalculator(piece);
        // Reaching the limit already breaks: with words 4 wide, blank included, and a limit of 8,
        // each line holds one word.
        if (width >= lineWidth) {
            // The mark stays on the line that ends, even past the limit; only the rest of the
            // token counts towards the next line.
            const std::string mark = LeadingPunctuation(token);
            line += mark;
            piece = mark == token ? "" : piece.substr(mark.size());
            endLine();
            width = widthCalculator(piece);
        }
        line += piece;
    }
    endLine();
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    return TrimWhiteSpace(Join(lines, "\n"));
}

bool IsStringFormattingToken(std::string_view token) {
    const std::size_t close = token.find('}');
    // In "{0}" the closing brace is at 2, so one character is parsed. "{0}%" passes too, as the
    // rest is not looked at.
    return token.starts_with('{') && close != token.npos &&
           ParseInt(token.substr(1, close - 1), NumberStyle::Any);
}

} // namespace plumette::LocalizedTextUtility
