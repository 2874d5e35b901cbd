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

void LocalizedFont::OnLoaded() {
    if (Scale == 0)
        Scale = 1;
}

bool LocalizedFont::Replaces(const plumette::Font* font) const {
    return ReplacedFonts.empty() || std::ranges::any_of(ReplacedFonts, [font](const auto& listed) {
               return font && listed.get() == font;
           });
}

std::string LocalizedFont::GetName() const {
    std::vector<std::string> ids, replaced;
    std::ranges::transform(Locales, std::back_inserter(ids), &Locale::ID);
    for (const auto& font : ReplacedFonts) {
        if (font)
            replaced.push_back(font->Name());
    }
    return (ids.empty() ? "" : Join(ids, ", ") + ": ") + (replaced.empty() ? "*" : Join(replaced, ", ")) +
           ' ' + (Font ? "→ " + Font->Name() : "");
}

} // namespace plumette
