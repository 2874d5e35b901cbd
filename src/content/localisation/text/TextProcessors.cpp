/*
 * Rewrites texts in two independent ways: one swaps a visible break mark for a zero-width space,
 * the other turns Devanagari into shifted glyph codes and back. The Hindi conversion masks braces,
 * replaces straight quotation marks, splits precomposed letters, moves the two signs whose drawn
 * place differs from their stored place, and only then applies the glyph table. That order
 * matters, because each step looks for characters that the table would already have consumed.
 * Everything works on a local copy of the text, so no state is shared between calls.
 */
#include "content/localisation/text/TextProcessors.h"

#include "base/Text.h"
#include "content/localisation/text/LocalizedTextUtility.h"

namespace plumette {
namespace {

using Row = std::pair<std::u32string_view, std::u32string_view>;

/// Brings the letters with a nukta to the form that the main table expects.
constexpr Row kNuktaForms[] = {{U"\u0958", U"\u0915\u093C"}, {U"\u0959", U"\u0916\u093C"},
                               {U"\u095A", U"\u0917\u093C"}, {U"\u095B", U"\u091C\u093C"},
                               {U"\u095C", U"\u0921\u093C"}, {U"\u095D", U"\u0922\u093C"},
                               {U"\u0929", U"\u0928\u093C"}, {U"\u095E", U"\u092B\u093C"},
                               {U"\u095F", U"\u092F\u093C"}, {U"\u0930\u093C", U"\u0931"}};

/// Letters and their glyphs before the shift, applied in order: longer sequences come before their parts.
constexpr Row kGlyphs[] = {{U"\u2018", U"^"},
                           {U"\u2019", U"*"},
                           {U"\u201C", U"\u00DE"},
                           {U"\u201D", U"\u00DF"},
                           {U"(", U"\u00BC"},
                           {U")", U"\u00BD"},
                           {U"{", U"\u00BF"},
                           {U"}", U"\u00C0"},
                           {U"=", U"\u00BE"},
                           {U"\u0964", U"A"},
                           {U"?", U"\\"},
                           {U"-", U"&"},
                           {U"\u00B5", U"&"},
                           {U"\u0970", U"\u0152"},
                           {U", ", U"]"},
                           {U".", U"-"},
                           {U"\u094D ", U"~ "},
                           {U"\u0966", U"\u00E5"},
                           {U"\u0967", U"\u0192"},
                           {U"\u0968", U"\u201E"},
                           {U"\u0969", U"\u2026"},
                           {U"\u096A", U"\u2020"},
                           {U"\u096B", U"\u2021"},
                           {U"\u096C", U"\u02C6"},
                           {U"\u096D", U"\u2030"},
                           {U"\u096E", U"\u0160"},
                           {U"\u096F", U"\u2039"},
                           {U"x", U"\u00DB"},
                           {U"\u092B\u093C\u094D", U"\u00B6"},
                           {U"\u0915\u093C", U"d"},
                           {U"\u0916\u093C", U"[k"},
                           {U"\u0917\u093C", U"x"},
                           {U"\u091C\u093C\u094D", U"T"},
                           {U"\u091C\u093C", U"t"},
                           {U"\u0921\u093C", U"M+"},
                           {U"\u0922\u093C", U"<+"},
                           {U"\u092B\u093C", U"Q"},
                           {U"\u092F\u093C", U";"},
                           {U"\u0931", U"j"},
                           {U"\u0929", U"u"},
                           {U"\u0924\u094D\u0924\u094D", U"\u00D9"},
                           {U"\u0924\u094D\u0924", U"\u00D9k"},
                           {U"\u0915\u094D\u0924", U"Dr"},
                           {U"\u0926\u0943", U"\u2013"},
                           {U"\u0915\u0943", U"\u2014"},
                           {U"\u0939\u094D\u0928", U"\u00E0"},
                           {U"\u0939\u094D\u092F", U"\u00E1"},
                           {U"\u0939\u0943", U"\u00E2"},
                           {U"\u0939\u094D\u092E", U"\u00E3"},
                           {U"\u0939\u094D\u0930", U"\u00BAz"},
                           {U"\u0939\u094D", U"\u00BA"},
                           {U"\u0926\u094D\u0926", U"\u00ED"},
                           {U"\u0915\u094D\u0937\u094D", U"{"},
                           {U"\u0915\u094D\u0937", U"{k"},
                           {U"\u0924\u094D\u0930\u094D", U"\u00AB"},
                           {U"\u0924\u094D\u0930", U"="},
                           {U"\u091C\u094D\u091E", U"K"},
                           {U"\u091B\u094D\u092F", U"N\u00EE"},
                           {U"\u091F\u094D\u092F", U"V\u00EE"},
                           {U"\u0920\u094D\u092F", U"B\u00EE"},
                           {U"\u0921\u094D\u092F", U"M\u00EE"},
                           {U"\u0922\u094D\u092F", U"<\u00EE"},
                           {U"\u0926\u094D\u092F", U"|"},
                           {U"\u0926\u094D\u0935", U"}"},
                           {U"\u0936\u094D\u0930", U"J"},
                           {U"\u091F\u094D\u0930", U"V\u00AA"},
                           {U"\u0921\u094D\u0930", U"M\u00AA"},
                           {U"\u0922\u094D\u0930", U"<\u00AA\u00AA"},
                           {U"\u091B\u094D\u0930", U"N\u00AA"},
                           {U"\u0915\u094D\u0930", U"\u00D8"},
                           {U"\u092B\u094D\u0930", U"\u00DD"},
                           {U"\u0926\u094D\u0930", U"\u00E6"},
                           {U"\u092A\u094D\u0930", U"\u00E7"},
                           {U"\u0917\u094D\u0930", U"xz"},
                           {U"\u0930\u0941", U"#"},
                           {U"\u0930\u0942", U":"},
                           {U"\u094D\u0930", U"z"},
                           {U"\u0913", U"vks"},
                           {U"\u0914", U"vkS"},
                           {U"\u0906", U"vk"},
                           {U"\u0905", U"v"},
                           {U"\u0908", U"bZ"},
                           {U"\u0907", U"b"},
                           {U"\u0909", U"m"},
                           {U"\u090A", U"\u00C5"},
                           {U"\u0910", U",s"},
                           {U"\u090F", U", "},
                           {U"\u090B", U"_"},
                           {U"\u0915\u094D", U"D"},
                           {U"\u0915", U"d"},
                           {U"\u0915\u094D\u0915", U"\u00F4"},
                           {U"\u0916\u094D", U"["},
                           {U"\u0916", U"[k"},
                           {U"\u0917\u094D", U"X"},
                           {U"\u0917", U"x"},
                           {U"\u0918\u094D", U"?"},
                           {U"\u0918", U"?k"},
                           {U"\u0919", U"\u00B3"},
                           {U"\u091A\u0948", U"pkS"},
                           {U"\u091A\u094D", U"P"},
                           {U"\u091A", U"p"},
                           {U"\u091B", U"N"},
                           {U"\u091C\u094D", U"T"},
                           {U"\u091C", U"t"},
                           {U"\u091D\u094D", U"\u00F7"},
                           {U"\u091D", U">"},
                           {U"\u091E", U"\u00A5"},
                           {U"\u091F\u094D\u091F", U"\u00EA"},
                           {U"\u091F\u094D\u0920", U"\u00EB"},
                           {U"\u091F", U"V"},
                           {U"\u0920", U"B"},
                           {U"\u0921\u094D\u0921", U"\u00EC"},
                           {U"\u0921\u094D\u0922", U"\u00EF"},
                           {U"\u0921", U"M"},
                           {U"\u0922", U"<"},
                           {U"\u0923\u094D", U"."},
                           {U"\u0923", U".k"},
                           {U"\u0924\u094D", U"R"},
                           {U"\u0924", U"r"},
                           {U"\u0925\u094D", U"F"},
                           {U"\u0925", U"Fk"},
                           {U"\u0926\u094D\u0927", U")"},
                           {U"\u0926", U"n"},
                           {U"\u0927\u094D", U"/"},
                           {U"\u0927", U"/k"},
                           {U"\u0928\u094D", U"U"},
                           {U"\u0928", U"u"},
                           {U"\u092A\u094D", U"I"},
                           {U"\u092A", U"i"},
                           {U"\u092B\u094D", U"\u00B6"},
                           {U"\u092B", U"Q"},
                           {U"\u092C\u094D", U"C"},
                           {U"\u092C", U"c"},
                           {U"\u092D\u094D", U"H"},
                           {U"\u092D", U"Hk"},
                           {U"\u092E\u094D", U"E"},
                           {U"\u092E", U"e"},
                           {U"\u092F\u094D", U"\u00B8"},
                           {U"\u092F", U";"},
                           {U"\u0930", U"j"},
                           {U"\u0932\u094D", U"Y"},
                           {U"\u0932", U"y"},
                           {U"\u0933", U"G"},
                           {U"\u0935\u094D", U"O"},
                           {U"\u0935", U"o"},
                           {U"\u0936\u094D", U"'"},
                           {U"\u0936", U"'k"},
                           {U"\u0937\u094D", U"\""},
                           {U"\u0937", U"\"k"},
                           {U"\u0938\u094D", U"L"},
                           {U"\u0938", U"l"},
                           {U"\u0939", U"g"},
                           {U"\u0911", U"v\u201A"},
                           {U"\u0949", U"\u201A"},
                           {U"\u094B", U"ks"},
                           {U"\u094C", U"kS"},
                           {U"\u093E", U"k"},
                           {U"\u0940", U"h"},
                           {U"\u0941", U"q"},
                           {U"\u0942", U"w"},
                           {U"\u0943", U"`"},
                           {U"\u0947", U"s"},
                           {U"\u0948", U"S"},
                           {U"\u0902", U"a"},
                           {U"\u0901", U"\u00A1"},
                           {U"\u0903", U"%"},
                           {U"\u0945", U"W"},
                           {U"\u093D", U"\u00B7"},
                           {U"\u094D ", U"~ "},
                           {U"\u094D", U"~"}};

// U+093F is stored after its consonant although it is drawn to the left of it. U+094D joins a
// consonant to the next one, which is how the passes below recognise a cluster.
constexpr char32_t kShortI = 0x093F, kVirama = 0x094D;
constexpr std::u32string_view kHalfRa = U"\u0930\u094D";
// Signs that ReplaceHalfR steps over, so that the moved glyph lands behind the whole syllable. In
// U+0915 U+0930 U+094D U+092E U+0940 it goes after U+0940, not between U+092E and its vowel sign.
constexpr std::u32string_view kSigns =
    U"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:\u0901\u0945";

// Adds OFFSET to each code, so the glyph f (U+0066) becomes U+D066. The glyphs use ordinary codes
// such as Latin letters; moved up, they stay apart from real Latin letters in the text. The codes
// in the table lie below U+0800 or above U+0FFF, so none lands among the surrogates, which have no
// valid UTF-8 form.
std::u32string Shift(std::u32string_view glyphs) {
    std::u32string shifted(glyphs);
    for (char32_t& glyph : shifted)
        glyph += HindiProcessor::OFFSET;
    return shifted;
}

// Makes one pass from left to right and goes on behind the inserted text, so a replacement that
// contains the searched sequence is not replaced again. The searched sequence must not be empty:
// an empty one is found at every position and the loop would not end.
void ReplaceAll(std::u32string& text, std::u32string_view from, std::u32string_view to) {
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Runs `convert` with the braces of placeholders out of its way.
std::string SparingPlaceholders(std::string_view value, void (*convert)(std::u32string&)) {
    // Every brace is masked, not just those of placeholders. The text must not hold U+0000 or
    // U+0007 beforehand, since both come back as braces. The digit in "{0}" has no row in the
    // table either, so the placeholder passes through it whole.
    std::u32string text = ToCodePoints(value);
    std::ranges::replace(text, U'{', U'\0');
    std::ranges::replace(text, U'}', U'\a');
    convert(text);
    std::ranges::replace(text, U'\0', U'{');
    std::ranges::replace(text, U'\a', U'}');
    return ToUtf8(text);
}

// Marks alternate: the first becomes the opening glyph, the second the closing one, the third
// opens again. A last mark without a partner is left as an opening one. The result is shifted
// already, so the table does not touch it.
void ReplaceQuotationMarks(std::u32string& text, char32_t mark, char32_t opening, char32_t closing) {
    bool isOpen = false;
    for (char32_t& character : text) {
        if (character == mark)
            character = HindiProcessor::OFFSET + (std::exchange(isOpen, !isOpen) ? closing : opening);
    }
}

/// The font wants the short i before the cluster of consonants that it follows.
void ReplaceChhotiEeKiMatra(std::u32string& text) {
    // The search starts at 1 because a sign at the very start has nothing to move before. For
    // U+0938 U+094D U+0925 U+093F the sign is at 3 and the start goes from 2 to 0, so the glyph f
    // ends up ahead of U+0938. One character goes and one comes, so the length stays the same and
    // the search can go on at the next index.
    for (std::size_t at = text.find(kShortI, 1); at != text.npos; at = text.find(kShortI, at + 1)) {
        std::size_t start = at - 1;
        // Each step back passes one virama and the consonant before it. The lower bound of 2 keeps
        // the unsigned index from wrapping below zero.
        while (start >= 2 && text[start - 1] == kVirama)
            start -= 2;
        text.erase(at, 1).insert(start, Shift(U"f"));
    }
}

/// The font wants the half ra after the syllable that it precedes. One that starts the text ends the pass.
void ReplaceHalfR(std::u32string& text) {
    // Takes the pair out and puts the glyph Z behind the next syllable. In U+0927 U+0930 U+094D
    // U+092E the pair is at 1; without it the text is U+0927 U+092E, and Z is appended. Each round
    // shortens the text by one character, so searching from the start again still comes to an end.
    for (std::size_t at = text.find(kHalfRa); at != text.npos && at > 0; at = text.find(kHalfRa)) {
        text.erase(at, kHalfRa.size());
        // After the erasure the next letter is at this index, so the scan begins one further on.
        // When only signs follow, or nothing at all, the search yields npos and the minimum turns
        // that into the end of the text.
        text.insert(std::min(text.find_first_not_of(kSigns, at + 1), text.size()), Shift(U"Z"));
    }
}

} // namespace

bool SegmentationProcessor::IsSupported(const Locale& locale) const {
    const std::string language = locale.GetLanguage().GetTag();
    // Looks at the language, where LocaleUsesSpaces compares the locale's ID, and covers more
    // languages than that check does.
    return language == "ja" || language == "ko" || language == "th" || language == "zh";
}

// Has to run before the text is wrapped: SplitLines breaks at zero-width spaces but does not know
// U+2420, which would stay in the line as a visible character.
std::string SegmentationProcessor::Process(std::string_view value) const {
    return Replace(value, "\u2420", LocalizedTextUtility::ZERO_WIDTH_SPACE);
}

std::string HindiProcessor::Process(std::string_view value) const {
    // The lambda must not capture anything, because SparingPlaceholders takes a plain function
    // pointer.
    return SparingPlaceholders(value, [](std::u32string& text) {
        // Each call keeps its own open state, so double marks inside single ones pair up
        // independently.
        ReplaceQuotationMarks(text, U'\'', U'^', U'ß');
        ReplaceQuotationMarks(text, U'"', U'Þ', U'*');
        // The glyph table has no rows for U+0958 to U+095F, only for their base letters followed
        // by U+093C. U+0958 therefore becomes U+0915 U+093C here and the glyph d later; without
        // this step it would stay unconverted.
        for (const auto& [from, to] : kNuktaForms)
            ReplaceAll(text, from, to);
        // Both moves need the letters still in Unicode. The table turns ra and the virama into
        // glyphs, after which neither a cluster nor a half ra could be found. It has no row for
        // the short i, so one that starts the text comes out unchanged.
        ReplaceChhotiEeKiMatra(text);
        ReplaceHalfR(text);
        // Row order decides: U+0915 U+094D U+0937 has to meet its own row before the row for
        // U+0915 U+094D takes its first two characters.
        for (const auto& [letters, glyphs] : kGlyphs)
            ReplaceAll(text, letters, Shift(glyphs));
    });
}

// No row yields the glyph f, so a short i that Process moved comes back as U+D066 and not as
// U+093F. The last step removes blanks in pairs: a run of two vanishes and a run of three leaves
// one.
std::string HindiProcessor::Revert(std::string_view value) {
    return SparingPlaceholders(value, [](std::u32string& text) {
        // Where rows share a glyph, the first one wins: the glyph & becomes a hyphen, never
        // U+00B5. The shift matters here, since that hyphen would otherwise be taken for the glyph
        // of the full stop, whose row comes later.
        for (const auto& [letters, glyphs] : kGlyphs)
            ReplaceAll(text, Shift(glyphs), letters);
        // The table has already turned the glyphs of the quotation marks into curly ones.
        ReplaceAll(text, U"  ", U"");
    });
}

} // namespace plumette
