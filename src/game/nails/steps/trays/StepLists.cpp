/*
 * Fills the pattern, sticker and figure trays from sprite atlases, and adapts their entries and
 * the top coats to being earned or highlighted. A list stages its atlas textures in OnCreate and
 * later, in CreateEntries, makes entries that use the sprite name as their id. On earning and
 * highlighting, an entry lets the base class act first and then adjusts its own sprite or assets.
 * For a new outline the order is reversed: the entry names what to surround before the base class
 * continues.
 */
#include "game/nails/steps/trays/StepLists.h"

#include "engine/render/Texture.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/steps/NailView.h"
#include "game/nails/steps/StepContext.h"
#include "game/nails/steps/stickers/ItemPicture.h"
#include "game/nails/steps/trays/ColorScrollData.h"
#include "game/scene/effects/Outline.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {
namespace {

constexpr float kRippleDelaySeconds = 0.5f;

/// A tray's entries are made only as it first shows, and an atlas uploaded whole then would hold that frame
/// up: its pages go to the GPU over the frames before.
void StageAtlas(const VeltoSpriteAtlasData& atlas) {
    // Goes by sprite, not by page, so a texture that several sprites share gets a Stage call from
    // each of them.
    for (const SpriteData* sprite : atlas.GetCurrentResolutionSpriteDatas())
        sprite->texture->Stage();
}

} // namespace

void PatternScrollDataItem::Describe(Fields<PatternScrollDataItem>& fields) {
    fields.Inherit<VazaZevodScrollDataItem>().Add("m_Sprite", &PatternScrollDataItem::m_Sprite);
}

void PatternScrollDataItem::Initialize(const std::string& spriteName) {
    m_Sprite->SwitchSprite(spriteName);
    m_RainbowVFXDelay = kRippleDelaySeconds;
    // Gives both the picture and the outline pulse a valid colour before the wheel has made a
    // choice.
    SetColorPattern(NailActivityUtilities::kDefaultColor);
}

// Worked out from the id at each call, so there is no stored type to keep in step when an entry is
// copied.
ePatternType PatternScrollDataItem::PatternType() const {
    return NailActivityUtilities::IsTip(ItemId()) ? ePatternType::TIP : ePatternType::PATTERN;
}

// Picture and pulse have to change together: the pulse's green channel holds the ramp value of the
// same colour, and would otherwise glow for the previous one.
void PatternScrollDataItem::SetColorPattern(std::string_view colorID) {
    ColorUtilities::SetRampColor(*m_Sprite, colorID, true);
    m_OutlinePulseColor.g = ColorUtilities::GetRampTextureValue(colorID);
}

void PatternScrollDataItem::HighlightItem(bool enable) {
    VazaZevodScrollDataItem::HighlightItem(enable);
    PoseTrayPicture(m_Sprite->GetTransform(), enable);
}

void PatternScrollDataItem::OnNewEffectAdded(Outline& outline) {
    // With the nail behind it: the picture alone is only the pattern.
    outline.Initialize(m_Sprite->Object(), true, true);
    VazaZevodScrollDataItem::OnNewEffectAdded(outline);
}

bool PatternScrollDataItem::DoFtuxSequence() const {
    return StepContext::Ftux().CurrentFreestyleFtuxStep() <= eFreestyleFtuxStepsType::PATTERNS_HIGHLIGHTED;
}

void PatternScrollData::Describe(Fields<PatternScrollData>& fields) {
    fields.Inherit<VazaZevodScrollData>().Add("m_PatternSpriteData", &PatternScrollData::m_PatternSpriteData);
    fields.Add("m_TemplateScrollDataItem", &PatternScrollData::m_TemplateScrollDataItem);
}

void PatternScrollData::OnCreate() {
    StageAtlas(*m_PatternSpriteData);
}

void PatternScrollData::CreateEntries() {
    for (const std::string& sprite : m_PatternSpriteData->Sprites()) {
        // This sprite shares the atlas but is not a pattern to choose, so it gets no entry.
        if (sprite != "PatternShadow")
            GetScrollItem(sprite, *m_TemplateScrollDataItem)->Initialize(sprite);
    }
}

