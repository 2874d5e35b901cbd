#pragma once

#include "base/Math.h"
#include "content/localisation/locales/Locale.h"

#include <memory>
#include <vector>

namespace plumette {

class Font;
template <class>
class Fields;

/// A rule that gives some locales another font.
struct LocalizedFont {
    static void Describe(Fields<LocalizedFont>& fields);
    void OnLoaded();

    bool Replaces(const plumette::Font* font) const;
    /// Such as "ja, ko: * → Rounded".
    std::string GetName() const;

    std::shared_ptr<plumette::Font> Font;
    std::vector<Locale> Locales;
    /// How far text in this font is moved. Mind the default.
    Vec3 Offset{1};
    float Scale = 1;
    /// Empty means every font.
    std::vector<std::shared_ptr<plumette::Font>> ReplacedFonts{};
};

} // namespace plumette
