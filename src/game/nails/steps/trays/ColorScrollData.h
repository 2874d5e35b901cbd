#pragma once

// The lists whose entries are colour ids: the polish bottles, and the pattern step's wheel.

#include "game/nails/steps/trays/VazaZevodScrollData.h"

#include <map>
#include <span>

namespace plumette {

class Renderer;
class VeltoSprite;

/// Shows a tray picture at rest, or lifted and tilted because it is the chosen one.
void PoseTrayPicture(Transform& picture, bool selected);

/// A bottle or a swatch, tinted through the colour ramp.
class ColorScrollDataItemVisual : public Component {
public:
    static void Describe(Fields<ColorScrollDataItemVisual>& fields);

    void Initialize(std::string_view colorID);
    void UpdateColorRamping(std::string_view colorID);
    void OnSelection(bool highlighted);
    /// What the glow of a new colour surrounds.
    const std::vector<Ref<Renderer>>& TargetRenderers() const { return m_TargetRenderers; }

protected:
    void OnCreate() override;

private:
    /// Shown until an entry gives it a colour.
    std::string m_DefaultColor;
    std::vector<Ref<VeltoSprite>> m_RampedSprites;
    std::vector<Ref<SceneObject>> m_InactiveOnSelection;
    std::vector<Ref<SceneObject>> m_ActiveOnSelection;
    std::vector<Ref<Renderer>> m_TargetRenderers;
};

/// One colour. It takes a visual from its list's pool only once it is earned.
class ColorScrollDataItem : public VazaZevodScrollDataItem {
public:
    using VisualPool = std::shared_ptr<Pool<ColorScrollDataItemVisual>>;

    void Initialize(eNailColorType kind, VisualPool pool);
    eNailColorType NailPolishType() const { return m_NailPolishType; }

    void SetEarned(bool state) override;
    void HighlightItem(bool enable) override;
    void CreateVisual();
    void DestroyVisual();

    /// The hub of a wheel, from which the picture is turned away.
    Ref<Transform> AlignmentTarget;

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnFrame() override;
    void OnNewEffectAdded(Outline& outline) override;
    bool DoFtuxSequence() const override;

private:
    eNailColorType m_NailPolishType = eNailColorType::Polish;
    VisualPool m_VisualPool;
    Ref<ColorScrollDataItemVisual> m_Visual;
};

/// The basic colours, in ramp order.
class ColorScrollData : public VazaZevodScrollData {
public:
    static void Describe(Fields<ColorScrollData>& fields);

protected:
    void CreateEntries() override;
    virtual std::span<const std::string> GetColorList() const;
    virtual void CreateScrollItem(const std::string& colorID);
    /// Each kind has a pool of its own, of copies of `visual`.
    void AddEntry(std::string colorID, eNailColorType kind, const Ref<ColorScrollDataItemVisual>& visual);

private:
    Ref<SceneObject> m_PoolingAnchor;
    Ref<ColorScrollDataItem> m_TemplateScrollDataItem;
    Ref<ColorScrollDataItemVisual> m_TemplateItemVisual;

    std::map<eNailColorType, ColorScrollDataItem::VisualPool> m_VisualPools;
};

/// Repeats its colours until they fill a wheel.
class ColorPaletteScrollData : public ColorScrollData {
public:
    static void Describe(Fields<ColorPaletteScrollData>& fields);

    void Initialization(bool forceInitialized) override;

private:
    int m_MinScrollerSize = 12;
    Ref<Transform> m_AlignmentTarget;
};

/// Every polish: each basic colour followed by its glitter, then the neon and the pearlescent ones.
class PolishScrollData : public ColorScrollData {
public:
    static void Describe(Fields<PolishScrollData>& fields);

protected:
    std::span<const std::string> GetColorList() const override;
    void CreateScrollItem(const std::string& colorID) override;

private:
    Ref<ColorScrollDataItemVisual> m_TemplateItemVisualGlitter;
    Ref<ColorScrollDataItemVisual> m_TemplateItemVisualNeon;
    Ref<ColorScrollDataItemVisual> m_TemplateItemVisualPearlescent;
};

} // namespace plumette
