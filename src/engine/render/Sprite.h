#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <map>

namespace plumette {

/// How a sprite fills an area that is not its own size.
/// Sliced keeps the borders unstretched, and is the same as Stretched for a sprite without any.
BOOST_DEFINE_ENUM_CLASS(SpriteFill, Sliced, Stretched, Tiled)

/// A picture as scenes use it: a part of a texture, with a size in world units and a pivot.
///
/// `Resources::Load<Sprite>("PATH")` gives assets/art/PATH.svg, whether or not it lies in an atlas.
struct Sprite {
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Border&) const = default;
    };

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv = kWholeTexture;
    Vec2 size{};
    /// 0..1 across the picture, from the bottom left.
    Vec2 pivot{0.5f};
    /// The margins that slicing does not stretch, in world units.
    Border border;

    static std::shared_ptr<Sprite> LoadResource(std::string_view path);
    /// The whole texture, with the pivot in the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    /// What it covers when its pivot is at the origin.
    Rect Area() const { return Rect::FromMinMax(-pivot * size, (1.0f - pivot) * size); }

    /// Adds the quads that fill `area`. `scale` sizes the borders or the tiles.
    void AddTo(Mesh& mesh, const Rect& area, SpriteFill fill, Color32 color, float scale = 1) const;
};

/// The pictures of one folder of assets/art/, packed into shared textures so that they are drawn together.
class Atlas : public std::enable_shared_from_this<Atlas> {
public:
    /// By the folder's path.
    static std::shared_ptr<Atlas> LoadResource(std::string_view path);
    /// The build of scale 1 or 2, whichever the screen uses.
    static std::shared_ptr<Atlas> LoadAtScale(std::string_view path, int scale);

    const std::string& Name() const { return m_Name; }
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return m_Pages; }
    /// By the picture's file name; null if there is none. A sprite keeps its atlas loaded.
    std::shared_ptr<Sprite> Find(std::string_view name);
    /// Sorted.
    std::vector<std::string> SpriteNames() const;

private:
    static std::shared_ptr<Atlas> Read(std::string_view path, int scale);

    std::string m_Name;
    std::vector<std::shared_ptr<Texture>> m_Pages;
    std::map<std::string, Sprite, std::less<>> m_Sprites;
};

/// Which build of the pictures is loaded: 1, or 2 on screens well above 768 pixels high.
int ArtScale();

} // namespace plumette
