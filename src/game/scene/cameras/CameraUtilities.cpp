/*
 * Takes pictures of renderers and lets effects reuse render textures. TakeScreenshot shifts the
 * subjects, measures them, gets a texture, aims the camera, draws and puts the subjects back.
 * Textures asked for as pooled are noted in g_InUse, go to g_Pool through ReleaseRenderTexture and
 * are handed out again at the same size. The pool is trimmed by age each frame and by pixel count
 * when a texture comes back.
 */
#include "game/scene/cameras/CameraUtilities.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/Veltolog.h"
#include "platform/device/Clock.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {
namespace CameraUtilities {
namespace {

constexpr std::string_view kDebugTag = "CameraUtilities";
// About 12.6 million pixels: three textures of 2048 by 2048 fill it exactly, and a fourth makes
// the oldest go.
constexpr int kMaxPooledPixels = 12 << 20;
constexpr double kMaxLifetimeSeconds = 300;

struct RenderTextureContainer {
    std::shared_ptr<RenderTexture> texture;
    DateTime pooledAt;

    bool IsValid() const { return (Clock::UtcNow() - pooledAt).TotalSeconds() <= kMaxLifetimeSeconds; }
};

/// Oldest first.
std::deque<RenderTextureContainer> g_Pool;
/// Handed out as pooled, and not yet released.
std::set<std::weak_ptr<RenderTexture>, std::owner_less<>> g_InUse;

std::shared_ptr<RenderTexture> TakeFromPool(IVec2 size) {
    UpdateRunner::UpdateCallback.AddOnce(&UpdateRenderTexturePool);
    // Only an exact size matches. The oldest such texture is taken, and it leaves the pool so that
    // no other caller can get it.
    const auto match =
        std::ranges::find(g_Pool, size, [](const auto& entry) { return entry.texture->Size(); });
    const auto texture = match == g_Pool.end() ? RenderTexture::Create(size.x, size.y) : match->texture;
    if (match != g_Pool.end())
        g_Pool.erase(match);
    g_InUse.insert(texture);
    return texture;
}

void DropOldest() {
    // The pool must not be empty; both callers make sure of that, one by an empty test, the other
    // by a pixel sum above zero.
    g_Pool.front().texture->Release();
    g_Pool.pop_front();
}

void MoveBy(Renderer* renderer, Vec3 offset) {
    if (renderer)
        renderer->GetTransform().SetPosition(renderer->GetTransform().Position() + offset);
}

/// A subject below another one moves with it.
void MoveSubjects(const std::vector<Ref<Renderer>>& subjects, Vec3 offset) {
    std::vector<const SceneObject*> moved;
    for (const Ref<Renderer>& subject : subjects) {
        const SceneObject& object = subject->Object();
        const auto carries = [&](const Ref<Renderer>& other) {
            return &other->Object() != &object && object.IsUnder(other->Object());
        };
        // An object moves only once, and not by itself if a subject above it moves. With two
        // renderers on a parent and one on its child, an offset of 100 is added once, to the
        // parent.
        if (std::ranges::none_of(subjects, carries) && std::ranges::count(moved, &object) == 0) {
            MoveBy(subject, offset);
            moved.push_back(&object);
        }
    }
}

void CentreOn(Transform& transform, const Bounds& bounds) {
    transform.SetPosition({Vec2(bounds.center), transform.Position().z});
}

void SetRenderTexture(std::shared_ptr<RenderTexture>& texture, const Bounds& bounds,
                      const CameraUtilityParams& parameters) {
    if (texture)
        return;
    IVec2 size(bounds.size);
    if (parameters.PowerOfTwo == ePowerOfTwo::CLOSEST)
        size = TextureSizeFor(bounds.size);
    else if (parameters.PowerOfTwo == ePowerOfTwo::HIGHER)
        size = {NextPowerOfTwo(size.x), NextPowerOfTwo(size.y)};

    // Fractions were cut off above, so with NONE a box 0.8 wide gives 0; the texture then stays
    // empty and TakeScreenshot skips the drawing.
    if (size.x < 1 || size.y < 1)
        Log::Error("Width or Height of rendertexture is 0. Aborting.");
    else
        AssignRenderTexture(texture, parameters.RenderTexName, size.x, size.y, parameters.IsPooled);
}

void SetTextureToRenderer(const std::shared_ptr<RenderTexture>& texture, Renderer& target,
                          std::string_view property) {
    Material& material = *target.GetMaterial();
    material.SetTexture(material.HasProperty(property) ? property : Material::kMainTexture, texture);
}

void SetupCamera(Camera& camera, const Bounds& bounds, float boundsMultiplier) {
    camera.OrthographicSize = bounds.size.y / 2 * boundsMultiplier;
    camera.SetAspect(bounds.size.x / bounds.size.y * boundsMultiplier);
    CentreOn(camera.GetTransform(), bounds);
}

void SetupRenderer(const Camera& camera, Renderer& target, const Bounds& bounds, float scaleMultiplier) {
    Transform& transform = target.GetTransform();
    // The local scale is multiplied by the parent's, so that is divided out here: a view 200 high
    // under a parent of scale 2 needs 100. The parent's y scale serves for all axes.
    const float parentScale = transform.Parent() ? transform.Parent()->WorldScale().y : 1;
    transform.SetLocalScale(Vec3(camera.ViewSize(), 1) * scaleMultiplier / parentScale);
    CentreOn(transform, bounds);
}

} // namespace

void AssignRenderTexture(std::shared_ptr<RenderTexture>& texture, std::string_view label, int width,
                         int height, bool isPooled) {
    if (!texture || texture->Size() != IVec2(width, height)) {
        ReleaseRenderTexture(texture);
        texture = isPooled ? TakeFromPool({width, height}) : RenderTexture::Create(width, height);
    }
    texture->Name = fmt::format("RenderTexture_{}", label);
}

void ReleaseRenderTexture(std::shared_ptr<RenderTexture>& texture) {
    if (!texture)
        return;
    // g_InUse tells the two kinds apart: erase finds only textures that came from TakeFromPool,
    // and the rest are freed at once.
    if (g_InUse.erase(texture)) {
        g_Pool.push_back({texture, Clock::UtcNow()});
        ReleaseOldestPooledRTs();
    } else {
        texture->Release();
    }
    texture = nullptr;
}

void UpdateRenderTexturePool() {
    // Entries are added at the back with the current time, so once the front is young enough the
    // rest are too.
    while (!g_Pool.empty() && !g_Pool.front().IsValid())
        DropOldest();
}

void ReleaseOldestPooledRTs() {
    const auto pooledPixels = [] {
        std::int64_t pixels = 0;
        for (const RenderTextureContainer& entry : g_Pool)
            pixels += entry.texture->Width() * entry.texture->Height();
        return pixels;
    };
    // A returned texture that is above the cap alone, say 4096 by 4096, empties the whole pool,
    // itself included.
    while (pooledPixels() > kMaxPooledPixels)
        DropOldest();
}

std::shared_ptr<Texture> ToTexture2D(const RenderTexture& texture) {
    return Texture::Create(texture.ReadPixels());
}

void ConvertTexture(const RenderTexture& texture, Texture& convertedTexture) {
    convertedTexture.SetPixels(texture.ReadPixels());
}

IVec2 TextureSizeFor(Vec2 worldSize, int least) {
    const IVec2 whole(worldSize);
    // 700 by 90 becomes 512 by 64, or 512 by 128 with a least size of 128.
    return glm::max(IVec2(ClosestPowerOfTwo(whole.x), ClosestPowerOfTwo(whole.y)), least);
}

Bounds GetBounds(const std::vector<Ref<Renderer>>& renderers, std::optional<Vec3> boundsCentre) {
    if (renderers.empty())
        return {};
    Bounds bounds = renderers.front()->WorldBounds();
    for (const Ref<Renderer>& renderer : renderers)
        bounds.Encapsulate(renderer->WorldBounds());
    if (!boundsCentre)
        return bounds;
    // The farther side counts on each axis: a box from 0 to 10 centred on 2 gets size 2 * 8 = 16
    // and spans -6 to 10.
    return {*boundsCentre,
            2.0f * glm::max(glm::abs(bounds.Min() - *boundsCentre), glm::abs(bounds.Max() - *boundsCentre))};
}

void RenderInto(Camera& camera, std::shared_ptr<RenderTexture> texture) {
    camera.TargetTexture = std::move(texture);
    camera.Render();
    camera.TargetTexture = nullptr;
}

void TakeScreenshot(std::shared_ptr<RenderTexture>& texture, CameraUtilityParams& parameters) {
    if (!parameters.Initialize()) {
        Veltolog::Log(kDebugTag, "CameraUtilityParams failed to initialize.");
        return;
    }
    std::optional<TemporaryLayer> layer;
    if (parameters.Layer)
        layer.emplace(parameters.Renderers, *parameters.Layer);
    const Vec3 offset = parameters.ScreenshotOffset.value_or(Vec3(0));
    // Moved before the box is measured, so that the camera aims at the shifted place; forced
    // bounds are used as given and must already lie there.
    MoveSubjects(parameters.Renderers, offset);

    const Bounds bounds =
        parameters.ForcedBounds.value_or(GetBounds(parameters.Renderers, parameters.BoundsCentre));
    SetRenderTexture(texture, bounds, parameters);
    if (texture) {
        Camera& camera = *parameters.ScreenshotCam;
        SetupCamera(camera, bounds, parameters.BoundsMultiplier);
        if (parameters.TargetRenderer) {
            SetTextureToRenderer(texture, *parameters.TargetRenderer, parameters.RenderTexProperty);
            SetupRenderer(camera, *parameters.TargetRenderer, bounds, parameters.ResultMultiplier);
        }
        RenderInto(camera, texture);
        // The picture was laid over the shifted subjects, so it goes back by the same offset, to
        // where they normally are.
        MoveBy(parameters.TargetRenderer, -offset);
        if (parameters.ConvertedTexture)
            ConvertTexture(*texture, *parameters.ConvertedTexture);
    }
    // Outside the texture test, so the subjects return even when no texture could be made. Their
    // layers follow when `layer` goes out of scope.
    MoveSubjects(parameters.Renderers, -offset);
}

} // namespace CameraUtilities

TemporaryLayer::TemporaryLayer(const std::vector<Ref<Renderer>>& renderers, int layer) {
    // All are noted before any is moved, because two renderers may share an object.
    for (const Ref<Renderer>& renderer : renderers)
        m_PreviousLayers.emplace_back(&renderer->Object(), renderer->Object().Layer());
    for (const Ref<Renderer>& renderer : renderers)
        renderer->Object().SetLayer(layer);
}

TemporaryLayer::~TemporaryLayer() {
    for (const auto& [object, layer] : m_PreviousLayers)
        if (object)
            object->SetLayer(layer);
}

CameraUtilityParams::CameraUtilityParams(Camera& camera, std::string renderTextureName)
    : ScreenshotCam(&camera), RenderTexName(std::move(renderTextureName)),
      Layer(Layers::FromName("Screenshot")) {}

bool CameraUtilityParams::Initialize() {
    // RootObject wins over a list filled by hand, and is searched again for each shot.
    if (RootObject)
        Renderers = RootObject->GetComponentsInChildren<Renderer>();
    return !Renderers.empty();
}

} // namespace plumette
