/*
 * Keeps the stickers on a nail, cuts them to its shape with world space masks, and counts how many
 * stickers are paired with each outline. Loaded stickers pass through OnStickerLoaded to
 * AddSticker, which gives them the mask that OnShapeSet stored last; loaded outlines go to
 * AddStickerOutline. Pairing needs an outline that is already listed, and removing a sticker also
 * ends its pairing. Listed references can be null, so the loops test them or clear them out first.
 */
#include "game/nails/layers/NailStickersLayer.h"

#include "engine/assets/Resources.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/trays/stickers/Sticker.h"
#include "game/trays/stickers/TransformableController.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "ui/widgets/masks/WorldSpaceMask.h"
#include "ui/widgets/text/BoundedText.h"

namespace plumette {
namespace {

constexpr std::string_view kOutlineShader = "VeltoSprite/UnlitBlendColor";
constexpr float kOutlineDepthOffset = -0.5f;

std::vector<Ref<WorldSpaceMask>> MasksOf(const SceneObject& object) {
    // Inactive children count too, so parts that are hidden now are masked correctly when they
    // appear.
    return object.GetComponentsInChildren<WorldSpaceMask>(Search::IncludeInactive);
}

std::vector<Ref<WorldSpaceMask>> MasksOf(const std::vector<Ref<Sticker>>& stickers) {
    std::vector<Ref<WorldSpaceMask>> masks;
    for (const Ref<Sticker>& sticker : stickers)
        if (sticker)
            std::ranges::copy(MasksOf(sticker->Object()), std::back_inserter(masks));
    return masks;
}

std::vector<Ref<VeltoSprite>> SpritesOf(const SceneObject& object) {
    return object.GetComponentsInChildren<VeltoSprite>(Search::IncludeInactive);
}

/// With no `from`, each sprite fades from where it is.
void FadeSprites(const SceneObject& object, std::optional<float> from, float to) {
    for (const Ref<VeltoSprite>& sprite : SpritesOf(object)) {
        // A fade still running would go on changing the alpha that is set next.
        Tweens::Kill(sprite);
        sprite->SetAlpha(from.value_or(sprite->Alpha()));
        ColorUtilities::Fade(*sprite, to, BaseNailLayer::kFadeSeconds);
    }
}

Ref<Sticker> StickerOf(const SceneObject& object) {
    // The object may hold the sticker, contain it or be a part of it, so the search goes down
    // first and then up.
    const Ref<Sticker> sticker = object.GetComponentInChildren<Sticker>(Search::IncludeInactive);
    return sticker ? sticker : object.GetComponentInParent<Sticker>();
}

} // namespace

void NailStickersLayer::Describe(Fields<NailStickersLayer>& fields) {
    fields.Inherit<BaseNailLayer>();
    fields.Add("m_WorldSpaceMaskAnchor", &NailStickersLayer::m_WorldSpaceMaskAnchor);
    fields.Add("m_UnavailableStickers", &NailStickersLayer::m_UnavailableStickers);
}

void NailStickersLayer::AddSticker(SceneObject* sticker, float maskAlpha, bool enableForLowEnd, bool fadeIn) {
    if (!sticker)
        return;
    sticker->SetLayerRecursively(Object().Layer());
    // The fade below sets the sprites to alpha 0, so the masks are ready before the sticker
    // becomes visible.
    UpdateStickerMasks(*sticker, maskAlpha, enableForLowEnd);
    if (fadeIn)
        FadeSprites(*sticker, 0.0f, 1);
    // An object without a Sticker is masked and announced but not listed, so later shape changes
    // and resets do not reach it. A sticker added twice is listed twice, and RemoveSticker takes
    // out one entry.
    if (const Ref<Sticker> component = StickerOf(*sticker))
        StickersOnNail.push_back(component);
    OnObjectAddedCallback(*sticker);
}

void NailStickersLayer::RemoveSticker(SceneObject* sticker) {
    if (!sticker)
        return;
    // Listeners are called first, while the sticker is still listed and paired. The object itself
    // is not destroyed here.
    OnObjectRemovedCallback(*sticker);
    if (const auto found = std::ranges::find(StickersOnNail, StickerOf(*sticker).Get());
        found != StickersOnNail.end())
        StickersOnNail.erase(found);
    UnpairFromOutline(*sticker);
}

void NailStickersLayer::UpdateStickerMasks(SceneObject& sticker, float maskAlpha, bool enableForLowEnd) {
    for (const Ref<WorldSpaceMask>& mask : MasksOf(sticker)) {
        if (enableForLowEnd)
            mask->EnableForLowEndDevice();
        mask->SetIsActive(true);
        // Uses the latest shape. A listed sticker that comes before the first shape gets its mask
        // from OnShapeSet.
        mask->SetMask(m_WorldSpaceMaskAnchor, m_Mask);
        mask->SetAlpha(maskAlpha);
    }
}

void NailStickersLayer::OnStickerLoaded(TransformableController* sticker) {
    // Before anything draws or stages the whole pictures.
    if (ReducedCopy > 0) {
        // The smaller atlas is found by name: with ReducedCopy 2, an atlas "Hearts" is replaced by
        // "Hearts.mip2". When there is none, the sprite keeps its whole atlas.
        for (const Ref<VeltoSprite>& sprite : SpritesOf(sticker->Object())) {
            if (const auto& atlas = sprite->AtlasData()) {
                if (auto reduced = Resources::Load<VeltoSpriteAtlasData>(
                        fmt::format("{}.mip{}", atlas->AtlasName(), ReducedCopy)))
                    sprite->SetAtlasData(std::move(reduced));
            }
        }
    }
    sticker->m_IsEnabled = false;
    AddSticker(&sticker->Object(), 0, true, true);
    // Activated last, when AddSticker has already set the sprites to alpha 0, so the sticker does
    // not flash up before its fade.
    sticker->Object().SetActive(true);
}

void NailStickersLayer::OnStickerOutlineLoaded(TransformableController* outline) {
    outline->m_IsEnabled = false;
    outline->Object().SetActive(true);
    AddStickerOutline(outline->Object());
}

void NailStickersLayer::OnStickerUnavailable(const std::string& itemId) {
    if (!m_UnavailableStickers)
        return;
    m_UnavailableStickers->Object().SetActive(true);
    // Appends to the text shown so far: from an empty text, the ids "a" and "b" give "a; b; ".
    m_UnavailableStickers->UpdateText(m_UnavailableStickers->CurrentText() + itemId + "; ");
}

void NailStickersLayer::AddStickerOutline(SceneObject& outline) {
    Transform& transform = outline.GetTransform();
    // The offset is added to the present position, so adding the same outline again would shift it
    // once more.
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(0, 0, kOutlineDepthOffset));
    StickerOutlines.push_back({&outline});
    // Keeps the largest width scale among the outlines added so far.
    m_MaxOutlineScale = std::max(m_MaxOutlineScale, transform.WorldScale().x);

