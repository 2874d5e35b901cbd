#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace plumette {

struct CameraUtilityParams;

/// Hands out the render textures of the game's effects, and takes pictures of renderers.
namespace CameraUtilities {

/// How a size in world units becomes the size of a texture.
enum class ePowerOfTwo { CLOSEST, HIGHER, NONE };

/// Makes `texture` one of this size, named "RenderTexture_" + label. One that already fits is kept.
void AssignRenderTexture(std::shared_ptr<RenderTexture>& texture, std::string_view label, int width,
                         int height, bool isPooled = false);
/// Frees the texture, or returns a pooled one to the pool, and empties the pointer.
void ReleaseRenderTexture(std::shared_ptr<RenderTexture>& texture);
/// Drops what has lain in the pool too long. Runs every frame.
void UpdateRenderTexturePool();
/// Trims the pool to its cap.
void ReleaseOldestPooledRTs();

/// A readable copy.
std::shared_ptr<Texture> ToTexture2D(const RenderTexture& texture);
void ConvertTexture(const RenderTexture& texture, Texture& convertedTexture);

/// About one texel for each unit: the closest power of two, but at least `least`.
IVec2 TextureSizeFor(Vec2 worldSize, int least = 0);
/// The world box around the renderers; with a centre, grown until it is centred there.
Bounds GetBounds(const std::vector<Ref<Renderer>>& renderers, std::optional<Vec3> boundsCentre = {});
/// Draws once into the texture and leaves the camera without a target.
void RenderInto(Camera& camera, std::shared_ptr<RenderTexture> texture);

/// Photographs some renderers into `texture`, which it makes if that is empty.
void TakeScreenshot(std::shared_ptr<RenderTexture>& texture, CameraUtilityParams& parameters);

} // namespace CameraUtilities

/// Moves the objects of some renderers, without their children, to another layer while it lives.
class TemporaryLayer {
public:
    TemporaryLayer(const std::vector<Ref<Renderer>>& renderers, int layer);
    TemporaryLayer(const TemporaryLayer&) = delete;
    ~TemporaryLayer();

private:
    std::vector<std::pair<Ref<SceneObject>, int>> m_PreviousLayers;
};

/// What `CameraUtilities::TakeScreenshot` photographs, and where the picture goes.
struct CameraUtilityParams {
    CameraUtilityParams(Camera& camera, std::string renderTextureName);

    /// Gathers the renderers under `RootObject`, if that is set; false when there is nothing to photograph.
    bool Initialize();

    Ref<Camera> ScreenshotCam;
    std::string RenderTexName;
    Ref<SceneObject> RootObject;
    std::vector<Ref<Renderer>> Renderers;
    /// The subjects lie on this layer during the shot.
    std::optional<int> Layer;
    /// And are moved this far.
    std::optional<Vec3> ScreenshotOffset;

    std::optional<Bounds> ForcedBounds;
    std::optional<Vec3> BoundsCentre;
    float BoundsMultiplier = 1;
    CameraUtilities::ePowerOfTwo PowerOfTwo = CameraUtilities::ePowerOfTwo::CLOSEST;
    bool IsPooled = false;

    /// Shows the picture, laid over the subjects.
    Ref<Renderer> TargetRenderer;
    std::string RenderTexProperty{Material::kMainTexture};
    float ResultMultiplier = 1;
    /// Gets a readable copy.
    std::shared_ptr<Texture> ConvertedTexture;
};

} // namespace plumette
