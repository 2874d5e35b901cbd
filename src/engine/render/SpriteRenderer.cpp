#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>

namespace plumette {
namespace {

/// Whether the material draws nothing over any picture: the default shader, whose colour is the picture
/// times a clear `_Color`, premultiplied, blended over what is there. A fade that ends there, as a cover
/// faded out does, then costs no pixels however much it spans.
bool DrawsNothing(const Material& material) {
    return material.GetShader() == Shader::Default() && material.GetColor().a <= 0;
}

} // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &SpriteRenderer::m_Sprite).Add("color", &SpriteRenderer::m_Color);
    fields.Property("alpha", &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha);
    fields.Add("size", &SpriteRenderer::m_Size).Add("pivot", &SpriteRenderer::Pivot);
    fields.Add("fill", &SpriteRenderer::Fill).Add("fillScale", &SpriteRenderer::FillScale);
    fields.Add("flipX", &SpriteRenderer::FlipX).Add("flipY", &SpriteRenderer::FlipY);
}

Vec2 SpriteRenderer::Size() const {
    if (!m_Sprite || (m_Size.x != 0 && m_Size.y != 0))
        return m_Size;
    const Vec2 own = m_Sprite->size;
    if (m_Size.x != 0)
        return own * (m_Size.x / own.x);
    return m_Size.y != 0 ? own * (m_Size.y / own.y) : own;
}

Rect SpriteRenderer::Area() const {
    const Vec2 pivot = Pivot.value_or(m_Sprite ? m_Sprite->pivot : Vec2(0.5f));
    return Rect::FromMinMax(-pivot * Size(), (1.0f - pivot) * Size());
}

Mat4 SpriteRenderer::Flip() const {
    return glm::scale(Mat4(1), Vec3(FlipX ? -1 : 1, FlipY ? -1 : 1, 1));
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect area = Area();
    return Bounds{{area.Center(), 0}, {area.Size(), 0}}.Transformed(Flip());
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    if (m_Color.a <= 0 || DrawsNothing(*SharedMaterial()))
        return;
    static Mesh mesh;
    mesh.Clear();
    if (m_Sprite)
        m_Sprite->AddTo(mesh, Area(), Fill, m_Color, FillScale);
    else
        mesh.AddQuad(MakeQuad(Area(), kWholeTexture, m_Color));
    const Mat4& toWorld = GetTransform().LocalToWorld();
    list.Add({SharedMaterial().get(), m_Sprite ? m_Sprite->texture.get() : nullptr}, mesh,
             FlipX || FlipY ? toWorld * Flip() : toWorld);
}

void SpriteRenderer::PreloadPictures() const {
    Renderer::PreloadPictures();
    if (m_Sprite && m_Sprite->texture)
        m_Sprite->texture->Preload();
}

} // namespace plumette
