/*
 * Passes a style's colours on to a button, a single graphic or the two graphics of a text field.
 * Each SetStyle does nothing when the style or its target is null, so a partly wired component is
 * harmless. Target references and choices of colour come from the described fields.
 */
#include "ui/styles/Stylers.h"

#include "ui/buttons/VUIButton.h"

namespace plumette {

void ButtonStyler::Describe(Fields<ButtonStyler>& fields) {
    fields.Add("m_Button", &ButtonStyler::m_Button);
    fields.Add("m_IsBackgroundStyled", &ButtonStyler::m_IsBackgroundStyled);
    fields.Add("m_IsForegroundStyled", &ButtonStyler::m_IsForegroundStyled);
}

void ButtonStyler::SetStyle(const StylePtr& style) {
    const Ref<VUIButton> button = m_Button ? m_Button : GetComponent<VUIButton>();
    // The Background bit of the button's mask decides for both colour sets; the two flags below
    // then choose between them.
    if (!button || !style || !VUIStyleResource::ShouldStyleBackground(button->ActiveStyleMask()))
        return;
    if (m_IsBackgroundStyled)
        button->SetBackgroundColors(style->ButtonColors);
    if (m_IsForegroundStyled)
        button->SetForegroundColors(style->ButtonTextColors);
}

void GraphicColorStyler::Describe(Fields<GraphicColorStyler>& fields) {
    fields.Add("m_Target", &GraphicColorStyler::m_Target)
        .Add("m_ColorType", &GraphicColorStyler::m_ColorType);
}

// DEFAULT and TEXT have no case of their own and both end in the text colour.
Color GraphicColorStyler::GetColor(const VUIStyleResource& style, eColorType colorType) {
    switch (colorType) {
    case eColorType::NEUTRAL: return style.NeutralColor;
    case eColorType::NEUTRAL_INVERTED: return Invert(style.NeutralColor);
    case eColorType::PRIMARY: return style.PrimaryColor;
    case eColorType::PRIMARY_INVERTED: return Invert(style.PrimaryColor);
    case eColorType::TEXT_INVERTED: return Invert(style.TextColor);
    default: return style.TextColor;
    }
}

void GraphicColorStyler::SetStyle(const StylePtr& style) {
    if (const auto target = m_Target ? m_Target : GetComponent<canvas::Graphic>(); target && style)
        target->SetColor(GetColor(*style, m_ColorType));
}

void TextFieldStyler::Describe(Fields<TextFieldStyler>& fields) {
    fields.Add("m_Background", &TextFieldStyler::m_Background).Add("m_Text", &TextFieldStyler::m_Text);
}

// The two graphics are coloured independently, and neither is looked up on the own object when
// unset.
void TextFieldStyler::SetStyle(const StylePtr& style) {
    if (style && m_Background)
        m_Background->SetColor(style->NeutralColor);
    if (style && m_Text)
        m_Text->SetColor(style->TextColor);
}

} // namespace plumette