    UpdateStickerMasks(outline, 1, false);
    for (const Ref<WorldSpaceMask>& mask : MasksOf(outline))
        Destroy(mask);
    for (const Ref<VeltoSprite>& sprite : SpritesOf(outline))
        sprite->GetMaterial()->SetShader(Shader::Find(kOutlineShader));
    FadeSprites(outline, 0.0f, NailActivityUtilities::kStickerOutlineAlpha);
}

void NailStickersLayer::RemoveStickerOutlines() {
    for (const OutlineCount& entry : StickerOutlines) {
        if (const Ref<SceneObject> outline = entry.outline) {
            // Starts from each sprite's present alpha, so an outline that is still fading in does
            // not jump.
            FadeSprites(*outline, std::nullopt, 0);
            // The wait is as long as the fade. The callback holds its own reference because the
            // list is cleared right after the loop.
            Tweens::Delayed(outline, kFadeSeconds, [outline] { Destroy(outline); });
        }
    }
    // Cleared at once and not after the fade, so that no sticker can be paired with an outline
    // that is on its way out.
    StickerOutlines.clear();
    StickerOutlinePairs.clear();
}

void NailStickersLayer::PairWithOutline(SceneObject& sticker, SceneObject& outline) {
    // Keeps each sticker to one outline at most. Pairing again with the same outline takes its
    // count from 1 to 0 and back to 1. If the new outline is not listed, the sticker ends up
    // unpaired.
    UnpairFromOutline(sticker);
    const auto entry = std::ranges::find(StickerOutlines, &outline, &OutlineCount::outline);
    if (entry == StickerOutlines.end())
        return;
    ++entry->count;
    StickerOutlinePairs.push_back({&sticker, &outline});
}

