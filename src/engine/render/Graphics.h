#pragma once

#include "engine/render/Mesh.h"

namespace plumette {

class Material;
class RenderTexture;
class Texture;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Of the screen, those that were drawn again.
    long long drawnPixels = 0;
};

/// Drawing that happens at once, without a camera. Positions are the target's pixels, from the bottom left.
namespace Graphics {

/// False while no window is open; all drawing then does nothing.
bool IsAvailable();

/// What has been drawn since the last frame's rendering began.
DrawStats& Stats();

/// Waits until the GPU has done all the drawing so far.
void Finish();

/// Hands the drawing so far to the GPU without waiting for it, and the memory of textures freed since the
/// last drawing back to the system.
void Flush();

void Clear(RenderTexture& target, Color color);
void Clear(RenderTexture& target, Color color, const Rect& pixels);

void DrawMesh(RenderTexture& target, const Material& material, const Mesh& mesh);
void DrawQuad(RenderTexture& target, const Material& material, const Quad& quad);

/// Replaces the target's content, alpha included, with the source stretched over it.
void Blit(const Texture& source, RenderTexture& target);
/// Draws the source over the whole target, as the material's main texture.
void Blit(const Texture& source, RenderTexture& target, const Material& material);
/// Replaces the target's `pixels` with the part `uv` of the source.
void Copy(const Texture& source, const Rect& uv, RenderTexture& target, const Rect& pixels);

/// A scratch texture with leftover content. It is lent to others again once the pointer is dropped.
std::shared_ptr<RenderTexture> Temporary(IVec2 size);
/// Frees the scratch textures that nobody has asked for lately. Called once a frame.
void AgeTemporaries();

} // namespace Graphics
} // namespace plumette
