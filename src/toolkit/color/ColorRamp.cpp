/*
 * Paints a gradient into a texture and shows it on a renderer through a copy of its material. The
 * copy keeps the ramp off other users of the shared material, which is set aside in OnCreate and
 * put back in OnDisable.
 */
#include "toolkit/color/ColorRamp.h"

#include "engine/scene/SceneObject.h"

namespace plumette {

void ColorRampResource::Describe(Fields<ColorRampResource>& fields) {
    fields.Add("m_Gradient", &ColorRampResource::m_Gradient);
    fields.Add("m_TextureWidth", &ColorRampResource::Width)
        .Add("m_TextureHeight", &ColorRampResource::Height);
}

std::shared_ptr<Texture> ColorRampResource::GetTexture() {
    if (m_Gradient.IsEmpty())
        return nullptr;

    // Sizes below 1 count as 1.
    Image image(std::max(Width, 1), std::max(Height, 1));
    for (int x = 0; x < image.Width(); ++x) {
        // A width of 4 samples the gradient at 0, 0.25, 0.5 and 0.75.
        const Color32 color = m_Gradient.Evaluate(float(x) / image.Width());
        for (int y = 0; y < image.Height(); ++y)
            image.At(x, y) = color;
    }
    // At an unchanged size the same texture is refilled, so materials that already hold it get the
    // new colours.
    if (m_Texture && m_Texture->Size() == image.Size())
        m_Texture->SetPixels(std::move(image));
    else
        m_Texture = Texture::Create(std::move(image));
    return m_Texture;
}

void DynamicColorRamp::Describe(Fields<DynamicColorRamp>& fields) {
    fields.Add("m_Resource", &DynamicColorRamp::m_Resource).Add("m_Renderer", &DynamicColorRamp::m_Renderer);
    fields.Add("m_TexturePropertyName", &DynamicColorRamp::m_TexturePropertyName);
}

void DynamicColorRamp::OnCreate() {
    if (!m_Renderer)
        m_Renderer = GetComponent<Renderer>();
    if (!IsEnabled() || !m_Renderer || m_TexturePropertyName.empty())
        return;

    m_SourceMaterial = m_Renderer->SharedMaterial();
    const auto copy = m_SourceMaterial->Clone();
    if (copy->HasProperty(m_TexturePropertyName))
        copy->SetTexture(m_TexturePropertyName, GetTexture());
    m_Renderer->SetMaterial(copy);
}

void DynamicColorRamp::OnDisable() {
    // The exchange empties m_SourceMaterial, so a second disable changes nothing.
    if (m_Renderer && m_SourceMaterial)
        m_Renderer->SetSharedMaterial(std::exchange(m_SourceMaterial, nullptr));
}

} // namespace plumette