void StickerScrollDataItem::Describe(Fields<StickerScrollDataItem>& fields) {
    fields.Inherit<VazaZevodScrollDataItem>().Add("m_VisualSprite", &StickerScrollDataItem::m_VisualSprite);
}

void StickerScrollDataItem::Initialize(std::shared_ptr<VeltoSpriteAtlasData> atlasData,
                                       const std::string& spriteName) {
    m_VisualSprite->SwitchCollectionAndSprite(std::move(atlasData), spriteName);
    // Fitted after the switch, so that the collider follows the new picture and not the
    // template's. The sprite's object must carry an ItemPicture.
    m_VisualSprite->GetComponent<ItemPicture>()->FitCollider();
    m_RainbowVFXDelay = kRippleDelaySeconds;
}

// An unearned sticker stays in the tray at a quarter of its opacity and cannot be pulled out.
// Unlike a colour entry, it has its sprite from the start.
void StickerScrollDataItem::SetEarned(bool state) {
    VazaZevodScrollDataItem::SetEarned(state);
    m_IsDraggable = state;
    m_VisualSprite->SetAlpha(state ? 1 : 0.25f);
}

void StickerScrollDataItem::OnDisplayCopied(const CopyMap& copies) {
    VazaZevodScrollDataItem::OnDisplayCopied(copies);
    // Without this, later alpha and outline changes would land on the sprite of the display that
    // was copied.
    m_VisualSprite = CopyOf(m_VisualSprite, copies);
}

void StickerScrollDataItem::OnNewEffectAdded(Outline& outline) {
    outline.Initialize(m_VisualSprite->Object(), true, true);
    VazaZevodScrollDataItem::OnNewEffectAdded(outline);
}

// Stickers and figures share this class, so the view above the entry decides which hint step is
// the last to count. With no NailView above it, the entry is treated as a figure.
bool StickerScrollDataItem::DoFtuxSequence() const {
    using enum eFreestyleFtuxStepsType;
    const auto view = GetComponentInParent<NailView>();
    const bool isStickerStep = view && view->ActivityType() == eNailViewActivity::STICKERS;
    return StepContext::Ftux().CurrentFreestyleFtuxStep() <=
           (isStickerStep ? STICKERS_HIGHLIGHTED : CHARACTERS_HIGHLIGHTED);
}

void StickerScrollData::Describe(Fields<StickerScrollData>& fields) {
    fields.Inherit<VazaZevodScrollData>().Add("m_SpriteData", &StickerScrollData::m_SpriteData);
    fields.Add("m_TemplateScrollDataItem", &StickerScrollData::m_TemplateScrollDataItem);
}

void StickerScrollData::OnCreate() {
    for (const auto& atlas : m_SpriteData)
        StageAtlas(*atlas);
}

void StickerScrollData::CreateEntries() {
    for (const auto& atlas : m_SpriteData) {
        // Entries follow the order of the atlases, then of their sprites. The id is the sprite
        // name without its atlas, so names must differ across atlases for entries to be told
        // apart.
        for (const std::string& sprite : atlas->Sprites())
            GetScrollItem(sprite, *m_TemplateScrollDataItem)->Initialize(atlas, sprite);
    }
}

void TopCoatScrollDataItem::Describe(Fields<TopCoatScrollDataItem>& fields) {
    using Self = TopCoatScrollDataItem;
    fields.Inherit<VazaZevodScrollDataItem>().Add("m_HideOnSelection", &Self::m_HideOnSelection);
    fields.Add("m_EarnedAssets", &Self::m_EarnedAssets).Add("m_UnearnedAssets", &Self::m_UnearnedAssets);
}

// Exactly one of the two sets is active after each call.
void TopCoatScrollDataItem::SetEarned(bool state) {
    VazaZevodScrollDataItem::SetEarned(state);
    m_EarnedAssets->SetActive(state);
    m_UnearnedAssets->SetActive(!state);
}

// A top coat shows its selection by hiding an object, and brings it back when the highlight goes;
// its picture is not lifted or tilted here.
void TopCoatScrollDataItem::HighlightItem(bool enable) {
    VazaZevodScrollDataItem::HighlightItem(enable);
    m_HideOnSelection->SetActive(!enable);
}

} // namespace plumette
