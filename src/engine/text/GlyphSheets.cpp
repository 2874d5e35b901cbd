/*
 * Packs glyph images onto shared square textures and tells where each one landed.
 * GlyphSheets::Add() picks the spot, filling the newest sheet in rows from the left, and starts
 * another sheet when no room is left below. Sheet::Add() keeps the glyph's alpha and writes it
 * straight to the GPU's copy if there is one; otherwise Upload() later writes all that were kept.
 * `m_Sheets` owns the textures that the returned places point to.
 */
#include "engine/text/GlyphSheets.h"

#include <GLES3/gl3.h>

namespace plumette {
namespace {

constexpr int kSheetSize = 1024;
// A clear pixel between neighbours, so that bilinear sampling at a glyph's edge does not pick up
// the next glyph.
constexpr int kGap = 1;

} // namespace

/// Keeps in main memory the alpha of its glyphs alone, a quarter of what full colours take, as they are
/// white; and only where they lie, as most of a sheet is clear for long. The GPU's copy is made again from
/// them.
class GlyphSheets::Sheet final : public Texture {
public:
    Sheet() : Texture(IVec2(kSheetSize)) {
        Name = "Glyphs";
        Format = TextureFormat::Alpha8;
    }

    void Add(IVec2 corner, const Image& glyph) {
        Glyph& added = m_Glyphs.emplace_back(Glyph{corner, glyph.Size(), {}});
        added.alpha.reserve(glyph.Pixels().size());
        for (int y = 0; y < glyph.Height(); ++y)
            for (int x = 0; x < glyph.Width(); ++x)
                added.alpha.push_back(glyph.At(x, y).a);
        m_AlphaBytes += added.alpha.size();
        // The full-colour copy lacks the new glyph, so it is dropped; Pixels() builds it again
        // when next asked.
        m_Image = {};
        MarkChanged({corner, corner + glyph.Size()});
        if (m_Gpu && Format == TextureFormat::Alpha8) {
            glBindTexture(GL_TEXTURE_2D, m_Gpu.Id());
            Write(added);
        }
    }

    const Image& Pixels() const override {
        if (m_Image.IsEmpty()) {
            m_Image = Image(m_Size.x, m_Size.y, Color32(255, 255, 255, 0));
            for (const Glyph& glyph : m_Glyphs)
                for (int y = 0; y < glyph.size.y; ++y)
                    for (int x = 0; x < glyph.size.x; ++x)
                        m_Image.At(glyph.corner.x + x, glyph.corner.y + y).a =
                            glyph.alpha[static_cast<std::size_t>(y * glyph.size.x + x)];
        }
        return m_Image;
    }

    std::size_t MemorySize() const override { return Texture::MemorySize() + m_AlphaBytes; }

protected:
    void Upload() const override {
        if (Format != TextureFormat::Alpha8) {
            UploadImage(Pixels());
            return;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_Size.x, m_Size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // A new texture's content is undefined: it is cleared a band of rows at a time, with little memory.
        constexpr int kBandRows = 32;
        // For a sheet 1024 pixels wide a band is 32768 bytes, and 32 writes clear it all.
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(m_Size.x) * kBandRows);
        for (int y = 0; y < m_Size.y; y += kBandRows)
            Write({0, y}, {m_Size.x, std::min(kBandRows, m_Size.y - y)}, clear.data());
        for (const Glyph& glyph : m_Glyphs)
            Write(glyph);
    }

private:
    struct Glyph {
        IVec2 corner, size;
        /// Row by row.
        std::vector<std::uint8_t> alpha;
    };

    static void Write(const Glyph& glyph) { Write(glyph.corner, glyph.size, glyph.alpha.data()); }

    static void Write(IVec2 corner, IVec2 size, const std::uint8_t* alpha) {
        // Rows are packed without padding. At GL's default alignment of 4, a glyph 5 pixels wide
        // would be read as if its rows were 8 bytes apart.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                        alpha);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    std::vector<Glyph> m_Glyphs;
    std::size_t m_AlphaBytes = 0;
};

GlyphSheets& GlyphSheets::Instance() {
    static GlyphSheets sheets;
    return sheets;
}

GlyphSheets::GlyphSheets() = default;
GlyphSheets::~GlyphSheets() = default;

GlyphSheets::Place GlyphSheets::Add(const Image& glyph) {
    // A glyph 30 wide at x 1000 would end at 1030, so it opens a new row, below the tallest glyph
    // of the last one.
    if (m_Next.x + glyph.Width() > kSheetSize)
        m_Next = {0, m_Next.y + std::exchange(m_RowHeight, 0) + kGap};
    if (m_Sheets.empty() || m_Next.y + glyph.Height() > kSheetSize) {
        m_Sheets.push_back(std::make_shared<Sheet>());
        m_Next = {};
        m_RowHeight = 0;
    }

    const IVec2 corner = m_Next;
    m_Sheets.back()->Add(corner, glyph);
    m_Next.x += glyph.Width() + kGap;
    m_RowHeight = std::max(m_RowHeight, glyph.Height());
    const Vec2 sheet(kSheetSize);
    // The uv leaves out the gap: a glyph of 64 by 32 at (512, 256) spans (0.5, 0.25) to (0.5625,
    // 0.28125).
    return {m_Sheets.back().get(),
            Rect::FromMinMax(Vec2(corner) / sheet, Vec2(corner + glyph.Size()) / sheet)};
}

} // namespace plumette
