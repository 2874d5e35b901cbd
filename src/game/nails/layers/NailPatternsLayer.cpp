/*
 * Loads the picture of a pattern or tip and places it on the nail by the slider's value.
 * UpdatePatternTexture records id, type and fade, then requests the picture; OnPatternLoaded puts
 * it on the material and calls UpdateScale or UpdateYOffset by the type recorded last. Those two
 * also set the type, so calling one switches the layer between pattern and tip. Changes go to the
 * preview window through Report, which first makes sure that the window observes the layer.
 */
#include "game/nails/layers/NailPatternsLayer.h"

#include "content/assets/AssetLoader.h"
#include "engine/motion/MinMax.h"
#include "engine/render/Renderer.h"
#include "framework/core/Services.h"
#include "game/AssetValidator.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/FeedbackData.h"
#include "game/nails/NailActivityUtilities.h"
#include "ui/widgets/text/BoundedText.h"

namespace plumette {
namespace {

/// Width over height of a tip's picture.
constexpr float kTipAspect = 256.0f / 1024;

// What the slider runs through.
constexpr MinMaxFloat kPatternScaleRange{3, 1};
// The tip ranges run downwards: they share the start 0.57 at slider 0 and differ in how far the
// offset falls by slider 1. The default range gives 0.385 at slider 0.5.
constexpr MinMaxFloat kDefaultNailTipOffsetRange{0.57f, 0.2f};
constexpr MinMaxFloat kSmallNailTipOffsetRange{0.57f, 0.25f};
constexpr MinMaxFloat kToeNailTipOffsetRange{0.57f, 0.3f};

float AspectOf(const Renderer& renderer) {
    const Vec3 scale = renderer.GetTransform().LocalScale();
    return scale.x / scale.y;
}

void PlacePicture(Renderer& renderer, Vec2 tiling, Vec2 offset) {
    renderer.GetMaterial()->SetTextureScale(Material::kMainTexture, tiling);
    renderer.GetMaterial()->SetTextureOffset(Material::kMainTexture, offset);
}

} // namespace

void NailPatternsLayer::Describe(Fields<NailPatternsLayer>& fields) {
    fields.Inherit<NailMaskLayer>().Add("m_UnavailablePattern", &NailPatternsLayer::m_UnavailablePattern);
}

float NailPatternsLayer::ConvertRatio(int version, eExtremityType extremity, float ratio) {
    if (version > 0 || extremity != eExtremityType::FOOT)
        return ratio;
    // Finds the ratio that gives the same offset in the toe range. A stored 0.5 meant 0.385 in the
    // default range, and 0.185 / 0.27 makes that about 0.69 in the toe range.
    return InverseLerp(kToeNailTipOffsetRange.Min, kToeNailTipOffsetRange.Max,
                       kDefaultNailTipOffsetRange.Lerp(ratio));
}

void NailPatternsLayer::OnCreate() {
    // A nail that was dressed while it was hidden keeps its pattern.
    if (m_PatternId.empty())
        UpdatePatternTexture(NailActivityUtilities::DefaultPattern(), ePatternType::PATTERN, false, true);
    // Until this is set, AvailablePattern accepts every id, including the default requested just
    // above.
    m_Validator = PlumetteServices::Get<AssetValidator>();
}

void NailPatternsLayer::OnDestroy() {
    AssetLoaderExtension::Unload(this, m_PatternHandle);
    NailMaskLayer::OnDestroy();
}

void NailPatternsLayer::UpdatePatternTexture(const std::string& patternId, ePatternType type, bool notify,
                                             bool fadeIn) {
    m_PatternType = type;
    m_PatternId = AvailablePattern(patternId);
    m_FadeIn = fadeIn;
    // The key is compared with the id after any replacement. On a match the new type and fade are
    // kept, but nothing is placed again or reported; a caller that changes the type calls
    // UpdateScale or UpdateYOffset for it.
    if (m_PatternHandle && m_PatternHandle->Key() == m_PatternId)
        return;

    // Without this, the old picture could still arrive and be put over the newer choice.
    if (m_PatternHandle)
        m_PatternHandle->Loaded.RemoveAll(this);
    AssetLoaderExtension::Unload(this, m_PatternHandle);
    m_PatternHandle =
        AssetLoaderExtension::Load<Texture>(this, m_PatternId, {this, &NailPatternsLayer::OnPatternLoaded});
    if (notify)
        Report(eNailActivityChange::ITEM_ID);
}

std::string NailPatternsLayer::AvailablePattern(const std::string& patternId) {
    // The check depends on the notice text: a layer without one uses each id as given.
    if (!m_UnavailablePattern)
        return patternId;
    const bool isMissing = m_Validator && !m_Validator->IsAvailablePattern(patternId);
    // Also hides the notice again once an available pattern is chosen.
    m_UnavailablePattern->Object().SetActive(isMissing);
    if (!isMissing)
        return patternId;
    m_UnavailablePattern->UpdateText(patternId);
    return m_Validator->GetDefaultPattern(m_PatternType);
}

void NailPatternsLayer::OnPatternLoaded(IAssetHandle& handle) {
    const std::shared_ptr<Texture> picture = handle.Asset<Texture>();
    // A pattern's coordinates run outside 0..1, through the tiling and the negative offset, so the
    // picture has to repeat.
    picture->Wrap = TextureWrap::Repeat;
    m_Renderer->GetMaterial()->SetMainTexture(picture);
    // Most nails have no pattern, and even a clear one costs a pass over the nail.
    m_Renderer->SetEnabled(!NailActivityUtilities::IsEmptyPattern(m_PatternId));

    // While the layer is fading out, a fade in would kill that fade, and with it the step that
    // switches the object off.
    if (m_FadeIn && Object().IsActive() && !m_IsFadingOut) {
        ColorUtilities::KillFade(*m_Renderer);
        // The zero duration makes the picture clear at once, so the next fade starts from nothing.
        ColorUtilities::Fade(*m_Renderer, 0, 0);
        ColorUtilities::Fade(*m_Renderer, 1, kFadeSeconds);
    }
    if (m_PatternType == ePatternType::TIP)
        UpdateYOffset();
    else
        UpdateScale();
}

void NailPatternsLayer::UpdateColor(const std::string& colorId, bool notify) {
    m_ColorId = colorId;
    m_Renderer->GetMaterial()->SetFloat(ColorUtilities::kRampIndex,
                                        ColorUtilities::GetRampTextureValue(m_ColorId));
    if (notify)
        Report(eNailActivityChange::PATTERN_COLOR, m_ColorId);
}

void NailPatternsLayer::UpdateScale() {
    m_PatternType = ePatternType::PATTERN;
    // Slider 0 gives 3 repeats along the height, 0.5 gives 2 and 1 gives 1. The width is
    // multiplied by the renderer's aspect, so a square picture stays square.
    const Vec2 tiling = kPatternScaleRange.Lerp(m_SliderRatio) * Vec2(AspectOf(*m_Renderer), 1);
    // Half the tiling is taken off so that the nail's centre always reads coordinate 0: with a
    // tiling of 2, 0.5 * 2 - 1 = 0. The pattern therefore grows and shrinks around the centre.
    PlacePicture(*m_Renderer, tiling, -tiling / 2.0f);
    ReadReducedCopies();
}

void NailPatternsLayer::UpdateYOffset() {
    m_PatternType = ePatternType::TIP;
    // The small nail is tested first, so its range also wins on a foot.
    const MinMaxFloat range = ExtremityUtilities::IsSmallNail(ExtremityType, NailShapeIndex)
                                  ? kSmallNailTipOffsetRange
                              : ExtremityType == eExtremityType::FOOT ? kToeNailTipOffsetRange
                                                                      : kDefaultNailTipOffsetRange;
    // On a renderer with aspect 0.5 the vertical tiling is 0.25 / 0.5 = 0.5, which keeps the tip's
    // proportions. The slider moves only the vertical offset.
    PlacePicture(*m_Renderer, {1, kTipAspect / AspectOf(*m_Renderer)}, {1, range.Lerp(m_SliderRatio)});
    ReadReducedCopies();
}

void NailPatternsLayer::CheckProgress() {
    Report(eNailActivityChange::PATTERN_SCALE, m_SliderRatio);
}

void NailPatternsLayer::OnShapeSet(const std::shared_ptr<Texture>& mask) {
    NailMaskLayer::OnShapeSet(mask);
    // The range depends on ExtremityType and NailShapeIndex, so both must be set before this call.
    if (m_PatternType == ePatternType::TIP)
        UpdateYOffset();
}

void NailPatternsLayer::ResetLayer(bool notify) {
    NailMaskLayer::ResetLayer(notify);
    m_PatternId = NailActivityUtilities::DefaultPattern();
    // Reported here because UpdatePatternTexture returns before its own report when the default is
    // already loaded.
    if (notify)
        Report(eNailActivityChange::ITEM_ID);
    UpdatePatternTexture(NailActivityUtilities::DefaultPattern(), ePatternType::PATTERN, notify, false);
    UpdateColor(NailActivityUtilities::DefaultPatternColor(), notify);
    // Full size, a single repeat. UpdateScale then applies it without waiting for the picture.
    m_SliderRatio = 1;
    UpdateScale();
}

void NailPatternsLayer::SetEnabled(bool enabled) {
    // Compares with the state the layer is heading for: one that is fading out counts as hidden,
    // so it can be shown again midway.
    if (enabled == (Object().IsActive() && !m_IsFadingOut))
        return;
    m_IsFadingOut = !enabled;
    ColorUtilities::KillFade(*m_Renderer);
    // A hidden object has to be active before it can fade in. When hiding, it stays active until
    // the fade ends and the callback switches it off.
    Object().SetActive(true);
    ColorUtilities::Fade(*m_Renderer, enabled ? 1 : 0, kFadeSeconds, {this, [this, enabled] {
                                                                          m_IsFadingOut = false;
                                                                          Object().SetActive(enabled);
                                                                      }});
}

void NailPatternsLayer::Report(eNailActivityChange change, Value value) {
    // The pattern's id goes with each change, also when only the colour or slider changed. Without
    // a window the change is dropped.
    if (CheckRegisteredObserver())
        NotifyObservers(
            Value::Of(FeedbackData{m_PatternId, eNailViewActivity::PATTERNS, change, std::move(value)}));
}

} // namespace plumette
