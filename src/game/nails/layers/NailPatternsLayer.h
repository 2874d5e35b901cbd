#pragma once

#include "content/assets/IAssetHandle.h"
#include "game/nails/layers/NailMaskLayer.h"

namespace plumette {

class AssetValidator;
class BoundedText;

/// A pattern that repeats over the nail, or a tip along its free edge.
class NailPatternsLayer : public NailMaskLayer {
public:
    static void Describe(Fields<NailPatternsLayer>& fields);

    /// A stored tip's slider value as it is meant today: toe tips had another range in version 0.
    static float ConvertRatio(int version, eExtremityType extremity, float ratio);

    const std::string& PatternId() const { return m_PatternId; }
    ePatternType PatternType() const { return m_PatternType; }
    const std::string& ColorId() const { return m_ColorId; }
    /// The size of a pattern or the reach of a tip, 0..1. UpdateScale or UpdateYOffset shows it.
    float SliderRatio() const { return m_SliderRatio; }
    void SetSliderRatio(float ratio) { m_SliderRatio = ratio; }

    // With `notify`, the preview window hears of the change.
    void UpdatePatternTexture(const std::string& patternId, ePatternType type, bool notify, bool fadeIn);
    void UpdateColor(const std::string& colorId, bool notify);
    /// Makes it a pattern.
    void UpdateScale();
    /// Makes it a tip.
    void UpdateYOffset();
    /// Tells the preview window the slider's value.
    void CheckProgress();

    void OnShapeSet(const std::shared_ptr<Texture>& mask) override;
    void ResetLayer(bool notify) override;
    void SetEnabled(bool enabled) override;

    // Set by the nail with each shape.
    eExtremityType ExtremityType = eExtremityType::HAND;
    int NailShapeIndex = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The id itself, or a stand-in when that pattern is not available.
    std::string AvailablePattern(const std::string& patternId);
    void OnPatternLoaded(IAssetHandle& handle);
    void Report(eNailActivityChange change, Value value = {});

    std::string m_PatternId;
    ePatternType m_PatternType = ePatternType::PATTERN;
    std::string m_ColorId;
    float m_SliderRatio = 0.5f;
    bool m_FadeIn = false;
    bool m_IsFadingOut = false;
    AssetHandlePtr m_PatternHandle;
    Ref<BoundedText> m_UnavailablePattern;
    std::shared_ptr<AssetValidator> m_Validator;
};

} // namespace plumette
