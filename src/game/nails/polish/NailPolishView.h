#pragma once

#include "game/nails/steps/NailView.h"

namespace plumette {

class BrushData;
class BrushVisuals;
class ColorScrollDataItem;
class CustomTouchableCanvas;
class GlitterCanvas;
class NailsGlitterLayer;
class SelectableIconUIButton;
class VeltoSprite;

/// The step in which the child paints: it hands the tray's colour and the chosen brush to the nail's
/// canvases.
class NailPolishView : public NailView {
public:
    static void Describe(Fields<NailPolishView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OpenView(const ValueTable& parameters) override;
    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnViewOpened() override;
    void OnViewClosed() override;
    void OnDestroy() override;

    bool FTUXRequirementMet() const override;
    void OnNotifyInactivityBehaviour(ISubject& subject, const Value& args) override;

private:
    /// The first two index a brush's sizes; the eraser uses its default one.
    enum class Tool { Eraser = -1, SmallBrush, MediumBrush };

    void PositionTray();
    void BuildCoverageGrid();
    void PlayPolishInstructions();

    void OnColorPicked(const ColorScrollDataItem& item);
    void OnEraserSelected();
    void SelectTool(Tool tool);
    /// Loads the brush with the colour that was chosen last.
    void DipBrush();
    void OnModeUpdated(const std::string& colorID, const BrushData& brush);
    void ShowBrushVisual(SceneObject& visual);
    void SetCanvasesTouchable(bool touchable);

    void OnStrokeBegan();
    void TryPlayDrawingHint(bool playOneShot);
    void EndDrawingHints();

    /// The colour that was chosen last, on any nail.
    static inline std::string m_DefaultColorId;

    bool m_AutoSelectCanvasColor = false;
    std::vector<Ref<VeltoSprite>> m_ColorRampedSprites;
    /// Drawn only for colours that sparkle.
    std::vector<Ref<VeltoSprite>> m_GlitterSprites;
    Ref<BrushVisuals> m_ColorBrushVisual;
    Ref<SceneObject> m_EraserBrushVisual;
    Ref<UIButton> m_BackToExtremityButton;
    Ref<SelectableIconUIButton> m_EraserButton, m_SmallBrushSizeButton, m_MediumBrushSizeButton;
    Ref<ZQVHint> m_PolishDrawingHint, m_TrayPolishDrawingHint;

    Ref<NailsGlitterLayer> m_NailLayer;
    Ref<GlitterCanvas> m_Canvas;
    Ref<CustomTouchableCanvas> m_GlitterMaskCanvas;
    Tool m_Tool = Tool::MediumBrush;
    /// Buttons are selected silently meanwhile.
    bool m_IsOpening = false;
};

} // namespace plumette
