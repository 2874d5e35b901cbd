#pragma once

#include "content/localisation/locales/Locale.h"

namespace plumette {

/// Rewrites the texts of some locales before they are shown.
class ITextProcessor {
public:
    virtual ~ITextProcessor() = default;
    virtual bool IsSupported(const Locale& locale) const = 0;
    virtual std::string Process(std::string_view value) const = 0;
};

/// Turns the visible marks (U+2420) by which translators allow a line break into zero-width spaces.
class SegmentationProcessor : public ITextProcessor {
public:
    bool IsSupported(const Locale& locale) const override;
    std::string Process(std::string_view value) const override;
};

/// Turns Devanagari into the glyph codes of a font laid out like a typewriter, shifted up by OFFSET.
/// The service does not run it, because the game ships no such font.
class HindiProcessor : public ITextProcessor {
public:
    static constexpr char32_t OFFSET = 0xD000;

    bool IsSupported(const Locale& locale) const override { return locale.GetLanguage().GetTag() == "hi"; }
    std::string Process(std::string_view value) const override;
    /// Not an exact inverse: the marks that Process moved stay where they are.
    static std::string Revert(std::string_view value);
};

} // namespace plumette
