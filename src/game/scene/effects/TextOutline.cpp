/*
 * Rebuilds a text's outlines after its string has been updated or refreshed. Both paths let the
 * base class set the text first and then go through CreateOutline, so the outlines are refreshed
 * against the new text. Each outline gets UpdateBlurValues as a callback, through which the blur
 * can be fitted to the font.
 */
#include "game/scene/effects/TextOutline.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/TextMesh.h"
#include "game/scene/effects/Outline.h"

namespace plumette {
namespace {

/// The blur that suits letters of the default size.
constexpr float kBlurSize = 2;
constexpr float kDefaultFontSize = 48;
constexpr float kTexelsPerIteration = 512;

} // namespace

void TextOutline::Describe(Fields<TextOutline>& fields) {
    fields.Inherit<LocalizedText>();
    fields.Add("m_Outlines", &TextOutline::m_Outlines)
        .Add("m_SpecificMaterial", &TextOutline::m_SpecificMaterial);
    fields.Add("m_KeepLocalBlurValues", &TextOutline::m_KeepLocalBlurValues);
}

void TextOutline::OnCreate() {
    for (const Ref<Outline>& outline : m_Outlines)
        outline->Initialize(Object(), false, false, {this, &TextOutline::UpdateBlurValues});
}

void TextOutline::UpdateText(const std::string& text) {
    LocalizedText::UpdateText(text);
    CreateOutline();
}

void TextOutline::RefreshText() {
    LocalizedText::RefreshText();
    CreateOutline();
}

void TextOutline::CreateOutline() {
    const Ref<TextMesh> text = GetComponent<TextMesh>();
    if (!text)
        return;
    text->Emphasis = FontStyle::Normal;
    // The exchange empties the member, so the material is handed over once and later calls leave
    // the text's material alone.
    if (m_SpecificMaterial)
        text->SetSharedMaterial(std::exchange(m_SpecificMaterial, nullptr));
    for (const Ref<Outline>& outline : m_Outlines)
        outline->Refresh();
}

void TextOutline::UpdateBlurValues(BlurEffect& blur, float textureWidth) {
    if (m_KeepLocalBlurValues)
        return;
    const TextMesh& text = *GetComponent<TextMesh>();
    blur.Downsample = 0;
    // At the plain character size, a font size of 96 gives 2 * 96 / 48 = 4.
    blur.BlurSize =
        kBlurSize * text.CharacterSize / TextMesh::kPlainCharacterSize * text.FontSize / kDefaultFontSize;
    // A texture 1300 wide gives 2.54, rounded up to 3 iterations.
    blur.Iterations = static_cast<int>(std::ceil(textureWidth / kTexelsPerIteration));
}

} // namespace plumette
