/*
 * Draws what an orthographic camera sees and converts between screen, viewport and world
 * coordinates. Drawing has two halves: `Collect` records the visible renderers in a draw list and
 * notes which pixels each one covers, and `DrawCollected` clears the target and draws that list,
 * wholly or within given boxes. `Render` runs both, through temporary textures when image effects
 * are enabled. Each half works out the camera matrix for itself, so the camera must not change
 * between them, or the noted pixels no longer match the picture.
 */
#include "engine/render/Camera.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace plumette {
namespace {

// Holds the enabled cameras in the order they were enabled. It is never destroyed, so cameras that
// are disabled during program exit still find it.
std::vector<Ref<Camera>>& Running() {
    static auto& running = *new std::vector<Ref<Camera>>;
    return running;
}

// The columns take view directions to world directions. The callers use the transpose as the
// inverse, which relies on the axes being perpendicular and of unit length.
glm::mat3 Axes(const Transform& transform) {
    return {transform.Right(), transform.Up(), transform.Forward()};
}

/// Where the triangles that read the texture lie on the target.
Camera::ShownTexture Show(const TextureInPlace& read, const Rect& pixels, const Mat4& worldToClip) {
    Camera::ShownTexture shown{read.texture, read.version, {}, read.followed};
    // Clip coordinates run from -1 to 1, so 0 falls on the middle: 200 for pixels from 100 to 300.
    // An orthographic matrix needs no division by w.
    const auto toPixels = [&](Vec3 world) {
        return pixels.Min() + (Vec2(worldToClip * Vec4(world, 1)) + 1.0f) / 2.0f * pixels.Size();
    };
    for (const TexturedTriangle& triangle : read.triangles) {
        const std::array<Vec2, 3> corners{toPixels(triangle.positions[0]), toPixels(triangle.positions[1]),
                                          toPixels(triangle.positions[2])};
        Camera::ShownTexture::Triangle& mapped = shown.triangles.emplace_back();
        mapped.pixels = PixelBox::Around(glm::min(corners[0], glm::min(corners[1], corners[2])),
                                         glm::max(corners[0], glm::max(corners[1], corners[2])))
                            .Grown(1);
        mapped.uvMin = glm::min(triangle.uvs[0], glm::min(triangle.uvs[1], triangle.uvs[2]));
        mapped.uvMax = glm::max(triangle.uvs[0], glm::max(triangle.uvs[1], triangle.uvs[2]));
        const glm::mat2 uvs(triangle.uvs[1] - triangle.uvs[0], triangle.uvs[2] - triangle.uvs[0]);
        // Texture coordinates that lie on one line cannot be inverted. The mapping then stays
        // empty, and `PixelsShowing` answers with the triangle's whole box.
        if (std::abs(glm::determinant(uvs)) < 1e-12f)
            continue;
        // Takes the texture edges to the pixel edges. With coordinates (0,0), (1,0), (0,1) at
        // pixels (10,10), (110,10), (10,60), it scales by 100 and 50, and the origin is (10,10).
        mapped.uvToPixels = glm::mat2(corners[1] - corners[0], corners[2] - corners[0]) * glm::inverse(uvs);
        mapped.origin = corners[0] - *mapped.uvToPixels * triangle.uvs[0];
    }
    return shown;
}

} // namespace

// Gives a box around the pixels that show the texture between `from` and `to`. It may be larger
// than the true area, but it stays within the triangle's own box.
PixelBox Camera::ShownTexture::Triangle::PixelsShowing(Vec2 from, Vec2 to) const {
    from = glm::max(from, uvMin);
    to = glm::min(to, uvMax);
    if (glm::any(glm::greaterThan(from, to)))
        return {};
    if (!uvToPixels)
        return pixels;
    Vec2 least(std::numeric_limits<float>::infinity()), most(-std::numeric_limits<float>::infinity());
    // All four corners are needed, since the mapping may turn or shear the rectangle, and then any
    // of them can be the outermost.
    for (const Vec2 corner : {from, to, Vec2(from.x, to.y), Vec2(to.x, from.y)}) {
        const Vec2 pixel = origin + *uvToPixels * corner;
        least = glm::min(least, pixel);
        most = glm::max(most, pixel);
    }
    return PixelBox::Around(least, most).Grown(1).Intersection(pixels);
}

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("size", &Camera::OrthographicSize).Add("aspect", &Camera::m_ForcedAspect);
    fields.Add("depth", &Camera::Depth).Add("layers", &Camera::CullingMask).Add("main", &Camera::m_IsMain);
    fields.Add("clear", &Camera::Clear).Add("background", &Camera::BackgroundColor);
    fields.Add("viewport", &Camera::Viewport).Add("near", &Camera::NearClip).Add("far", &Camera::FarClip);
}

