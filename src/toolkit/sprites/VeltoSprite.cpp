/*
 * Builds and draws one textured quad for a named sprite of an atlas. The setters change the atlas,
 * name or size and lead to Refresh, which picks a resolution for the screen scale, remembers the
 * sprite data and its page, and fills the mesh; Draw then pairs that page with the material.
 * Colour changes go straight into the vertices without a rebuild. An index of the older format in
 * m_SpriteId blocks Refresh until OnBeforeSave turns it into a name or SwitchCollection drops it.
 */
#include "toolkit/sprites/VeltoSprite.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "platform/PerRun.h"
#include "platform/device/DeviceInfo.h"

namespace plumette {
namespace {

/// A scale set over the screen's. It is the run's: the next run follows the screen again.
struct ScaleOverride {
    // Not above 0 means that no override is set, which is why SetScreenScale refuses such values.
    float scale = -1;
};

} // namespace

void VeltoSprite::Describe(Fields<VeltoSprite>& fields) {
    using Self = VeltoSprite;
    fields.Inherit<MeshRenderer>();
    // First, so that a copy holds back the build until OnCopied has seen it.
    fields.Add("m_SpriteId", &Self::m_SpriteId);
    fields.Add("m_AtlasData", &Self::m_AtlasData).Add("m_UseVertexColor", &Self::m_UseVertexColor);
    // An unknown name is left for OnLoaded to report.
    fields.Property("m_CurrentSprite", &Self::CurrentSprite, [](Self& self, const std::string& name) {
        self.m_CurrentSprite = name;
        if (self.m_AtlasData && self.m_AtlasData->Contains(name))
            self.Refresh();
    });
    fields.Property(
        "sprite",
        [](const Self& self) {
            return AtlasSprite{self.m_AtlasData, self.m_CurrentSprite};
        },
        [](Self& self, const AtlasSprite& sprite) {
            self.SwitchCollectionAndSprite(sprite.atlas, sprite.name);
        });
    fields.Property("color", &Self::GetColor, &Self::SetColor)
        .Property("size", &Self::m_Size, &Self::SetSize);
    fields.Method("SwitchSprite", &Self::SwitchSprite);
}

float VeltoSprite::ScreenScale() {
    if (const float custom = PerRun<ScaleOverride>().scale; custom > 0)
        return custom;
    if (ContainsIgnoreCase(DeviceInfo::Facts().model, "iPhone4"))
        return kDefaultScreenScale;
    // A screen of 264 dpi gives 264 / 132 = 2, which selects the scale 2 table of an atlas that
    // has one.
    return DeviceInfo::Dpi(Screen::Height()) / kDefaultDpi;
}

void VeltoSprite::SetScreenScale(float scale) {
    float& custom = PerRun<ScaleOverride>().scale;
    if (scale <= 0 || scale == custom)
        return;
    custom = scale;
    // An inactive sprite keeps its scale until something builds it again.
    for (const auto& sprite : Scenes::FindComponents<VeltoSprite>())
        sprite->Refresh();
}

void VeltoSprite::SetAtlasData(std::shared_ptr<VeltoSpriteAtlasData> atlas) {
    if (atlas != m_AtlasData) {
        m_AtlasData = std::move(atlas);
        Refresh();
    }
}

void VeltoSprite::SetCurrentSprite(std::string_view name) {
    if (name != m_CurrentSprite) {
        m_CurrentSprite = name;
        Refresh();
    }
}

void VeltoSprite::SetSpriteId(int index) {
    if (m_AtlasData && index >= 0 && index < m_AtlasData->SpriteCount())
        SetCurrentSprite(m_AtlasData->Sprites()[index]);
}

void VeltoSprite::SwitchCollection(std::shared_ptr<VeltoSpriteAtlasData> atlas) {
    if (atlas != m_AtlasData) {
        m_AtlasData = std::move(atlas);
        // With the name cleared, the next choice counts as a change and rebuilds the quad, even
        // when both atlases have a sprite of that name. Dropping the old index lets Refresh work
        // again.
        m_CurrentSprite.clear();
        m_SpriteId = -1;
    }
}

void VeltoSprite::SwitchCollectionAndSprite(std::shared_ptr<VeltoSpriteAtlasData> atlas, int spriteId) {
    SwitchCollection(std::move(atlas));
    SetSpriteId(spriteId);
}

void VeltoSprite::SwitchCollectionAndSprite(std::shared_ptr<VeltoSpriteAtlasData> atlas,
                                            std::string_view name) {
    // The atlas goes in first, because the name is looked up in m_AtlasData. A name that is not
    // found gives index 0.
    SwitchCollection(std::move(atlas));
    SetSpriteId(GetSpriteIdFromName(name));
}

void VeltoSprite::SetColor(Color color) {
    if (color != m_Color) {
        m_Color = color;
        UpdateColors();
    }
}

void VeltoSprite::SetUseVertexColor(bool use) {
    if (use != m_UseVertexColor) {
        m_UseVertexColor = use;
        Clean();
        Refresh();
    }
}

void VeltoSprite::SetSize(Vec2 size) {
    m_Size = size;
    // Before the first build the size is just stored, and the build that comes later uses it.
    if (m_CurrentSpriteData)
        Refresh();
}

const AtlasDataResolution* VeltoSprite::GetResolution(bool getDefaultResolution) const {
    if (!m_AtlasData)
        return nullptr;
    const auto& all = m_AtlasData->Resolutions();
    // Resolutions run from the largest scale to the smallest, so the default one is the smallest.
    return getDefaultResolution ? &all.back() : &all[m_AtlasData->GetCurrentResolutionIndex(m_CurrentSprite)];
}

void VeltoSprite::Refresh() {
    // An index of the older format is still waiting to become a name, so there is nothing to build
    // from yet.
    if (m_SpriteId != -1)
        return;
    // Everything from the last build goes first, so that an absent or empty atlas leaves Draw with
    // nothing to add.
    GetMesh().Clear();
    m_CurrentSpriteData = nullptr;
    m_Page = nullptr;
    if (!m_AtlasData || m_AtlasData->SpriteCount() == 0)
        return;
    // The name is settled before GetResolution, which chooses the table by asking which ones hold
    // that sprite.
    if (!m_AtlasData->Contains(m_CurrentSprite))
        m_CurrentSprite = m_AtlasData->Sprites().front();
    m_CurrentSpriteData = GetResolution()->SpriteDataList.at(m_CurrentSprite);
    m_Page = m_CurrentSpriteData->texture;

    const SpriteData& sprite = *m_CurrentSpriteData;
    const Vec2 size = m_Size == Vec2(0) ? sprite.size : m_Size;
    // Places the pivot at the local origin: a 100 by 50 sprite with pivot (0.5, 0) spans x from
    // -50 to 50 and y from 0 to 50.
    const Rect area = Rect::FromMinMax(-sprite.pivot * size, (1.0f - sprite.pivot) * size);
    sprite.AddTo(GetMesh(), area, m_Size == Vec2(0) ? SpriteFill::Stretched : SpriteFill::Sliced, {});
    // AddTo has just made new vertices, so the tint has to be written after it.
    UpdateColors();
}

const Mesh& VeltoSprite::SpriteMesh() {
    if (SharedMesh()->vertices.empty())
        Refresh();
    return *SharedMesh();
}

void VeltoSprite::Clean() {
    GetMesh().Clear();
    SetSharedMaterial(nullptr);
}

void VeltoSprite::Unload(bool resourceUnload) {
    m_AtlasData = nullptr;
    m_CurrentSpriteData = nullptr;
    if (resourceUnload)
        m_Page = nullptr;
}

void VeltoSprite::Draw(DrawList& list, const Camera&) {
    // Either one is enough: a plain Unload drops the sprite data but keeps the page, and the old
    // quad goes on drawing with it.
    if (m_CurrentSpriteData || m_Page)
        list.Add({SharedMaterial().get(), m_Page.get()}, *SharedMesh(), GetTransform().LocalToWorld());
}

void VeltoSprite::OnBeforeSave() {
    // The index is kept when it cannot be resolved. In an atlas of 3 sprites, index 3 is already
    // out of range and stays as it is.
    if (m_SpriteId < 0 || !m_AtlasData || m_AtlasData->CreatedVersion().empty() ||
        m_SpriteId >= m_AtlasData->SpriteCount())
        return;
    if (const SpriteData* sprite = m_AtlasData->GetSpriteDataByIndex(m_SpriteId)) {
        // Back at -1, the index no longer holds up Refresh, and the next call builds the quad from
        // the name.
        m_SpriteId = -1;
        m_CurrentSprite = sprite->name;
    }
}

void VeltoSprite::OnCopied(const Component& source, const CopyMap& copies) {
    MeshRenderer::OnCopied(source, copies);
    OnBeforeSave();
}

void VeltoSprite::OnLoaded() {
    // Reported before Refresh, which replaces an unknown name with the atlas's first one and so
    // loses what was asked for.
    if (m_AtlasData && !m_CurrentSprite.empty() && !m_AtlasData->Contains(m_CurrentSprite))
        Log::Error("{}: the atlas {} has no sprite '{}'", Object().Path(), m_AtlasData->AtlasName(),
                   m_CurrentSprite);
    Refresh();
}

void VeltoSprite::OnCreate() {
    Refresh();
}

void VeltoSprite::UpdateColors() {
    // With vertex colour off the quad is white, while m_Color keeps the tint for when it is turned
    // on again.
    GetMesh().SetColor(m_UseVertexColor ? m_Color : Color::White());
}

} // namespace plumette
