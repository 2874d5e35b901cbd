#pragma once

#include "engine/render/Texture.h"

namespace plumette {

/// The textures on which the glyphs of all fonts are gathered as they are first drawn.
class GlyphSheets {
public:
    struct Place {
        const Texture* texture;
        Rect uv;
    };

    static GlyphSheets& Instance();

    GlyphSheets();
    ~GlyphSheets();
    GlyphSheets(const GlyphSheets&) = delete;
    GlyphSheets& operator=(const GlyphSheets&) = delete;

    Place Add(const Image& glyph);

private:
    class Sheet;

    std::vector<std::shared_ptr<Sheet>> m_Sheets;
    /// The newest sheet fills row by row; this is where the next glyph goes.
    IVec2 m_Next{};
    int m_RowHeight = 0;
};

} // namespace plumette
