#pragma once

// Components that copy a style's colours into the controls and graphics beside them.

#include "ui/styles/VUIStyleResource.h"

namespace plumette {

class VUIButton;

/// `m_Button` is that of its own object, unless given.
class ButtonStyler : public Component, public IVUIStylable {
public:
    static void Describe(Fields<ButtonStyler>& fields);

    void SetStyle(const StylePtr& style) override;

private:
    Ref<VUIButton> m_Button;
    bool m_IsBackgroundStyled = true;
    bool m_IsForegroundStyled = true;
};

/// `m_Target` is the graphic of its own object, unless given.
class GraphicColorStyler : public Component, public IVUIStylable {
public:
    enum class eColorType {
        DEFAULT,
        NEUTRAL,
        NEUTRAL_INVERTED,
        PRIMARY,
        PRIMARY_INVERTED,
        TEXT,
        TEXT_INVERTED
    };
    BOOST_DESCRIBE_NESTED_ENUM(eColorType, DEFAULT, NEUTRAL, NEUTRAL_INVERTED, PRIMARY, PRIMARY_INVERTED,
                               TEXT, TEXT_INVERTED)

    static void Describe(Fields<GraphicColorStyler>& fields);
    static Color GetColor(const VUIStyleResource& style, eColorType colorType);

    void SetStyle(const StylePtr& style) override;

private:
    Ref<canvas::Graphic> m_Target;
    eColorType m_ColorType = eColorType::DEFAULT;
};

class TextFieldStyler : public Component, public IVUIStylable {
public:
    static void Describe(Fields<TextFieldStyler>& fields);

    void SetStyle(const StylePtr& style) override;

private:
    Ref<canvas::Graphic> m_Background;
    Ref<canvas::Graphic> m_Text;
};

} // namespace plumette
