#pragma once

#include "engine/render/Damage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <span>

namespace plumette {

class DrawList;
class ImageEffect;
class RenderTexture;

/// What a camera does before it draws. There is no depth buffer: with Nothing it draws over what is there.
BOOST_DEFINE_ENUM_CLASS(ClearMode, SolidColor, Nothing)

/// An orthographic view along its object's z axis, drawn each frame while it is enabled.
/// The object's scale plays no part.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The running cameras, by rising depth.
    static std::vector<Ref<Camera>> All();
    /// The running camera that is marked `main`, if any.
    static Ref<Camera> Main();

    /// Width over height: that of its pixels, unless one has been set.
    float Aspect() const;
    void SetAspect(float aspect) { m_ForcedAspect = aspect; }
    void ResetAspect() { m_ForcedAspect.reset(); }
    /// What it shows, in world units.
    Vec2 ViewSize() const { return Vec2(Aspect(), 1) * 2.0f * OrthographicSize; }
    /// Its viewport, in pixels of the target.
    Rect PixelRect() const;
    float PixelsPerUnit() const { return PixelRect().height / (2 * OrthographicSize); }
    /// The fewest pixels that a unit takes on any of the cameras that has pixels: where what they draw is
    /// drawn smallest.
    static float FewestPixelsPerUnit(std::span<const Ref<Camera>> cameras);

    // Screen points are pixels of the target and viewport points run 0..1, both from the bottom left.
    // Their z is the distance in front of the camera.
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vec3 ScreenToWorldPoint(Vec2 point) const { return ScreenToWorldPoint(Vec3(point, 0)); }
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    /// Starts on the near plane; the far plane is `FarClip - NearClip` along it.
    Ray ScreenPointToRay(Vec2 point) const;

    Mat4 WorldToClip() const;
    /// Whether any of the box may lie in the view, between the clip planes.
    bool Sees(const Bounds& box) const;
    /// Whether any of it may lie within `views` times the view's width and height beside the view: what
    /// the view would show after scrolling that far.
    bool SeesNear(const Bounds& box, float views) const;

    /// Draws now, also while disabled, through the enabled image effects of its object.
    void Render();

    /// A texture that a renderer reads in place, and where each part of it shows.
    struct ShownTexture {
        /// A triangle that reads the texture, and how the texture's coordinates map onto its pixels.
        struct Triangle {
            PixelBox pixels;
            /// The least and the most texture coordinates that it reads.
            Vec2 uvMin{}, uvMax{};
            /// Pixel = origin + uvToPixels * uv; without them, any part may show anywhere.
            std::optional<glm::mat2> uvToPixels;
            Vec2 origin{};
            /// The pixels that may show the texture between the coordinates `from` and `to`.
            PixelBox PixelsShowing(Vec2 from, Vec2 to) const;
            bool operator==(const Triangle&) const = default;
        };
        const Texture* texture = nullptr;
        std::uint64_t version = 0;
        /// Empty when not followed.
        std::vector<Triangle> triangles;
        bool followed = true;
        bool operator==(const ShownTexture&) const = default;
    };

    /// A renderer as the camera would draw it, for telling what has changed since an earlier frame.
    struct DrawnItem {
        std::uint64_t renderer = 0;
        /// Of all that it draws, the state of its textures included but for those in `shown`.
        std::uint64_t digest = 0;
        /// What it may cover of the target.
        PixelBox pixels;
        /// What each of its parts may cover, where it told them apart (DrawList::BreakItem); else empty.
        std::vector<PixelBox> parts;
        std::vector<ShownTexture> shown;
        std::size_t vertexCount = 0;
        bool operator==(const DrawnItem&) const = default;
    };
    /// Adds what its renderers draw to `list`, in order, and describes each in `items`.
    void Collect(DrawList& list, std::vector<DrawnItem>& items);
    /// Draws what Collect gave, as Render does but with no image effects: only inside `within`, whose
    /// boxes do not overlap, unless it is empty.
    void DrawCollected(RenderTexture& target, DrawList& list, std::span<const PixelBox> within = {});
    /// Whether more than its renderers and its clearing make its picture: image effects, or listeners
    /// to Cleared or Rendered.
    bool DrawsMoreThanRenderers() const;
    /// Of all in the camera that makes its picture other than its renderers.
    std::uint64_t StateDigest() const;

    /// Half the height of the view.
    float OrthographicSize = 384;
    /// Cameras of greater depth draw later.
    float Depth = 0;
    LayerMask CullingMask = LayerMask::Everything();
    ClearMode Clear = ClearMode::SolidColor;
    Color BackgroundColor = Color::Clear();
    /// The part of the target that it draws, 0..1.
    Rect Viewport{0, 0, 1, 1};
    float NearClip = 0;
    float FarClip = 1000;
    /// Null for the screen.
    std::shared_ptr<RenderTexture> TargetTexture;

    /// Before and after its renderers are drawn, with the surface to draw on through `Graphics`.
    Event<RenderTexture&> Cleared;
    Event<RenderTexture&> Rendered;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawScene(RenderTexture& target, const Rect& pixels);
    void Collect(DrawList& list, std::vector<DrawnItem>& items, const Rect& pixels);
    void DrawCollected(RenderTexture& target, DrawList& list, const Rect& pixels,
                       std::span<const PixelBox> within);
    std::vector<Ref<ImageEffect>> EnabledEffects() const;

    std::optional<float> m_ForcedAspect;
    bool m_IsMain = false;
    /// Holds WorldToClip while the renderers are culled, which asks for it once for each of them.
    std::optional<Mat4> m_CullingMatrix;
};

} // namespace plumette
