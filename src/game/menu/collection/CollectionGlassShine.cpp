/*
 * Shifts the gleam's texture across the glass according to where the glass stands on the screen.
 * Initialize fixes the tilings and the screen's half width once, and UpdateShine then changes only
 * the gleam's offset, each late frame.
 */
#include "game/menu/collection/CollectionGlassShine.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/menu/MenuHelpers.h"

namespace plumette {

namespace {

// The gleam's offset with the glass at the right and at the left edge of the screen.
constexpr float MIN_OFFSET = 0.5f, MAX_OFFSET = -0.95f;
/// The proportions of the gleam's picture.
constexpr float GLASS_SHINE_RATIO = 1.5097088f;
constexpr std::string_view SHINE_TEX_PROPERTY = "_MainTex", PLUMETTE_TEX_PROPERTY = "_ZQTex";

} // namespace

void MainMenuCollectionGlassShine::Describe(Fields<MainMenuCollectionGlassShine>& fields) {
    using Self = MainMenuCollectionGlassShine;
    fields.Add("m_Shine", &Self::m_Shine);
    fields.Add("m_PlumetteTiling", &Self::m_PlumetteTiling).Add("m_PlumetteOffset", &Self::m_PlumetteOffset);
}

void MainMenuCollectionGlassShine::Initialize() {
    m_ScreenWidth = menu::HalfScreenWidth();
    const Vec3 size = m_Shine->GetTransform().LocalScale();
    Material& material = *m_Shine->GetMaterial();
    // Keeps the gleam's proportions on any pane: one three times as wide as high gets a tiling of
    // 3 / 1.51, about 1.99.
    material.SetTextureScale(SHINE_TEX_PROPERTY, {size.x / size.y / GLASS_SHINE_RATIO, 1});
    material.SetTextureScale(PLUMETTE_TEX_PROPERTY, m_PlumetteTiling);
    material.SetTextureOffset(PLUMETTE_TEX_PROPERTY, m_PlumetteOffset);
}

void MainMenuCollectionGlassShine::UpdateShine() {
    // 0 at the left edge and 1 at the right. With a half width of 5, x = 2.5 gives 0.75 and an
    // offset of about 0.14. Unclamped, the gleam keeps moving while the glass is partly past an
    // edge.
    const float across = (m_Shine->GetTransform().Position().x + m_ScreenWidth) / (2 * m_ScreenWidth);
    m_Shine->GetMaterial()->SetTextureOffset(SHINE_TEX_PROPERTY,
                                             {LerpUnclamped(MAX_OFFSET, MIN_OFFSET, across), 0});
}

} // namespace plumette
