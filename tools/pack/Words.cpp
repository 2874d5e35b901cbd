/*
 * Replaces each <text> in an SVG by a <path> with the outlines of its letters, so that the picture
 * looks the same wherever it is drawn. For each element, HarfBuzz chooses and places the glyphs
 * and FreeType gives their outlines, both in font units. DrawAsPath works out the scale and the
 * starting point from the element's attributes and turns those units into the picture's. The fonts
 * are opened once and tried in the order of kFonts, and a text is drawn wholly in the first that
 * has all its letters.
 */
#include "pack/Words.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumette::pack {
namespace {

constexpr const char* kFamily = "Quicksand";
/// Set on the <text> and used here; the rest go to the path.
constexpr const char* kOwnAttributes[] = {"x", "y", "font-size", "font-family", "text-anchor", "data-fit"};

// A glyph's number in its font and where its origin lies, in font units from the start of the
// text.
struct Glyph {
    unsigned Id = 0;
    double X = 0, Y = 0;
};

/// One font file, open in both libraries.
class Font {
public:
    // Both libraries open the same file, so a glyph number from HarfBuzz means the same glyph to
    // FreeType. If FreeType fails, this throws before there is anything to release.
    Font(FT_Library library, const char* file) {
        if (FT_New_Face(library, file, 0, &m_Face))
            throw std::runtime_error(fmt::format("cannot read the font {}", file));
        hb_blob_t* blob = hb_blob_create_from_file(file);
        hb_face_t* face = hb_face_create(blob, 0);
        m_Font = hb_font_create(face);
        // The font keeps its own reference to the face, and the face to the blob, so the ones held
        // here can go at once.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    ~Font() {
        hb_font_destroy(m_Font);
        FT_Done_Face(m_Face);
    }
    // A copy would release the same face and font a second time.
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    double UnitsPerEm() const { return m_Face->units_per_EM; }

    /// The glyphs in font units with the width of the whole, or nothing if a letter is missing.
    std::optional<std::pair<std::vector<Glyph>, double>> Shape(const std::string& text) const {
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                hb_buffer_destroy);
        hb_buffer_add_utf8(buffer.get(), text.c_str(), int(text.size()), 0, int(text.size()));
        // Works out script and direction from the letters themselves.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(m_Font, buffer.get(), nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        std::vector<Glyph> glyphs;
        double pen = 0;
        for (unsigned i = 0; i < count; ++i) {
            // Glyph 0 is the font's sign for a letter it lacks. Giving up on the whole text lets
            // the caller try the next font, so that one text never mixes two.
            if (infos[i].codepoint == 0)
                return std::nullopt;
            glyphs.push_back(
                {infos[i].codepoint, pen + positions[i].x_offset, double(positions[i].y_offset)});
            // Offsets shift a single glyph, while advances move all that follow. With advances of
            // 500 and 600, the second glyph starts at 500 and the whole is 1100 wide.
            pen += positions[i].x_advance;
        }
        return std::pair(std::move(glyphs), pen);
    }

    /// The outline of a glyph as path commands, with `place` turning font units into the picture's.
    void Outline(unsigned id, const std::function<std::string(FT_Vector)>& place, std::string& path) const {
        // FT_LOAD_NO_SCALE keeps the outline in font units, the same as the positions from Shape,
        // so the two can be added. A glyph that cannot be loaded or has no outline adds nothing.
        if (FT_Load_Glyph(m_Face, id, FT_LOAD_NO_SCALE) || m_Face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return;
        // FreeType takes plain C functions, so the lambdas below cannot capture and receive their
        // state through the `user` pointer. Each returns 0 to let the walk go on.
        struct Context {
            const std::function<std::string(FT_Vector)>& place;
            std::string& path;
        } context{place, path};
        FT_Outline_Funcs funcs{};
        funcs.move_to = [](const FT_Vector* to, void* user) {
            auto& c = *static_cast<Context*>(user);
            // A new contour first closes the one before it. The first in the path has none to
            // close, and path data must begin with M.
            c.path += (c.path.empty() ? "M" : "ZM") + c.place(*to);
            return 0;
        };
        funcs.line_to = [](const FT_Vector* to, void* user) {
            auto& c = *static_cast<Context*>(user);
            c.path += "L" + c.place(*to);
            return 0;
        };
        // TrueType outlines use these curves with one control point; the cubic ones below come
        // from PostScript outlines.
        funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
            auto& c = *static_cast<Context*>(user);
            c.path += "Q" + c.place(*control) + " " + c.place(*to);
            return 0;
        };
        funcs.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to,
                            void* user) {
            auto& c = *static_cast<Context*>(user);
            c.path += "C" + c.place(*first) + " " + c.place(*second) + " " + c.place(*to);
            return 0;
        };
        const size_t start = path.size();
        FT_Outline_Decompose(&m_Face->glyph->outline, &funcs, &context);
        // Closes the last contour, which no further move will do. A space has no contours and must
        // not add a lone Z.
        if (path.size() > start)
            path += "Z";
    }

