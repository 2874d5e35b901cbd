/*
 * Holds a colour scheme, derives its many colours from a few base ones, and spreads it over a tree
 * of components. The generating methods write the public colour blocks, which stylable components
 * read when ApplyStyle reaches them. Enabling the asset turns its grayscale colours into a
 * material. The application's own style is reached through a singleton and may be null.
 */
#include "ui/styles/VUIStyleResource.h"

#include "toolkit/color/ColorExtensions.h"

namespace plumette {
namespace {

// Replaces the four state colours but carries over the block's multiplier and fade time, so
// regenerating a scheme keeps those settings.
void SetStates(canvas::ColorBlock& block, Color normal, Color highlighted, Color pressed, Color disabled) {
    block = {normal, highlighted, pressed, disabled, block.multiplier, block.fadeSeconds};
}

} // namespace

void GrayscaleColorBlock::Describe(Fields<GrayscaleColorBlock>& fields) {
    fields.Add("m_BaseColor", &GrayscaleColorBlock::BaseColor);
    fields.Add("m_HighlightColor", &GrayscaleColorBlock::HighlightColor);
    fields.Add("m_OutlineColor", &GrayscaleColorBlock::OutlineColor);
}

// The grayscale material is not listed, since OnEnable builds it from the shader.
void VUIStyleResource::Describe(Fields<VUIStyleResource>& fields) {
    using Self = VUIStyleResource;
    fields.Add("m_PrimaryColor", &Self::PrimaryColor).Add("m_NeutralColor", &Self::NeutralColor);
    fields.Add("m_DisabledColor", &Self::m_DisabledColor).Add("m_TextColor", &Self::TextColor);
    fields.Add("m_DarkeningFactor", &Self::m_DarkeningFactor)
        .Add("m_BackgroundColor", &Self::BackgroundColor);
    fields.Add("m_ButtonColors", &Self::ButtonColors).Add("m_ButtonTextColors", &Self::ButtonTextColors);
    fields.Add("m_ToggleButtonColors", &Self::ToggleButtonColors);
    fields.Add("m_ToggleButtonTextColors", &Self::ToggleButtonTextColors);
    fields.Add("m_ToggleSwitchColors", &Self::ToggleSwitchColors);
    fields.Add("m_ToggleSwitchActiveColor", &Self::m_ToggleSwitchActiveColor);
    fields.Add("m_ToggleSwitchInactiveColor", &Self::m_ToggleSwitchInactiveColor);
    fields.Add("m_GrayscaleColors", &Self::GrayscaleColors)
        .Add("m_GrayscaleShader", &Self::m_GrayscaleShader);
}

// None of the colours it reads at the top is written here, so running it twice gives the same
// scheme.
void VUIStyleResource::GenerateColorSchemeFromPrimaryColor() {
    const Color primary = PrimaryColor, neutral = NeutralColor, disabled = m_DisabledColor;
    const Color active = m_ToggleSwitchActiveColor, light = Lighten(primary, 0.25f);
    // Must come before the button text colours, which are built from TextColor.
    TextColor = Invert(neutral);
    BackgroundColor = primary;
    // With a white neutral, the pressed colour is a tenth of the way to black, or 0.9 in each
    // channel.
    SetStates(ButtonColors, neutral, neutral, Lerp(neutral, Color::Black(), 0.1f), disabled);
    SetStates(ButtonTextColors, TextColor, light, primary, Lerp(TextColor, disabled, 0.5f));
    SetStates(ToggleButtonColors, neutral, neutral, Lerp(neutral, primary, 0.5f), disabled);
    SetStates(ToggleButtonTextColors, primary, light, TextColor, Lerp(primary, disabled, 0.5f));
    // A switch uses the disabled slot for its inactive colour, not for the general disabled one.
    SetStates(ToggleSwitchColors, active, Darken(active, 0.5f), Darken(active, 0.5f),
              m_ToggleSwitchInactiveColor);
    GrayscaleColors = {primary, Color::White(), Darken(primary, m_DarkeningFactor)};
}

// Starts from the general scheme and overrides only the button blocks and one switch state; the
// text, background and grayscale colours stay as generated.
void VUIStyleResource::InitializeAppleTVColors() {
    GenerateColorSchemeFromPrimaryColor();
    const Color neutral = NeutralColor, disabled = m_DisabledColor;
    // A highlighted button is darkened by a quarter of the factor and a pressed one by all of it:
    // 0.125 and 0.5 with the default.
    for (canvas::ColorBlock* block : {&ButtonColors, &ToggleButtonColors})
        SetStates(*block, neutral, Darken(PrimaryColor, m_DarkeningFactor / 4),
                  Darken(PrimaryColor, m_DarkeningFactor), disabled);
    SetStates(ButtonTextColors, TextColor, PrimaryColor, neutral, disabled);
    SetStates(ToggleButtonTextColors, Color::Black(), neutral, neutral, disabled);
    ToggleSwitchColors.highlighted = Darken(m_ToggleSwitchInactiveColor, 0.5f);
}

void VUIStyleResource::OnEnable() {
    if (!m_GrayscaleShader)
        return;
    // Each enabling makes a new material with the colours of that moment. Later changes to
    // GrayscaleColors are not copied until this runs again.
    m_GrayscaleMaterial = std::make_shared<Material>(m_GrayscaleShader);
    for (const char* keyword : {"USE_GRAYSCALE_COLORING", "USE_ENGINE_UI", "USE_VERTEX_COLORS"})
        m_GrayscaleMaterial->SetKeyword(keyword, true);
    const std::pair<const char*, Color> colors[] = {
        {"_GrayscaleBaseColor", GrayscaleColors.BaseColor},
        {"_GrayscaleHighlightColor", GrayscaleColors.HighlightColor},
        {"_GrayscaleOutlineColor", GrayscaleColors.OutlineColor}};
    // Colours for which the shader has no property are passed over.
    for (const auto& [name, color] : colors)
        if (m_GrayscaleMaterial->HasProperty(name))
            m_GrayscaleMaterial->SetColor(name, color);
}

StylePtr VUIStyle::Style() {
    const auto instance = Instance();
    return instance ? instance->m_StyleResource : nullptr;
}

void ApplyStyle(const StylePtr& style, const SceneObject& root) {
    if (!style)
        return;
    for (IVUIStylable* stylable : root.GetComponentsInChildren<IVUIStylable>(Search::IncludeInactive))
        stylable->SetStyle(style);
}

} // namespace plumette
