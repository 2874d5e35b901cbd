/*
 * Extends the toolkit's slider with events for its drags and value, and with setters for its
 * pictures. The drag handlers pass the pointer event straight on, while values come from Changed
 * through OnValueChanged. The setters share SetImage, which holds the null tests.
 */
#pragma once

#include "engine/canvas/controls/Slider.h"
#include "ui/elements/VUIImage.h"

namespace plumette {

class VUISliderHandle : public VUIImage {};

/// A slider that reports its drags, and whose three pictures can be replaced.
class VUISlider : public canvas::Slider {
public:
    static void Describe(Fields<VUISlider>& fields);

    // Null changes nothing.
    void SetHandleImage(const std::shared_ptr<Sprite>& sprite) { SetImage(m_Handle, sprite); }
    void SetBackgroundImage(const std::shared_ptr<Sprite>& sprite) { SetImage(m_Background, sprite); }
    void SetFillImage(const std::shared_ptr<Sprite>& sprite) { SetImage(m_Fill, sprite); }

    // Raises only the event; Slider's own handler is not called from here.
    void OnBeginDrag(const canvas::PointerEvent& event) override { DragStarted(event); }
    void OnEndDrag(const canvas::PointerEvent& event) override { DragEnded(event); }

    Event<const canvas::PointerEvent&> DragStarted;
    Event<const canvas::PointerEvent&> DragEnded;
    /// Only while it is enabled.
    Event<float> ValueUpdated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Also skips a missing destination, so a slider without a fill picture still accepts
    // SetFillImage.
    static void SetImage(canvas::Picture* destination, const std::shared_ptr<Sprite>& sprite);
    void OnValueChanged(float value) { ValueUpdated(value); }

    Ref<canvas::Picture> m_Background;
    Ref<canvas::Picture> m_Handle;
    Ref<canvas::Picture> m_Fill;
};

} // namespace plumette
