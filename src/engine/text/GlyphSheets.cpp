#include "engine/text/GlyphSheets.h"

namespace plumette {
namespace {

constexpr int kSheetSize = 1024;
constexpr int kGap = 1;

} // namespace

GlyphSheets& GlyphSheets::Instance() {
    static GlyphSheets sheets;
    return sheets;
}

GlyphSheets::Place GlyphSheets::Add(const Image& glyph) {
    if (m_Next.x + glyph.Width() > kSheetSize)
        m_Next = {0, m_Next.y + std::exchange(m_RowHeight, 0) + kGap};
    if (m_Sheets.empty() || m_Next.y + glyph.Height() > kSheetSize) {
        m_Sheets.push_back(Texture::Create(Image(kSheetSize, kSheetSize)));
        m_Sheets.back()->Name = "Glyphs";
        // The glyphs are white, so their alpha alone reads the same.
        m_Sheets.back()->Format = TextureFormat::Alpha8;
        m_Next = {};
        m_RowHeight = 0;
    }

    const IVec2 corner = m_Next;
    m_Sheets.back()->SetPixels(corner, glyph);
    m_Next.x += glyph.Width() + kGap;
    m_RowHeight = std::max(m_RowHeight, glyph.Height());
    const Vec2 sheet(kSheetSize);
    return {m_Sheets.back().get(),
            Rect::FromMinMax(Vec2(corner) / sheet, Vec2(corner + glyph.Size()) / sheet)};
}

} // namespace plumette