// Returns a copy, so cameras may come and go while the caller walks through it. Equal depths keep
// the order of enabling.
std::vector<Ref<Camera>> Camera::All() {
    std::erase_if(Running(), [](const Ref<Camera>& camera) { return !camera; });
    std::vector<Ref<Camera>> cameras = Running();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth; });
    return cameras;
}

Ref<Camera> Camera::Main() {
    // Entries whose camera is gone stay until `All` sweeps them out, hence the test.
    for (const Ref<Camera>& camera : Running())
        if (camera && camera->m_IsMain)
            return camera;
    return nullptr;
}

void Camera::OnEnable() {
    Rendering::JoinFrameLoop();
    Running().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Running(), this);
}

float Camera::Aspect() const {
    if (m_ForcedAspect)
        return *m_ForcedAspect;
    const Rect pixels = PixelRect();
    // A viewport without height counts as square instead of dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Rect Camera::PixelRect() const {
    const Vec2 size = TargetTexture ? TargetTexture->Size() : Screen::Size();
    // Rounds the edges and not the size, so neighbouring viewports meet without a gap: halves of
    // 101 pixels become 0 to 51 and 51 to 101.
    return Rect::FromMinMax(glm::round(Viewport.Min() * size), glm::round(Viewport.Max() * size));
}

