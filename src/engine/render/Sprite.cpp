/*
 * Turns a sprite and a target area into quads in a mesh, and looks sprites up in an atlas. Filling
 * cuts each direction on its own into strips, either three around the borders or a row of tiles,
 * then crosses columns with rows, one quad for each pair. Strips hold picture positions as
 * fractions, which are mapped into the sprite's part of the texture only at the end.
 */
#include "engine/render/Sprite.h"

namespace plumette {
namespace {

/// One column or row of quads: where it lies, and which part of the picture (0..1) it shows.
struct Strip {
    float from, to;
    float pictureFrom, pictureTo;
};

/// One direction of a sprite, in world units.
struct Axis {
    // The low border is the left or bottom one, the high border the right or top one.
    float size, lowBorder, highBorder;
};

// Borders take their scaled width at the ends and the middle stretches over the rest. The size
// must not be zero, which AddTo checks first.
std::vector<Strip> Slice(float from, float length, Axis axis, float scale) {
    const float lowCut = axis.lowBorder / axis.size, highCut = 1 - axis.highBorder / axis.size;
    const float to = from + length;
    const float low = from + axis.lowBorder * scale, high = to - axis.highBorder * scale;
    std::vector<Strip> strips{{from, low, 0, lowCut}, {low, high, lowCut, highCut}, {high, to, highCut, 1}};
    // A missing border, or borders that fill the whole length, would leave quads without extent.
    std::erase_if(strips, [](const Strip& strip) { return strip.to <= strip.from; });
    return strips;
}

/// A whole tile lies in the middle, so that a pattern is cut alike at both ends.
std::vector<Strip> Tile(float from, float length, float tile) {
    std::vector<Strip> strips;
    // Length 250 with tiles of 100 gives 0.75, so one more on each side: the middle covers 75 to
    // 175, and the first, starting at -25, is cut to show 0.25 to 1.
    const int eachSide = static_cast<int>(std::ceil((length - tile) / 2 / tile));
    for (int i = -eachSide; i <= eachSide; ++i) {
        const float start = from + (length - tile) / 2 + i * tile;
        const float low = std::max(start, from), high = std::min(start + tile, from + length);
        strips.push_back({low, high, (low - start) / tile, (high - start) / tile});
    }
    return strips;
}

/// Borders that do not fit shrink together, so that corners stay round.
float FitBorders(const Sprite::Border& border, const Rect& area, float scale) {
    if (const float across = border.left + border.right; across > 0)
        scale = std::min(scale, area.width / across);
    // Starts from the scale already reduced for the width, so the tighter direction decides for
    // both.
    if (const float down = border.top + border.bottom; down > 0)
        scale = std::min(scale, area.height / down);
    return scale;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(
        Sprite{.name = texture->Name, .texture = texture, .size = texture->WorldSize()});
}

void Sprite::AddTo(Mesh& mesh, const Rect& area, SpriteFill fill, Color32 color, float scale) const {
    const bool isPlain = fill == SpriteFill::Stretched || (fill == SpriteFill::Sliced && border == Border{});
    // Also keeps zero sizes out of the divisions below.
    if (isPlain || std::min({area.width, area.height, size.x * scale, size.y * scale}) <= 0) {
        mesh.AddQuad(MakeQuad(area, uv, color));
        return;
    }

    std::vector<Strip> columns, rows;
    if (fill == SpriteFill::Tiled) {
        columns = Tile(area.x, area.width, size.x * scale);
        rows = Tile(area.y, area.height, size.y * scale);
    } else {
        scale = FitBorders(border, area, scale);
        columns = Slice(area.x, area.width, {size.x, border.left, border.right}, scale);
        rows = Slice(area.y, area.height, {size.y, border.bottom, border.top}, scale);
    }
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            const Rect part =
                Rect::FromMinMax(uv.Min() + uv.Size() * Vec2(column.pictureFrom, row.pictureFrom),
                                 uv.Min() + uv.Size() * Vec2(column.pictureTo, row.pictureTo));
            mesh.AddQuad(
                MakeQuad(Rect::FromMinMax({column.from, row.from}, {column.to, row.to}), part, color));
        }
    }
}

std::shared_ptr<Sprite> Atlas::Find(std::string_view name) {
    const auto found = m_Sprites.find(name);
    // Points into the map but shares ownership of the atlas, so the atlas must itself be held by a
    // shared_ptr.
    return found == m_Sprites.end() ? nullptr : std::shared_ptr<Sprite>(shared_from_this(), &found->second);
}

std::vector<std::string> Atlas::SpriteNames() const {
    const auto names = std::views::keys(m_Sprites);
    return {names.begin(), names.end()};
}

} // namespace plumette