void NailStickersLayer::UnpairFromOutline(const SceneObject& sticker) {
    const auto pair = std::ranges::find(StickerOutlinePairs, &sticker, &OutlinePair::sticker);
    if (pair == StickerOutlinePairs.end())
        return;
    // The count is lowered before the pair is erased, since the outline is read from that pair. A
    // sticker without a pair changes nothing.
    for (OutlineCount& entry : StickerOutlines)
        if (entry.outline == pair->outline)
            --entry.count;
    StickerOutlinePairs.erase(pair);
}

void NailStickersLayer::SetWorldSpaceMaskWidth(float width) {
    const Vec3 scale = m_WorldSpaceMaskAnchor->LocalScale();
    // Only the width changes; height and depth keep their scale.
    m_WorldSpaceMaskAnchor->SetLocalScale({width, scale.y, scale.z});
}

void NailStickersLayer::SetWorldSpaceMaskAlpha(float alpha) {
    // Eases over the fade time, while the outlines' version below sets the alpha at once.
    for (const Ref<WorldSpaceMask>& mask : MasksOf(StickersOnNail))
        mask->SetAlpha(alpha, kFadeSeconds);
}

void NailStickersLayer::SetOutlineWorldSpaceMaskAlpha(float alpha) {
    for (const OutlineCount& entry : StickerOutlines)
        if (entry.outline)
            for (const Ref<WorldSpaceMask>& mask : MasksOf(*entry.outline))
                mask->SetAlpha(alpha);
}

void NailStickersLayer::OnShapeSet(const std::shared_ptr<Texture>& shape) {
    // Stored for stickers that are added later; those already listed get it in the loop. A null
    // shape is passed on as well, unlike in NailMaskLayer, which then keeps its old mask.
    m_Mask = shape;
    for (const Ref<WorldSpaceMask>& mask : MasksOf(StickersOnNail))
        mask->SetMask(m_WorldSpaceMaskAnchor, m_Mask);
}

void NailStickersLayer::ResetLayer(bool notify) {
    BaseNailLayer::ResetLayer(notify);
    // The list is emptied before the first sticker is destroyed, so the loop runs over its own
    // copy. The removal callback is not called for these stickers.
    for (const Ref<Sticker>& sticker : std::exchange(StickersOnNail, {}))
        if (sticker)
            Destroy(&sticker->Object());
    RemoveStickerOutlines();
}

void NailStickersLayer::SetEnabled(bool enabled) {
    // A layer with a pending switch-off counts as hidden, so a second hide does nothing and a show
    // can still turn it round.
    if (enabled == (Object().IsActive() && !m_Hiding.IsActive()))
        return;
    // Otherwise the pending switch-off would hide a layer that has just been shown again.
    m_Hiding.Kill();
    Object().SetActive(true);
    // The loop below uses each entry without a test, so the null ones have to go first.
    std::erase(StickersOnNail, nullptr);
    // The first picture of each object fades; the rest show or go with the layer.
    for (const Ref<Sticker>& sticker : StickersOnNail) {
        if (const Ref<VeltoSprite> sprite =
                sticker->Object().GetComponentInChildren<VeltoSprite>(Search::IncludeInactive)) {
            Tweens::Kill(sprite);
            // Starts from the far end and not from the present alpha, so showing the layer midway
            // through a fade begins again at 0.
            sprite->SetAlpha(enabled ? 0 : 1);
            ColorUtilities::Fade(*sprite, enabled ? 1 : 0, kFadeSeconds);
        }
    }
    // The object has to stay active until the fade is over, or the stickers would vanish at once.
    if (!enabled && !StickersOnNail.empty())
        m_Hiding = Tweens::Delayed(this, kFadeSeconds, [this] { Object().SetActive(false); });
}

} // namespace plumette
