/*
 * Colours the background and label of a toggle by its selection state, with the pressed colours
 * standing for on. The handlers let VUIToggle act first and then call ApplyColors, so their colour
 * is the last one asked for. RestingState gives the state to return to once the pointer leaves, is
 * released or the value changes. SetStyle fills the colour blocks, and the style mask decides
 * which of the two graphics is touched.
 */
#include "ui/toggles/VUIToggleButton.h"

namespace plumette {

using canvas::PointerEvent;
using canvas::SelectionState;

void VUIToggleButton::Describe(Fields<VUIToggleButton>& fields) {
    fields.Inherit<VUIToggle>();
    fields.Add("m_Text", &VUIToggleButton::m_Text).Add("m_TextColors", &VUIToggleButton::m_TextColors);
}

void VUIToggleButton::SetText(const std::string& text) {
    if (m_Text)
        m_Text->SetValue(text);
}

void VUIToggleButton::SetFont(std::shared_ptr<Font> font) {
    if (m_Text)
        m_Text->SetFont(std::move(font));
}

void VUIToggleButton::SetFontStyle(FontStyle style) {
    if (m_Text)
        m_Text->SetStyle(style);
}

void VUIToggleButton::SetStyle(const StylePtr& style) {
    VUIToggle::SetStyle(style);
    // A null style keeps the present colours, though the base call has already renewed the mask.
    if (!style)
        return;
    m_BackgroundColors = ShouldStyleBackground() ? style->ToggleButtonColors : canvas::ColorBlock();
    if (ShouldStyleText()) {
        m_TextColors = style->ToggleButtonTextColors;
        if (m_Text) {
            m_Text->SetColor(Color::White());
            // Zero seconds puts the label at its normal colour at once, so the fade that
            // ApplyColors starts below does not begin from a colour of the former style.
            m_Text->CrossFade(m_TextColors.normal, 0);
        }
    }
    ApplyColors(RestingState());
}

void VUIToggleButton::OnPointerEnter(const PointerEvent& event) {
    VUIToggle::OnPointerEnter(event);
    // This highlights a toggle that is on as well, until OnPointerExit brings back its pressed
    // look.
    ApplyColors(SelectionState::Highlighted);
}

void VUIToggleButton::OnPointerExit(const PointerEvent& event) {
    VUIToggle::OnPointerExit(event);
    ApplyColors(RestingState());
}

void VUIToggleButton::OnPointerDown(const PointerEvent& event) {
    VUIToggle::OnPointerDown(event);
    ApplyColors(SelectionState::Pressed);
}

void VUIToggleButton::OnPointerUp(const PointerEvent& event) {
    VUIToggle::OnPointerUp(event);
    // The highlight does not return after a release, even with the pointer still inside.
    ApplyColors(RestingState());
}

void VUIToggleButton::OnSelect() {
    VUIToggle::OnSelect();
    ApplyColors(SelectionState::Highlighted);
}

void VUIToggleButton::OnDeselect() {
    VUIToggle::OnDeselect();
    ApplyColors(RestingState(), true);
}

void VUIToggleButton::OnSubmit() {
    VUIToggle::OnSubmit();
    // The engine's toggle flips without a pressed flash that would end, so it shows the state it is left in.
    ApplyColors(IsOn() ? SelectionState::Pressed : State());
}

void VUIToggleButton::OnCreate() {
    VUIToggle::OnCreate();
    m_BackgroundColors = Colors();
}

void VUIToggleButton::OnValueChanged(bool isOn) {
    VUIToggle::OnValueChanged(isOn);
    // Listeners to ValueChanged have run by now. RestingState asks IsOn again instead of using the
    // argument, so a listener that flips the toggle back still leaves the right colour.
    ApplyColors(RestingState());
}

void VUIToggleButton::ShowState(SelectionState state, bool instant) {
    VUIToggle::ShowState(state, instant);
    // The hover and press states of the engine show only while the toggle is off. Highlighted
    // gives Highlighted when off but Pressed when on; Disabled gives Normal when off and Pressed
    // when on, so the disabled colour is not asked for here.
    ApplyColors(IsOn() || state == SelectionState::Disabled ? RestingState() : state, instant);
}

SelectionState VUIToggleButton::RestingState() const {
    return IsOn() ? SelectionState::Pressed : SelectionState::Normal;
}

void VUIToggleButton::ApplyColors(SelectionState state, bool instant) {
    const auto fade = [&](canvas::Graphic& graphic, const canvas::ColorBlock& colors) {
        // The duration comes from the block passed in, so background and label may fade at
        // different speeds.
        graphic.CrossFade(colors.For(state), instant ? 0 : colors.fadeSeconds);
    };
    if (const auto target = TargetGraphic(); target && ShouldStyleBackground())
        fade(*target, m_BackgroundColors);
    if (m_Text && ShouldStyleText()) {
        m_Text->SetColor(Color::White());
        fade(*m_Text, m_TextColors);
    }
}

} // namespace plumette
