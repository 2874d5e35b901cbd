#pragma once

#include "base/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace plumette {

class Texture;

/// A typeface from the packed fonts/ folder, by file name: "Quicksand-Bold". Its measures are in ems.
class Font {
public:
    /// One glyph of a shaped run.
    struct Glyph {
        unsigned index = 0;
        /// The character of the run that it stands for.
        size_t character = 0;
        float advance = 0;
        Vec2 offset{};
    };

    /// A glyph drawn in white on a shared texture. A blank has no texture.
    struct Picture {
        const Texture* texture = nullptr;
        Rect uv;
        /// Relative to the pen, on the baseline.
        Rect area;
    };

    /// Throws when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    static std::shared_ptr<Font> LoadResource(std::string_view path);
    static std::shared_ptr<Font> Default();

    const std::string& Name() const { return m_Name; }
    /// From the top of a line down to its baseline.
    float Ascent() const;
    float LineHeight() const;

    bool HasCharacter(char32_t character) const;
    /// This font if it has the character, or else the first fallback that does; this font if none does.
    Font& FontFor(char32_t character);

    /// Kerned, and without ligatures, so that every letter has a place of its own.
    std::vector<Glyph> Shape(std::u32string_view run) const;
    /// The glyph, sharp enough to be shown at `pixelsPerEm`, and grown by `growth` on every side.
    const Picture& GetPicture(unsigned glyph, float pixelsPerEm, float growth);

private:
    struct Face;

    std::string m_Name;
    std::unique_ptr<Face> m_Face;
};

} // namespace plumette
