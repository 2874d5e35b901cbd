/*
 * Shows a text in the scene. Layout() sets it again when the text or anything in Style() differs
 * from what was last laid out, so the public fields can be written directly; colours live in
 * `Paint` and cost no new layout. LocalBounds() and Draw() both build on that kept layout.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>

namespace plumette {

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("text", &TextMesh::Text).Add("richText", &TextMesh::IsRichText);
    fields.Add("font", &TextMesh::m_Font).Add("fontStyle", &TextMesh::Emphasis);
    fields.Add("fontSize", &TextMesh::FontSize).Add("characterSize", &TextMesh::CharacterSize);
    fields.Add("anchor", &TextMesh::Anchor).Add("alignment", &TextMesh::Alignment);
    fields.Add("lineSpacing", &TextMesh::LineSpacing).Add("wrapWidth", &TextMesh::WrapWidth);
    fields.Property("color", &TextMesh::GetColor, &TextMesh::SetColor);
    fields.Property("alpha", &TextMesh::Alpha, &TextMesh::SetAlpha);
    fields.Property(
        "outline", [](const TextMesh& self) { return self.Paint.outline; },
        [](TextMesh& self, float width) { self.Paint.outline = width; });
    fields.Property(
        "outlineColor", [](const TextMesh& self) { return self.Paint.outlineColor; },
        [](TextMesh& self, Color color) { self.Paint.outlineColor = color; });
}

// The values follow the order of TextStyle's fields; a CharacterSize of 5 gives a scale of 0.5.
TextStyle TextMesh::Style() const {
    return {m_Font,    FontSize,  CharacterSize / kPlainCharacterSize, Emphasis, Alignment, LineSpacing,
            WrapWidth, IsRichText};
}

const TextLayout& TextMesh::Layout() const {
    if (const TextStyle style = Style(); Text != m_LaidOutText || style != m_Layout.Style()) {
        m_Layout = TextLayout(Text, style);
        m_LaidOutText = Text;
    }
    return m_Layout;
}

Bounds TextMesh::LocalBounds() const {
    const Vec2 size = Layout().Size();
    // The centre is measured from the anchor: UpperLeft, (0, 1), gives (0.5, -0.5) times the size,
    // right of and below the object.
    return {{(0.5f - AnchorPoint(Anchor)) * size, 0}, {size, 0}};
}

void TextMesh::Draw(DrawList& list, const Camera& camera) {
    // This also brings `m_Layout` up to date, so it must come before the drawing below.
    const Bounds box = LocalBounds();
    const Mat4 toWorld = glm::translate(GetTransform().LocalToWorld(), Vec3(box.Min().x, box.Max().y, 0));
    m_Layout.Draw(list, {SharedMaterial().get()}, toWorld, Paint, camera.PixelsPerUnit());
}

} // namespace plumette
