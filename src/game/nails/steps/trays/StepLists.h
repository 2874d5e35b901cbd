#pragma once

// The lists and entries of the pattern, figure, sticker and top coat trays.

#include "game/nails/steps/trays/VazaZevodScrollData.h"

namespace plumette {

class VeltoSprite;
class VeltoSpriteAtlasData;

/// A pattern or a tip, shown in the colour that the wheel has chosen.
class PatternScrollDataItem : public VazaZevodScrollDataItem {
public:
    static void Describe(Fields<PatternScrollDataItem>& fields);

    void Initialize(const std::string& spriteName);
    ePatternType PatternType() const;
    void SetColorPattern(std::string_view colorID);
    void HighlightItem(bool enable) override;

protected:
    void OnNewEffectAdded(Outline& outline) override;
    bool DoFtuxSequence() const override;

private:
    Ref<VeltoSprite> m_Sprite;
};

/// An entry for each picture of the pattern atlas.
class PatternScrollData : public VazaZevodScrollData {
public:
    static void Describe(Fields<PatternScrollData>& fields);

protected:
    /// Brings the atlas to the GPU while the step waits to open, as the sticker trays do.
    void OnCreate() override;
    void CreateEntries() override;

private:
    std::shared_ptr<VeltoSpriteAtlasData> m_PatternSpriteData;
    Ref<PatternScrollDataItem> m_TemplateScrollDataItem;
};

/// A sticker or a figure, which can be pulled out of the tray.
class StickerScrollDataItem : public VazaZevodScrollDataItem {
public:
    static void Describe(Fields<StickerScrollDataItem>& fields);

    void Initialize(std::shared_ptr<VeltoSpriteAtlasData> atlasData, const std::string& spriteName);
    void SetEarned(bool state) override;
    void OnDisplayCopied(const CopyMap& copies) override;

protected:
    void OnNewEffectAdded(Outline& outline) override;
    bool DoFtuxSequence() const override;

private:
    Ref<VeltoSprite> m_VisualSprite;
};

/// An entry for each picture of its atlases.
class StickerScrollData : public VazaZevodScrollData {
public:
    static void Describe(Fields<StickerScrollData>& fields);

protected:
    /// Brings the atlases to the GPU while the step waits to open.
    void OnCreate() override;
    void CreateEntries() override;

private:
    std::vector<std::shared_ptr<VeltoSpriteAtlasData>> m_SpriteData;
    Ref<StickerScrollDataItem> m_TemplateScrollDataItem;
};

/// The same for figures.
class CharacterScrollData : public StickerScrollData {};

/// A top coat. These are placed in the scene, under a plain list.
class TopCoatScrollDataItem : public VazaZevodScrollDataItem {
public:
    static void Describe(Fields<TopCoatScrollDataItem>& fields);

    void SetEarned(bool state) override;
    void HighlightItem(bool enable) override;

private:
    Ref<SceneObject> m_EarnedAssets;
    Ref<SceneObject> m_UnearnedAssets;
    Ref<SceneObject> m_HideOnSelection;
};

} // namespace plumette