private:
    FT_Face m_Face = nullptr;
    hb_font_t* m_Font = nullptr;
};

void DrawAsPath(pugi::xml_node text, const std::vector<std::unique_ptr<Font>>& fonts) {
    // The glyphs come from kFonts whatever the attribute says, so another family is refused
    // instead of being replaced silently.
    if (std::string(text.attribute("font-family").value()) != kFamily)
        throw std::runtime_error(fmt::format("<text> needs font-family=\"{}\", the game's own", kFamily));
    // Takes only character data that lies directly in the element; words inside a nested <tspan>
    // are not read.
    const std::string words = text.text().get();
    const Font* font = nullptr;
    std::pair<std::vector<Glyph>, double> shaped;
    for (const auto& candidate : fonts) {
        if (auto result = candidate->Shape(words)) {
            font = candidate.get();
            shaped = std::move(*result);
            break;
        }
    }
    if (!font)
        throw std::runtime_error(fmt::format("no font of the game has every letter of \"{}\"", words));

    double size = text.attribute("font-size").as_double(0);
    if (size <= 0)
        throw std::runtime_error("<text> needs a font-size");
    // Units of the picture for each font unit: a size of 24 with 1000 units to the em gives 0.024.
    double scale = size / font->UnitsPerEm();
    const double fit = text.attribute("data-fit").as_double(0);
    // Shrinks words that are too wide and never enlarges them. At 0.024, a text of 5000 units is
    // 120 wide; with a fit of 100 the scale becomes 0.02, so the letters get lower as well as
    // narrower.
    if (fit > 0 && shaped.second * scale > fit)
        scale = fit / shaped.second;
    const std::string anchor = text.attribute("text-anchor").as_string("start");
    const double width = shaped.second * scale;
    // Uses the width after fitting, so the words stay anchored when they shrink. In the middle at
    // x = 200 with a width of 100, they start at 150.
    const double left = text.attribute("x").as_double() - (anchor == "middle" ? width / 2
                                                           : anchor == "end"  ? width
                                                                              : 0);
    const double baseline = text.attribute("y").as_double();

    std::string path;
    for (const Glyph& glyph : shaped.first) {
        const auto place = [&](FT_Vector point) {
            return fmt::format("{:.2f} {:.2f}", left + (glyph.X + point.x) * scale,
                               baseline - (glyph.Y + point.y) * scale);
        };
        font->Outline(glyph.Id, place, path);
    }

    // Put where the text was, so that whatever is painted before or after it stays so. The text
    // itself goes last, as its place and attributes are needed until then.
    pugi::xml_node drawn = text.parent().insert_child_before("path", text);
    // Attributes such as fill and transform move to the path. Those already worked into the
    // outlines are left out.
    for (const pugi::xml_attribute attribute : text.attributes()) {
        if (std::ranges::none_of(kOwnAttributes,
                                 [&](const char* own) { return std::strcmp(own, attribute.name()) == 0; }))
            drawn.append_attribute(attribute.name()) = attribute.value();
    }
    drawn.append_attribute("d") = path.c_str();
    text.parent().remove_child(text);
}

} // namespace

void DrawWordsAsPaths(pugi::xml_node root) {
    // The set is complete before the first element is replaced, so changing the tree does not
    // disturb the search.
    const pugi::xpath_node_set texts = root.select_nodes(".//text");
    if (texts.empty())
        return;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw std::runtime_error("cannot start FreeType");
    // Declared before `fonts` and so destroyed after them: each Font must release its face while
    // the library is still there.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    std::vector<std::unique_ptr<Font>> fonts;
    for (const char* file : kFonts)
        fonts.push_back(std::make_unique<Font>(library, file));
    for (const pugi::xpath_node& text : texts)
        DrawAsPath(text.node(), fonts);
}

} // namespace plumette::pack
