#include "engine/text/GlyphSheets.h"

#include <GLES3/gl3.h>

namespace plumette {
namespace {

constexpr int kSheetSize = 1024;
constexpr int kGap = 1;

} // namespace

/// Keeps the glyphs' alpha alone in main memory, a quarter of what full colours take: they are white.
class GlyphSheets::Sheet final : public Texture {
public:
    Sheet() : Texture(IVec2(kSheetSize)), m_Alpha(static_cast<std::size_t>(kSheetSize) * kSheetSize) {
        Name = "Glyphs";
        Format = TextureFormat::Alpha8;
    }

    void Add(IVec2 corner, const Image& glyph) {
        std::vector<std::uint8_t> part;
        part.reserve(glyph.Pixels().size());
        for (int y = 0; y < glyph.Height(); ++y) {
            for (int x = 0; x < glyph.Width(); ++x) {
                const std::uint8_t alpha = glyph.At(x, y).a;
                m_Alpha[Index(corner + IVec2(x, y))] = alpha;
                part.push_back(alpha);
            }
        }
        m_Image = {};
        MarkChanged({corner, corner + glyph.Size()});
        if (m_Gpu && Format == TextureFormat::Alpha8) {
            glBindTexture(GL_TEXTURE_2D, m_Gpu.Id());
            Write(corner, glyph.Size(), part.data());
        }
    }

    const Image& Pixels() const override {
        if (m_Image.IsEmpty()) {
            m_Image = Image(m_Size.x, m_Size.y);
            for (int y = 0; y < m_Size.y; ++y)
                for (int x = 0; x < m_Size.x; ++x)
                    m_Image.At(x, y) = {255, 255, 255, m_Alpha[Index({x, y})]};
        }
        return m_Image;
    }

    std::size_t MemorySize() const override { return Texture::MemorySize() + m_Alpha.size(); }

protected:
    void Upload() const override {
        if (Format != TextureFormat::Alpha8) {
            UploadImage(Pixels());
            return;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_Size.x, m_Size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        Write({0, 0}, m_Size, m_Alpha.data());
    }

private:
    std::size_t Index(IVec2 pixel) const {
        return static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(m_Size.x) +
               static_cast<std::size_t>(pixel.x);
    }

    static void Write(IVec2 corner, IVec2 size, const std::uint8_t* alpha) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                        alpha);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    std::vector<std::uint8_t> m_Alpha;
};

GlyphSheets& GlyphSheets::Instance() {
    static GlyphSheets sheets;
    return sheets;
}

GlyphSheets::GlyphSheets() = default;
GlyphSheets::~GlyphSheets() = default;

GlyphSheets::Place GlyphSheets::Add(const Image& glyph) {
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
    return {m_Sheets.back().get(),
            Rect::FromMinMax(Vec2(corner) / sheet, Vec2(corner + glyph.Size()) / sheet)};
}

} // namespace plumette
