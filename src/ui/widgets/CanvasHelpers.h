#pragma once

// Small behaviours for the elements of a canvas.

#include "engine/canvas/Element.h"

namespace plumette {

namespace canvas {
class Graphic;
class Label;
} // namespace canvas

class LineRenderer;

/// Fades a picture in, ever more slowly, and gives it its colour back when disabled.
class UIImageAlpha : public Component {
public:
    static void Describe(Fields<UIImageAlpha>& fields);

    void StartFadeIn();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine FadeIn();

    Ref<canvas::Graphic> m_TargetImage;
    Color m_Color;
};

/// Lowers the bottom edge of a scroll view when this object has siblings.
class UIResizeScrollRect : public Component {
public:
    static void Describe(Fields<UIResizeScrollRect>& fields);

protected:
    void OnStart() override;

private:
    Ref<canvas::AnchoredRect> m_ScrollRect;
};

/// Keeps a line as wide as a label's text whenever its own rectangle changes size.
class UnderlineResizer : public canvas::Element {
public:
    static void Describe(Fields<UnderlineResizer>& fields);

    void OnRectChanged() override;

private:
    Ref<canvas::Label> m_Text;
    Ref<LineRenderer> m_UnderlineRenderer;
};

} // namespace plumette
