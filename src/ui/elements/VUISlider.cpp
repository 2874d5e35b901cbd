/*
 * Connects the slider's own Changed event to ValueUpdated while the component is enabled, and
 * swaps the sprites of its pictures.
 */
#include "ui/elements/VUISlider.h"

namespace plumette {

void VUISlider::Describe(Fields<VUISlider>& fields) {
    fields.Inherit<Slider>().Add("m_Background", &VUISlider::m_Background);
    fields.Add("m_Handle", &VUISlider::m_Handle).Add("m_Fill", &VUISlider::m_Fill);
}

void VUISlider::OnEnable() {
    Slider::OnEnable();
    Changed.Add(this, &VUISlider::OnValueChanged);
}

void VUISlider::OnDisable() {
    Slider::OnDisable();
    // Pairs with the Add in OnEnable, so that enabling again doesn't subscribe twice.
    Changed.Remove(this, &VUISlider::OnValueChanged);
}

void VUISlider::SetImage(canvas::Picture* destination, const std::shared_ptr<Sprite>& sprite) {
    if (destination && sprite)
        destination->SetSprite(sprite);
}

} // namespace plumette
