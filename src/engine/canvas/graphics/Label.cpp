/*
 * Sets a text in its rectangle and tells the layout how much space it needs. It keeps two results:
 * the layout that is drawn, valid for one rectangle size, and the measured size, valid for one
 * width. SetForText drops both when a value that shapes the text changes, so such fields have to
 * be written through it.
 */
#include "engine/canvas/graphics/Label.h"

#include <glm/ext/matrix_transform.hpp>

namespace plumette::canvas {
namespace {

// Both Describe functions take their names from this one list, so a font field added here appears
// in FontData and in Label alike.
template <class Visit>
void ForEachFontField(Visit visit) {
    visit("font", &FontData::font);
    visit("fontSize", &FontData::fontSize);
    visit("minSize", &FontData::minSize);
    visit("fontStyle", &FontData::fontStyle);
    visit("alignment", &FontData::alignment);
    visit("lineSpacing", &FontData::lineSpacing);
    visit("wrap", &FontData::wrap);
    visit("truncate", &FontData::truncate);
    visit("richText", &FontData::richText);
}

} // namespace

void FontData::Describe(Fields<FontData>& fields) {
    ForEachFontField([&](std::string_view name, auto member) { fields.Add(name, member); });
}

void Label::Describe(Fields<Label>& fields) {
    fields.Inherit<Graphic>();
    fields.Property("text", &Label::Text, &Label::SetText);
    fields.Add("outline", &Label::m_Outline).Add("outlineColor", &Label::m_OutlineColor);
    // Properties rather than plain fields, so that a value written from data passes through
    // SetForText and drops the kept layouts.
    ForEachFontField([&](std::string_view name, auto member) {
        fields.Property(
            name, [member](const Label& self) { return self.m_FontData.*member; },
            [member](Label& self, const auto& value) { self.SetForText(self.m_FontData.*member, value); });
    });
}

void Label::SetBestFitMaxSize(float size) {
    if (m_FontData.minSize > 0)
        SetFontSize(size);
}

TextStyle Label::Style(float width) const {
    // An anchor x of 0, 0.5 or 1 becomes alignment 0, 1 or 2, so this relies on the order of
    // TextAlignment. A wrapWidth of 0 means no wrapping, which Measure uses by passing 0.
    return {.font = m_FontData.font,
            .fontSize = std::max(m_FontData.fontSize, m_FontData.minSize),
            .fontStyle = m_FontData.fontStyle,
            .alignment = static_cast<TextAlignment>(RoundToInt(AnchorPoint(m_FontData.alignment).x * 2)),
            .lineSpacing = m_FontData.lineSpacing,
            .wrapWidth = m_FontData.wrap ? std::max(width, 0.0f) : 0,
            .richText = m_FontData.richText};
}

const TextLayout& Label::Layout() const {
    const Vec2 box = GetRect().Size();
    // An emptied m_LaidOutFor differs from any box, so a changed text is laid out again even at
    // the same size.
    if (std::exchange(m_LaidOutFor, box) != box) {
        m_Layout = m_FontData.minSize > 0 ? TextLayout::BestFit(m_Text, Style(box.x), box, m_FontData.minSize)
                                          : TextLayout(m_Text, Style(box.x));
    }
    return m_Layout;
}

Extent Label::Measure(Axis axis) {
    const float width = GetRect().Width();
    if (!m_MeasuredSize || m_MeasuredAtWidth != width) {
        m_MeasuredAtWidth = width;
        // The unwrapped width does not depend on the rectangle, so a new width only costs a new
        // height.
        m_MeasuredSize = Vec2(m_MeasuredSize ? m_MeasuredSize->x : TextLayout(m_Text, Style(0)).Size().x,
                              TextLayout(m_Text, Style(width)).Size().y);
    }
    const float wanted = std::ceil((*m_MeasuredSize)[axis]);
    // A text that can shrink, wrap or lose lines accepts less than it prefers; otherwise its
    // minimum is the whole size.
    const bool gives =
        m_FontData.minSize > 0 || (axis == kHorizontal ? m_FontData.wrap : m_FontData.truncate);
    return {.min = gives ? 0 : wanted, .preferred = wanted};
}

void Label::AddGeometry(const DrawContext& context, Color color) {
    const TextLayout& layout = Layout();
    const Rect area = GetRect().Area();
    Vec2 size = layout.Size();
    size_t lineCount = layout.Lines().size();
    // Drops lines from the end but keeps the first, even if that is too high. Three lines of 40 in
    // a height of 90 go from 120 to 80, and two are drawn.
    while (m_FontData.truncate && lineCount > 1 && size.y > area.height)
        size.y -= layout.Lines()[--lineCount].height;

    // This is the top left corner of the text: the anchor places its bottom left, and size.y leads
    // up from there. A text 40 high in the middle of 100 has its bottom at 30 and its top at 70.
    const Vec2 corner =
        area.Min() + (area.Size() - size) * AnchorPoint(m_FontData.alignment) + Vec2(0, size.y);
    layout.Draw(context.list, context.state, glm::translate(GetTransform().LocalToWorld(), Vec3(corner, 0)),
                {color, m_Outline, m_OutlineColor}, context.pixelsPerUnit, lineCount);
}

} // namespace plumette::canvas
