/*
 * Loads font files, shapes runs of text into glyphs and draws the glyphs' pictures when they are
 * first needed. Each file is opened by two libraries: FreeType supplies outlines and measures,
 * HarfBuzz the choice and placing of glyphs. The glyph numbers that Shape returns hold for that
 * font alone, so GetPicture must be called on the same one. Measures and picture bounds are in
 * ems, so one result serves any text size once multiplied by it.
 */
#include "engine/text/Font.h"

#include "engine/assets/Resources.h"
#include "engine/text/GlyphSheets.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

namespace plumette {
namespace {

/// The first is the default; the others add Cyrillic, Greek, and Chinese, Japanese and Korean.
constexpr std::string_view kFallbacks[] = {"Quicksand-Bold", "Comfortaa-Bold", "wqy-microhei"};

/// Glyphs are drawn at these sizes only, so that text which grows or shrinks reuses them.
constexpr int kPictureSizes[] = {14, 18, 24, 32, 42, 56, 76, 104, 144, 200};
/// In ems. It keeps the largest glyph smaller than a sheet.
constexpr float kGreatestGrowth = 0.5f;
/// The font library counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

void Grow(FT_Glyph& glyph, int subpixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Library(), &stroker);
    FT_Stroker_Set(stroker, subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, filled, so the glyph gets fatter by the given radius. The call
    // frees the old glyph and puts the new one in its place, which is why the pointer comes in by
    // reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Font::Picture ToPicture(const FT_BitmapGlyphRec& glyph, int pixelsPerEm) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const IVec2 size(bitmap.width, bitmap.rows);
    // A space has no pixels; it gets an empty picture and takes no room on a sheet.
    if (size.x == 0 || size.y == 0)
        return {};

    // A clear rim lets the edge fade out between pixels.
    Image image(size.x + 2, size.y + 2);
    // The bitmap's top row goes to the highest row of the image, as y runs upwards there. The
    // pixels are white with the coverage as alpha, and a row may be longer in memory than it is
    // wide, hence the pitch.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.At(x + 1, size.y - y) = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};

    const GlyphSheets::Place place = GlyphSheets::Instance().Add(image);
    // The lower left corner from the glyph's origin on the baseline, one pixel further out for the
    // rim: with left 2, top 20 and 24 rows it is (1, -5).
    const Vec2 corner(glyph.left - 1, glyph.top - size.y - 1);
    const auto em = static_cast<float>(pixelsPerEm);
    return {place.texture, place.uv, Rect::FromMinMax(corner / em, (corner + Vec2(image.Size())) / em)};
}

Font::Picture DrawGlyph(FT_Face face, unsigned index, int pixelsPerEm, int growthSubpixels) {
    FT_Glyph glyph = nullptr;
    // These calls return 0 on success, so the first failure ends the chain and yields an empty
    // picture. Hinting is off so that the shape scales evenly with the advances, and bitmaps are
    // refused because growing needs an outline.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (growthSubpixels > 0)
        Grow(glyph, growthSubpixels);
    Font::Picture picture;
    // On success the outline is freed and replaced by the bitmap, on failure it stays; either way
    // one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph), pixelsPerEm);
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace

struct Font::Face {
    // Runs for an unreadable file too, as the constructor then throws with both handles still
    // null.
    ~Face() {
        hb_font_destroy(shaper);
        FT_Done_Face(outlines);
    }

    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / outlines->units_per_EM; }

    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    /// By glyph, size and growth.
    std::map<std::tuple<unsigned, int, int>, Picture> pictures;
};

Font::Font(const std::filesystem::path& file) : m_Name(file.stem()), m_Face(std::make_unique<Face>()) {
    if (FT_New_Face(Library(), file.c_str(), 0, &m_Face->outlines) != 0)
        throw std::runtime_error("Cannot read the font " + file.string());
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    // A new HarfBuzz font is scaled to the units of the face, so its positions can go through
    // ToEms. It holds on to the face, and the face to the blob, so both references can be given up
    // here.
    m_Face->shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::LoadResource(std::string_view path) {
    // A font's glyphs stay on the shared sheets, so the font stays too.
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> kept;
    if (const auto found = kept.find(path); found != kept.end())
        return found->second;
    const auto file = Resources::FindFile("fonts", path, {".ttf", ".ttc", ".otf"});
    // A missing file is not remembered, so the next request looks for it again.
    return file ? kept.emplace(path, std::make_shared<Font>(*file)).first->second : nullptr;
}

std::shared_ptr<Font> Font::Default() {
    if (std::shared_ptr<Font> font = LoadResource(kFallbacks[0]))
        return font;
    throw std::runtime_error(fmt::format("The font {} is missing", kFallbacks[0]));
}

float Font::Ascent() const {
    return m_Face->ToEms(m_Face->outlines->ascender);
}

float Font::LineHeight() const {
    return m_Face->ToEms(m_Face->outlines->height);
}

bool Font::HasCharacter(char32_t character) const {
    return FT_Get_Char_Index(m_Face->outlines, character) != 0;
}

Font& Font::FontFor(char32_t character) {
    if (HasCharacter(character))
        return *this;
    // The fallbacks are tried in order, and loaded only when it comes to them. If none has the
    // character, this font is returned and shows its sign for a missing glyph. The plain reference
    // outlives the local pointer because LoadResource keeps every font.
    for (const std::string_view name : kFallbacks)
        if (const std::shared_ptr<Font> font = LoadResource(name); font && font->HasCharacter(character))
            return *font;
    return *this;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view run) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    const auto length = static_cast<int>(run.size());
    // Each character's index in the run becomes its cluster, which is how a glyph is traced back
    // to its text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures, "fi" stays two glyphs rather than being merged into one.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(m_Face->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          m_Face->ToEms(places[i].x_advance),
                          {m_Face->ToEms(places[i].x_offset), m_Face->ToEms(places[i].y_offset)}});
    return glyphs;
}

const Font::Picture& Font::GetPicture(unsigned glyph, float pixelsPerEm, float growth) {
    // Takes the next size up, so pictures are shrunk rather than enlarged: 30 uses 32. The search
    // stops before the last entry, so anything above 200 uses 200.
    const int size = *std::lower_bound(std::begin(kPictureSizes), std::end(kPictureSizes) - 1, pixelsPerEm);
    constexpr int kGrowthStep = kSubpixels / 4;
    // Rounded to quarter pixels, so that close values share a picture: 0.1 em at size 32 is 3.2
    // pixels and becomes 3.25, or 208 subpixels.
    const int grown =
        RoundToInt(std::min(growth, kGreatestGrowth) * size * kSubpixels / kGrowthStep) * kGrowthStep;
    // A glyph that is blank or cannot be drawn is stored as well and not tried again. The returned
    // reference stays good while further pictures are added, as a map does not move its entries.
    const auto [entry, isNew] = m_Face->pictures.try_emplace({glyph, size, grown});
    if (isNew)
        entry->second = DrawGlyph(m_Face->outlines, glyph, size, grown);
    return entry->second;
}

} // namespace plumette
