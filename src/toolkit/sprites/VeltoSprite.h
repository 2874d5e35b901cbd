#pragma once

#include "engine/render/MeshRenderer.h"
#include "toolkit/sprites/VeltoSpriteAtlasData.h"

namespace plumette {

/// A picture from an atlas that code switches by name. It is its own mesh renderer; whatever material it
/// is given, it draws with the atlas page as the main texture, so sprites of one atlas share a draw call.
///
///     VeltoSprite: {sprite: Ui/IconHome, color: "#FFFFFF80"}
///     VeltoSprite: {m_AtlasData: Stickers/Sea, material: Some/Shader, order: 2}    # its first sprite
///     VeltoSprite: {sprite: Ui/PanelPaper, size: [600, 400]}                       # sliced to a size
///
/// Scenes of the older format name the sprite by its index, `m_SpriteId: 3`, which is only turned into its
/// name when the sprite is written out again, as in a copy, and only for an atlas of the older tool. Until
/// then the sprite draws nothing.
class VeltoSprite : public MeshRenderer {
public:
    static constexpr float kDefaultDpi = 132;
    static constexpr float kDefaultScreenScale = 1;

    static void Describe(Fields<VeltoSprite>& fields);

    /// Decides which scale of an atlas is drawn.
    static float ScreenScale();
    /// Overrides the scale that the screen's density gives, for the rest of the run. Values not above 0 are
    /// ignored.
    static void SetScreenScale(float scale);

    const std::shared_ptr<VeltoSpriteAtlasData>& AtlasData() const { return m_AtlasData; }
    /// Keeps the sprite's name if the new atlas has it.
    void SetAtlasData(std::shared_ptr<VeltoSpriteAtlasData> atlas);

    // Here and below, a name that the atlas lacks shows its first sprite.
    const std::string& CurrentSprite() const { return m_CurrentSprite; }
    void SetCurrentSprite(std::string_view name);
    virtual void SwitchSprite(std::string_view name) { SetSpriteId(GetSpriteIdFromName(name)); }

    int SpriteId() const { return GetSpriteIdFromName(m_CurrentSprite); }
    /// Ignores an index that the atlas lacks.
    void SetSpriteId(int index);
    int GetSpriteIdFromName(std::string_view name) const {
        return m_AtlasData ? m_AtlasData->IndexOf(name) : 0;
    }

    /// The picture stays as it is until a sprite of the new atlas is chosen.
    void SwitchCollection(std::shared_ptr<VeltoSpriteAtlasData> atlas);
    void SwitchCollectionAndSprite(std::shared_ptr<VeltoSpriteAtlasData> atlas, int spriteId);
    void SwitchCollectionAndSprite(std::shared_ptr<VeltoSpriteAtlasData> atlas, std::string_view name);

    /// The tint, which is written into the vertices. Ramp shaders read its green as a position.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    bool UseVertexColor() const { return m_UseVertexColor; }
    void SetUseVertexColor(bool use);

    /// In local units; zero stands for the sprite's own size.
    void SetSize(Vec2 size);

    /// Builds the quad first if there is none, as after a Clean.
    const Mesh& SpriteMesh();
    /// What is drawn now; null when there is nothing.
    const std::shared_ptr<SpriteData>& CurrentSpriteData() const { return m_CurrentSpriteData; }
    /// Null without an atlas.
    const AtlasDataResolution* GetResolution(bool getDefaultResolution = false) const;

    /// Chooses the resolution again and rebuilds the quad.
    void Refresh();
    /// Takes the quad away and gives the renderer back no material of its own; the next build draws the
    /// atlas page with the default material.
    void Clean();
    /// Lets go of the atlas and of what it drew from. The quad stays and shows the last picture, unless
    /// `resourceUnload` lets go of the atlas page too.
    void Unload(bool resourceUnload);

    /// The index of the older format, or -1 when it has none or it has been turned into a name.
    int LegacySpriteId() const { return m_SpriteId; }
    /// Turns the older format's index into a name, as the sprite is written out.
    void OnBeforeSave();

    void Draw(DrawList& list, const Camera& camera) override;

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnLoaded() override;
    void OnCreate() override;

private:
    void UpdateColors();

    std::shared_ptr<VeltoSpriteAtlasData> m_AtlasData;
    std::string m_CurrentSprite;
    std::shared_ptr<SpriteData> m_CurrentSpriteData;
    /// The page that the quad was built from; kept by an unload that keeps the picture.
    std::shared_ptr<Texture> m_Page;
    Color m_Color;
    Vec2 m_Size{};
    bool m_UseVertexColor = true;
    int m_SpriteId = -1;
};

} // namespace plumette
