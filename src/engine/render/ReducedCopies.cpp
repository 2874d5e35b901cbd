#include "engine/render/ReducedCopies.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace plumette {
namespace {

/// The GPU may measure the shrinking a little short, as by its largest step along one axis.
constexpr float kMargin = 1.1f;
/// Below this many texels to a pixel, the whole picture might be drawn without its reduced copies at all.
constexpr float kLeastShrunkArea = 4;

struct Shrinking {
    /// The least texels that a step of one pixel crosses, as the GPU may measure it, anywhere on the mesh.
    float texelsPerPixel = std::numeric_limits<float>::max();
    /// The least texels that a pixel covers anywhere on the mesh.
    float texelsPerPixelArea = std::numeric_limits<float>::max();
};

/// How a picture of `texels` is shrunk on each triangle of the mesh where the camera draws it. None for a
/// mesh without triangles that show.
std::optional<Shrinking> ShrinkingOf(const MeshRenderer& renderer, const Camera& camera, Vec2 texels) {
    const Mesh& mesh = *renderer.SharedMesh();
    const Transform& transform = renderer.GetTransform();
    std::optional<Shrinking> least;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        std::array<Vec2, 3> pixels, uvs;
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = mesh.vertices.at(mesh.triangles[i + corner]);
            pixels[corner] = camera.WorldToScreenPoint(transform.TransformPoint(vertex.position));
            uvs[corner] = vertex.uv * texels;
        }
        const glm::mat2 onScreen(pixels[1] - pixels[0], pixels[2] - pixels[0]);
        if (std::abs(glm::determinant(onScreen)) < 1e-6f)
            continue;
        // The columns are the texels that a step of one pixel across and up crosses.
        const glm::mat2 texelsPerPixel = glm::mat2(uvs[1] - uvs[0], uvs[2] - uvs[0]) * glm::inverse(onScreen);
        const Vec2 across = glm::abs(texelsPerPixel[0]), up = glm::abs(texelsPerPixel[1]);
        Shrinking here{std::max({across.x, across.y, up.x, up.y}),
                       std::abs(glm::determinant(texelsPerPixel))};
        if (!least)
            least = here;
        least->texelsPerPixel = std::min(least->texelsPerPixel, here.texelsPerPixel);
        least->texelsPerPixelArea = std::min(least->texelsPerPixelArea, here.texelsPerPixelArea);
    }
    return least;
}

/// How many halvings down a picture so shrunk still reads the same pixels from a reduced copy.
int LevelsFor(const Shrinking& shrinking, int mostLevels) {
    if (shrinking.texelsPerPixelArea < kLeastShrunkArea)
        return 0;
    int levels = 0;
    while (levels < mostLevels && shrinking.texelsPerPixel >= kMargin * static_cast<float>(2 << levels))
        ++levels;
    return levels;
}

} // namespace

void ReadReducedCopies(MeshRenderer& renderer, const Camera& camera, int mostLevels) {
    const std::shared_ptr<Material> shared = renderer.SharedMaterial();
    const Shader& shader = *shared->GetShader();
    for (const Shader::Property& property : shader.Properties()) {
        if (property.type != Shader::PropertyType::Texture)
            continue;
        const std::shared_ptr<Texture> texture = shared->GetTexture(property.name);
        const std::shared_ptr<Texture> whole = texture ? texture->ReducedCopy(0) : nullptr;
        if (!whole || !whole->AllowsMipmaps || texture->Filter != TextureFilter::Smooth)
            continue;

        const std::string ownUv = property.name + "Uv";
        const std::vector<std::string>& keywords = shared->Keywords();
        if (!shader.SamplesOnlyAt(property.name, keywords, {ownUv, "v_Uv"}))
            continue;
        // Read at the mesh's coordinates, the picture has a scale of 1 whatever the material says.
        const Vec2 scale = glm::abs(shared->GetTextureScale(property.name));
        const Vec2 read = shader.SamplesOnlyAt(property.name, keywords, {ownUv}) ? scale
                          : shader.SamplesOnlyAt(property.name, keywords, {"v_Uv"})
                              ? Vec2(1)
                              : glm::min(scale, Vec2(1));
        const std::optional<Shrinking> shrinking = ShrinkingOf(renderer, camera, Vec2(whole->Size()) * read);
        if (!shrinking)
            continue;
        const std::shared_ptr<Texture> copy = whole->ReducedCopy(LevelsFor(*shrinking, mostLevels));
        if (!copy || copy == texture)
            continue;
        copy->Wrap = texture->Wrap;
        copy->Filter = texture->Filter;
        renderer.GetMaterial()->SetTexture(property.name, copy);
        // What was decoded ahead of the picture read until now waits for nothing, unless it is on its way
        // to the GPU for another reader.
        texture->ForgoDecodingAhead();
    }
}

} // namespace plumette
