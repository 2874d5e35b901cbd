/*
 * Gives each code point of a tagged text its style, so that the result has the same indices as the
 * text. ReadRichText() walks along and offers what stands in angle brackets to a TagStack, which
 * opens or closes a tag; what it refuses is set as plain characters in the innermost open style.
 */
#include "engine/text/RichText.h"

#include "base/Format.h"
#include "base/Text.h"

#include <charconv>

namespace plumette {
namespace {

// Counts both brackets; a '<' whose '>' lies further off is plain text.
constexpr size_t kLongestTag = 24;

std::optional<Color> ReadColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> kNamed = {
        {"white", "#ffffff"}, {"black", "#000000"}, {"grey", "#808080"},   {"red", "#ff0000"},
        {"green", "#008000"}, {"blue", "#0000ff"},  {"yellow", "#ffff00"},
    };
    if (const auto named = kNamed.find(text); named != kNamed.end())
        text = named->second;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The digits must be read to the very end, so "#12345g" is refused.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without alpha digits the colour is opaque: ff8000 becomes ff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

/// The tags that are open, innermost last.
class TagStack {
public:
    TagStack(const CharacterStyle& base, float sizeScale) : m_Open{{"", base}}, m_SizeScale(sizeScale) {}

    const CharacterStyle& Style() const { return m_Open.back().style; }

    /// Takes what stands between the brackets; false if that is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            // The base style at the bottom cannot be closed, and tags close innermost first: with
            // b and then i open, "/b" is refused and shows as text.
            if (m_Open.size() == 1 || m_Open.back().name != tag.substr(1))
                return false;
            m_Open.pop_back();
            return true;
        }

        const auto [name, quoted] = SplitOnce(tag, "=");
        const std::string_view value = Trim(quoted, "\"' ");
        // Starts from the enclosing style, so nested tags add up.
        CharacterStyle style = Style();
        if (tag == "b")
            style.bold = true;
        else if (tag == "i")
            style.italic = true;
        else if (const std::optional<float> size = ParseFloat(value); name == "size" && size > 0.0f)
            style.size = *size * m_SizeScale;
        else if (const std::optional<Color> color = ReadColor(value); name == "color" && color)
            style.color = color;
        else
            return false;
        m_Open.push_back({std::string(name), style});
        return true;
    }

private:
    struct Tag {
        std::string name;
        CharacterStyle style;
    };

    std::vector<Tag> m_Open;
    float m_SizeScale;
};

} // namespace

std::vector<CharacterStyle> ReadRichText(std::u32string_view text, const CharacterStyle& base,
                                         float sizeScale) {
    TagStack tags(base, sizeScale);
    std::vector<CharacterStyle> styles;
    while (styles.size() < text.size()) {
        const std::u32string_view rest = text.substr(styles.size(), kLongestTag);
        const size_t close = rest.front() == '<' ? rest.find('>') : rest.npos;
        // `close` counts from the '<', so `close + 1` covers both brackets: 3 characters for a
        // bold tag. Markup keeps size 0 and so cannot raise its line.
        if (close != rest.npos && tags.Apply(ToLower(ToUtf8(rest.substr(1, close - 1)))))
            styles.insert(styles.end(), close + 1, {.isMarkup = true});
        else
            styles.push_back(tags.Style());
    }
    return styles;
}

} // namespace plumette
