#pragma once

#include "ui/widgets/UISlider.h"

namespace plumette {

class ZQVHint;

/// A slider that sounds as it moves and shows a hint until it is touched. Beside its value, observers get a
/// TouchableComponentState for each touch event, and TouchEnded when an end button goes down.
class CustomUISlider : public UISlider {
public:
    static void Describe(Fields<CustomUISlider>& fields);

    /// Starts the hint when the slider appears.
    void SetActive(bool activeState);

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;
    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnCreate() override;
    void UpdateRatio(const TouchEvent& touch) override;

private:
    std::shared_ptr<AudioClip> m_SlideUpAudio, m_SlideDownAudio;
    Ref<ZQVHint> m_DragHint;
};

} // namespace plumette
