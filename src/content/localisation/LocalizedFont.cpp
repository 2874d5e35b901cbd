/*
 * Reads a font rule from data, decides which fonts it covers and describes it in one line.
 * OnLoaded has an effect only once the described fields are filled in.
 */
#include "content/localisation/LocalizedFont.h"

#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/text/Font.h"

namespace plumette {

void LocalizedFont::Describe(Fields<LocalizedFont>& fields) {
    fields.Add("m_Font", &LocalizedFont::Font)
        .Add("m_Locales", &LocalizedFont::Locales)
        .Add("m_Offset", &LocalizedFont::Offset)
        .Add("m_Scale", &LocalizedFont::Scale)
        .Add("m_ReplacedFonts", &LocalizedFont::ReplacedFonts);
}

// LocalizedFontText multiplies character sizes by Scale, so a zero would leave the text without
// size. Other values pass unchanged.
void LocalizedFont::OnLoaded() {
    if (Scale == 0)
        Scale = 1;
}

// Fonts are compared by address, not by name. An empty list covers even a null font, while a list
// with entries never matches null.
bool LocalizedFont::Replaces(const plumette::Font* font) const {
    return ReplacedFonts.empty() || std::ranges::any_of(ReplacedFonts, [font](const auto& listed) {
               return font && listed.get() == font;
           });
}

namespace {

/// Writes the names that exist, each after the first entry of the list with ", " before it, so that the
/// separators keep the places of the entries that have no name.
template <class Entries, class Name>
std::string ListNames(const Entries& entries, Name name) {
    // The names "ja", none, "ko" give "ja, ko", but none, "ko" gives ", ko".
    std::string written;
    for (std::size_t position = 0; position < entries.size(); ++position) {
        if (const std::optional<std::string> text = name(entries[position]))
            written += (position == 0 ? "" : ", ") + *text;
    }
    return written;
}

} // namespace

std::string LocalizedFont::GetName() const {
    const std::string locales = ListNames(Locales, [](const Locale& locale) {
        return locale.ID().empty() ? std::nullopt : std::optional(locale.ID());
    });
    const std::string fonts = ListNames(ReplacedFonts, [](const std::shared_ptr<plumette::Font>& font) {
        return font ? std::optional(font->Name()) : std::nullopt;
    });
    // Without locales the prefix and its colon go, as in "* → Rounded"; without a Font the text
    // ends in the space after the fonts.
    return (locales.empty() ? "" : locales + ": ") + (fonts.empty() ? "*" : fonts) + ' ' +
           (Font ? "→ " + Font->Name() : "");
}

} // namespace plumette
