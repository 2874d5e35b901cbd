/*
 * Draws at once into a target: each mesh, quad, blit and copy goes through DrawInPixels, which
 * fills a DrawList of its own and flushes it before returning. Clear talks to GL directly, behind
 * the check for a context. Scratch textures come from one shared pool, g_Scratch, which Temporary
 * lends from and AgeTemporaries thins out.
 */
#include "engine/render/Graphics.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace plumette::Graphics {
namespace {

constexpr int kTemporaryLifeFrames = 30;

struct Scratch {
    std::shared_ptr<RenderTexture> texture;
    int idleFrames = 0;
};

std::vector<Scratch> g_Scratch;

Rect AllOf(const Texture& texture) {
    return Rect::FromMinMax({0, 0}, texture.Size());
}

// What the state points to need only outlive this call, as the list is flushed here.
template <class Geometry>
void DrawInPixels(RenderTexture& target, const DrawState& state, const Geometry& geometry) {
    DrawList list;
    list.Add(state, geometry);
    const Rect all = AllOf(target);
    // One unit is one pixel: in a target 200 wide, x = 0 lands on the left edge and x = 200 on the
    // right.
    list.Flush(target, all, glm::ortho(0.0f, all.width, 0.0f, all.height));
}

// Blending One Zero overwrites the target, alpha included, where a blend would let the old content
// show through.
const Material& CopyMaterial() {
    static const Material material(std::make_shared<Shader>("Copy", R"(
        #pragma blend One Zero
        uniform sampler2D _MainTex;
        vec4 Shade() { return texture(_MainTex, v_Uv); })"));
    return material;
}

} // namespace

bool IsAvailable() {
    return GpuObject::HasContext();
}

DrawStats& Stats() {
    static DrawStats stats;
    return stats;
}

void Finish() {
    if (IsAvailable())
        glFinish();
}

void Flush() {
    if (!IsAvailable())
        return;
    // Software GL lets go of the textures freed since it last drew only as it starts to draw again. Clearing
    // a pixel of its own does, so that what a screen that has gone held leaves even while nothing is drawn.
    Clear(*Temporary({1, 1}), Color::Clear());
    glFlush();
}

void Clear(RenderTexture& target, Color color) {
    Clear(target, color, AllOf(target));
}

void Clear(RenderTexture& target, Color color, const Rect& pixels) {
    if (!IsAvailable())
        return;
    target.MarkChanged();
    target.BindAsTarget();
    const IVec2 corner(pixels.Min()), size(pixels.Size());
    (pixels == AllOf(target) ? glDisable : glEnable)(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    // Colours are stored multiplied by alpha: red 1 at alpha 0.5 is written as 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DrawMesh(RenderTexture& target, const Material& material, const Mesh& mesh) {
    DrawInPixels(target, {&material}, mesh);
}

void DrawQuad(RenderTexture& target, const Material& material, const Quad& quad) {
    DrawInPixels(target, {&material}, quad);
}

void Blit(const Texture& source, RenderTexture& target) {
    Copy(source, kWholeTexture, target, AllOf(target));
}

void Blit(const Texture& source, RenderTexture& target, const Material& material) {
    DrawInPixels(target, {&material, &source}, MakeQuad(AllOf(target)));
}

void Copy(const Texture& source, const Rect& uv, RenderTexture& target, const Rect& pixels) {
    DrawInPixels(target, {&CopyMaterial(), &source}, MakeQuad(pixels, uv));
}

std::shared_ptr<RenderTexture> Temporary(IVec2 size) {
    size = glm::max(size, 1);
    for (Scratch& scratch : g_Scratch) {
        // A count of one means that only the pool holds it, so nobody is still using it. Sizes
        // must match exactly.
        if (scratch.texture.use_count() == 1 && scratch.texture->Size() == size) {
            scratch.idleFrames = 0;
            return scratch.texture;
        }
    }
    return g_Scratch.emplace_back(Scratch{RenderTexture::Create(size.x, size.y)}).texture;
}

void AgeTemporaries() {
    for (Scratch& scratch : g_Scratch)
        ++scratch.idleFrames;
    // Lent textures age too. One held for more than 30 frames leaves the pool, but lives on until
    // its borrower drops it.
    std::erase_if(g_Scratch,
                  [](const Scratch& scratch) { return scratch.idleFrames > kTemporaryLifeFrames; });
}

} // namespace plumette::Graphics
