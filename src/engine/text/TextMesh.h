#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace plumette {

/// Draws a text in the scene. It is its own renderer; the glyphs stand in for its material's main texture.
///
///     TextMesh: {text: Well done, fontSize: 64, color: "#5B3A6B"}
///     TextMesh: {text: "12", outline: 0.08, outlineColor: "#5B3A6B"}
///
/// Also `font`, `characterSize`, `fontStyle`, `anchor`, `alignment`, `lineSpacing`, `wrapWidth`, `richText`.
class TextMesh : public Renderer {
public:
    /// At this character size an em is `FontSize` units high.
    static constexpr float kPlainCharacterSize = 10;

    static void Describe(Fields<TextMesh>& fields);

    /// Never null.
    std::shared_ptr<Font> GetFont() const { return m_Font ? m_Font : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font) { m_Font = std::move(font); }

    Color GetColor() const { return Paint.color; }
    void SetColor(Color color) { Paint.color = color; }
    float Alpha() const { return Paint.color.a; }
    void SetAlpha(float alpha) { Paint.color.a = alpha; }

    TextStyle Style() const;
    const TextLayout& Layout() const;

    /// As wide as the pen travels and as high as its lines, whatever the letters.
    Bounds LocalBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    std::string Text;
    float FontSize = 48;
    float CharacterSize = kPlainCharacterSize;
    FontStyle Emphasis = FontStyle::Normal;
    /// The point of the text that sits on the object.
    TextAnchor Anchor = TextAnchor::MiddleCenter;
    TextAlignment Alignment = TextAlignment::Center;
    float LineSpacing = 1;
    /// In local units; 0 for no wrapping.
    float WrapWidth = 0;
    bool IsRichText = true;
    TextPaint Paint;

private:
    std::shared_ptr<Font> m_Font;
    mutable TextLayout m_Layout;
    mutable std::string m_LaidOutText;
};

} // namespace plumette
