#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/text/TextLayout.h"

namespace plumette::canvas {

/// How a label sets its text.
struct FontData {
    static void Describe(Fields<FontData>& fields);

    /// Null for the default font.
    std::shared_ptr<Font> font;
    /// With best fit, the largest size.
    float fontSize = 32;
    /// Above 0, the text shrinks down to this size to fit its rectangle: best fit.
    float minSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;
    /// Leaves out the lines that do not fit.
    bool truncate = false;
    bool richText = true;

    bool operator==(const FontData&) const = default;
};

/// A text in a rectangle. In data it has the fields of FontData, and `text`, `outline` and `outlineColor`.
class Label : public Graphic {
public:
    static void Describe(Fields<Label>& fields);

    const std::string& Text() const { return m_Text; }
    void SetText(const std::string& text) { SetForText(m_Text, text); }

    const FontData& GetFontData() const { return m_FontData; }
    void SetFontData(const FontData& data) { SetForText(m_FontData, data); }
    /// Never null.
    std::shared_ptr<Font> GetFont() const { return m_FontData.font ? m_FontData.font : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font) { SetForText(m_FontData.font, font); }
    FontStyle ShownStyle() const { return m_FontData.fontStyle; }
    void SetShownStyle(FontStyle style) { SetForText(m_FontData.fontStyle, style); }
    void SetFontSize(float size) { SetForText(m_FontData.fontSize, size); }
    /// Changes nothing in a label without best fit.
    void SetBestFitMaxSize(float size);

    /// The text as it is set in the rectangle now.
    const TextLayout& Layout() const;

    Extent Measure(Axis axis) override;

protected:
    void AddGeometry(const DrawContext& context, Color color) override;

private:
    template <class T>
    void SetForText(T& field, const std::type_identity_t<T>& value) {
        if (field != value)
            m_LaidOutFor = m_MeasuredSize = std::nullopt;
        SetForLayout(field, value);
    }

    TextStyle Style(float width) const;

    std::string m_Text;
    FontData m_FontData;
    float m_Outline = 0;
    Color m_OutlineColor;

    mutable TextLayout m_Layout;
    mutable std::optional<Vec2> m_LaidOutFor;
    /// Its unwrapped width, and its height when wrapped at `m_MeasuredAtWidth`.
    std::optional<Vec2> m_MeasuredSize;
    float m_MeasuredAtWidth = 0;
};

} // namespace plumette::canvas
