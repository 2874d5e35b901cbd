#pragma once

#include "game/nails/steps/NailView.h"

namespace plumette {

class AudioClip;
class CircularScrollItemController;
class CustomUISlider;
class NailPatternsLayer;
class PatternScrollDataItem;
class ScrollDataItem;
class ScrollTouchController;

/// The pattern step: the tray chooses a pattern or a tip, a wheel its colour, and a slider its size.
/// A club design sets the size itself, and locks the wheel once the colour is right.
class NailPatternView : public NailView {
public:
    static void Describe(Fields<NailPatternView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OpenView(const ValueTable& parameters) override;
    void OnNotify(ISubject& subject, const Value& args) override;
    void ResetScrollers() override;

protected:
    void OnViewOpened() override;
    void InactivityBehaviour(InactivityTimerName timerName) override;
    bool FTUXRequirementMet() const override;
    void ParseActivityType() override;
    void InitializeScrollers() override;
    void OnNotifyInactivityBehaviour(ISubject& subject, const Value& args) override;

private:
    void OnSliderEvent(const Value& args);
    void OnWheelEvent(const Value& args);
    void OnPatternPicked(const PatternScrollDataItem& entry);
    void OnColorSelected(const ScrollDataItem& colorScrollDataItem, bool notify);
    void ApplySliderRatio();

    void RevealWheel();
    void WheelShown(bool isHidden);
    void DisableColorWheel();
    /// In a club design, one that is not the answer already.
    std::string GetDefaultColorID() const;
    /// The nail's, or else the default one.
    std::string CurrentPatternID() const;
    void PlayPatternIntroVO();

    Ref<CustomUISlider> m_Slider;
    Ref<VazaZevodScrollData> m_PaletteScrollData;
    Ref<CircularScrollItemController> m_PaletteScrollController;
    Ref<ScrollTouchController> m_PaletteScrollTouchController;
    Ref<PulseObject> m_ColorWheelPulse;
    Ref<PulseObject> m_ColorWheelHeartPulse;
    Ref<UIPanel> m_WheelPanel;
    std::shared_ptr<AudioClip> m_RotatingScrollerClip;

    Ref<NailPatternsLayer> m_NailLayer;
    ePatternType m_CurrentPatternType = ePatternType::PATTERN;
    int m_DefaultColorIndex = 0;
    /// The first club design keeps the wheel away until the right pattern has been found.
    bool m_WheelShown = true;
    bool m_WheelTickerHintPlayed = false;
    /// False while the wheel turns by itself.
    bool m_CanNotifyPreviewWindow = false;
};

} // namespace plumette