// Cameras without a visible height or size are passed over. If none is left, the result is the
// largest float, so callers need to expect that.
float Camera::FewestPixelsPerUnit(std::span<const Ref<Camera>> cameras) {
    float fewest = std::numeric_limits<float>::max();
    for (const Ref<Camera>& camera : cameras)
        if (camera && camera->PixelRect().height >= 1 && camera->OrthographicSize > 0)
            fewest = std::min(fewest, camera->PixelsPerUnit());
    return fewest;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // The middle of the viewport is 0.5, and z is the distance along the camera's forward axis. In
    // a view of 16 by 9, (1, 0.5, 5) becomes (8, 0, 5).
    const Vec3 inView((Vec2(point) - 0.5f) * ViewSize(), point.z);
    return GetTransform().Position() + Axes(GetTransform()) * inView;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 inView = glm::transpose(Axes(GetTransform())) * (point - GetTransform().Position());
    return {Vec2(inView) / ViewSize() + 0.5f, inView.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Without perspective all rays run parallel to the forward axis; they differ only in where
    // they start on the near plane.
    return {ScreenToWorldPoint(Vec3(point, NearClip)), GetTransform().Forward()};
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = ViewSize() / 2.0f;
    // Moves the camera to the origin first and then turns the world into its axes; the other order
    // would turn the offset as well.
    const Mat4 view = glm::translate(Mat4(glm::transpose(Axes(GetTransform()))), -GetTransform().Position());
    // What lies exactly on a clip plane should be drawn, whichever way the rounding goes.
    const float slack = (FarClip - NearClip) * 1e-5f;
    return glm::orthoLH(-half.x, half.x, -half.y, half.y, NearClip - slack, FarClip + slack) * view;
}

bool Camera::Sees(const Bounds& box) const {
    // The visible space is the clip cube, 2 wide around 0. While `Collect` gathers renderers, the
    // stored matrix saves working it out for every box.
    return box.Transformed(m_CullingMatrix ? *m_CullingMatrix : WorldToClip()).Intersects({Vec3(0), Vec3(2)});
}

bool Camera::SeesNear(const Bounds& box, float views) const {
    // One view is 2 wide in clip space, so each side gains 2 per view: with `views` at 1 the box
    // is 6 wide, three views across. Depth is not widened.
    const float side = 2 + 4 * views;
    return box.Transformed(WorldToClip()).Intersects({Vec3(0), Vec3(side, side, 2)});
}

std::vector<Ref<ImageEffect>> Camera::EnabledEffects() const {
    std::vector<Ref<ImageEffect>> effects = Object().GetComponents<ImageEffect>();
    std::erase_if(effects, [](const Ref<ImageEffect>& effect) { return !effect->IsEnabled(); });
    return effects;
}

bool Camera::DrawsMoreThanRenderers() const {
    return !Cleared.IsEmpty() || !Rendered.IsEmpty() || !EnabledEffects().empty();
}

std::uint64_t Camera::StateDigest() const {
    Digest digest;
    // The texture counts by its address, so new contents do not change the digest, while a new
    // size shows through the pixel rectangle.
    digest.AddPointer(TargetTexture.get());
    digest.AddValue(PixelRect());
    digest.AddValue(WorldToClip());
    digest.Add(static_cast<std::uint64_t>(Clear));
    digest.AddValue(BackgroundColor);
    return digest.Value();
}

void Camera::Render() {
    // A listener may change TargetTexture.
    const std::shared_ptr<RenderTexture> held = TargetTexture;
    RenderTexture& target = held ? *held : Screen::Target();
    const Rect pixels = PixelRect();
    if (pixels.width < 1 || pixels.height < 1)
        return;

    std::vector<Ref<ImageEffect>> effects = EnabledEffects();
    if (effects.empty()) {
        DrawScene(target, pixels);
        return;
    }

    // The effects work on a picture of just the viewport, so the scene is drawn at its origin and
    // not at the viewport's place on the target.
    const Rect all{0, 0, pixels.width, pixels.height};
    std::shared_ptr<RenderTexture> picture = Graphics::Temporary(pixels.Size());
    // Without clearing, the scene goes on top of what the target already shows, so that has to be
    // copied in first. The source rectangle is in shares of the texture: pixels 0 to 400 of 800
    // become 0 to 0.5.
    if (Clear == ClearMode::Nothing) {
        const Vec2 size = target.Size();
        Graphics::Copy(target, Rect::FromMinMax(pixels.Min() / size, pixels.Max() / size), *picture, all);
    }
    DrawScene(*picture, all);
    for (const Ref<ImageEffect>& effect : effects) {
        // When the viewport fills the target, the last effect can write straight into it, which
        // saves the final copy.
        if (&effect == &effects.back() && picture->Size() == target.Size()) {
            effect->Apply(*picture, target);
            return;
        }
        // The result so far becomes the source and a new texture takes the output, so no effect
        // reads the texture that it writes.
        const std::shared_ptr<RenderTexture> source =
            std::exchange(picture, Graphics::Temporary(pixels.Size()));
        effect->Apply(*source, *picture);
    }
    Graphics::Copy(*picture, kWholeTexture, target, pixels);
}

void Camera::DrawScene(RenderTexture& target, const Rect& pixels) {
    DrawList list;
    std::vector<DrawnItem> items;
    // Required by `Collect`, but not needed when the whole viewport is drawn at once.
    Collect(list, items, pixels);
    DrawCollected(target, list, pixels, {});
}

void Camera::Collect(DrawList& list, std::vector<DrawnItem>& items) {
    Collect(list, items, PixelRect());
}

void Camera::DrawCollected(RenderTexture& target, DrawList& list, std::span<const PixelBox> within) {
    DrawCollected(target, list, PixelRect(), within);
}

void Camera::Collect(DrawList& list, std::vector<DrawnItem>& items, const Rect& pixels) {
    if (!Graphics::IsAvailable() || pixels.width < 1 || pixels.height < 1)
        return;
    const Mat4 worldToClip = WorldToClip();
    // Held only while the renderers are looked up; left in place, it would make `Sees` answer for
    // an old position once the camera moves.
    m_CullingMatrix = worldToClip;
    const std::vector<Renderer*> renderers = Renderer::SeenBy(*this);
    m_CullingMatrix.reset();

    const PixelBox area = PixelBox::Of(pixels);
    // A scene that waits for its pictures is left out of the frame (see Rendering::RenderFrame).
    const bool leavesOut = Rendering::FrameCamera() == this;
    for (Renderer* renderer : renderers) {
        if (leavesOut && renderer->Object().GetScene().WaitsForPictures())
            continue;
        list.BeginItem();
        renderer->Draw(list, *this);
        const DrawList::Item item = list.EndItem();
        // A renderer that reports no box still gets an entry, with an empty one. All boxes of an
        // entry are clipped to the viewport, except those in `shown`.
        DrawnItem& drawn = items.emplace_back(
            renderer->Serial(), item.digest,
            item.box ? DrawList::PixelsOf(*item.box, pixels, worldToClip).Intersection(area) : PixelBox{},
            std::vector<PixelBox>(), std::vector<ShownTexture>(), item.vertexCount);
        for (const Bounds& part : item.parts)
            drawn.parts.push_back(DrawList::PixelsOf(part, pixels, worldToClip).Intersection(area));
        for (const TextureInPlace& read : item.inPlace)
            drawn.shown.push_back(Show(read, pixels, worldToClip));
    }
}

void Camera::DrawCollected(RenderTexture& target, DrawList& list, const Rect& pixels,
                           std::span<const PixelBox> within) {
    if (pixels.width < 1 || pixels.height < 1)
        return;
    if (Clear == ClearMode::SolidColor) {
        // The screen gets an opaque background, while a texture keeps the colour's own alpha and
        // so can stay see-through.
        const Color color = TargetTexture ? BackgroundColor : BackgroundColor.WithAlpha(1);
        // No boxes means the whole viewport, not nothing, so a caller with nothing to redraw must
        // not call this with an empty list.
        if (within.empty())
            Graphics::Clear(target, color, pixels);
        for (const PixelBox& box : within)
            if (const PixelBox part = box.Intersection(PixelBox::Of(pixels)); !part.IsEmpty())
                Graphics::Clear(target, color, part.ToRect());
    }
    // Called whatever the clear mode is. Listeners here draw beneath the scene, those of
    // `Rendered` on top of it.
    Cleared(target);
    list.Draw(target, pixels, WorldToClip(), within);
    Rendered(target);
}

} // namespace plumette
