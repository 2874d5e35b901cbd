/*
 * Draws a line under the text of a mesh on the same object, which must carry both a text mesh and
 * a line renderer. The text last drawn is remembered, and a frame redraws only when the mesh holds
 * another one.
 */
#include "ui/widgets/text/UnderlineText.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextMesh.h"

namespace plumette {

void UnderlineText::Describe(Fields<UnderlineText>& fields) {
    fields.Add("m_LineColor", &UnderlineText::m_LineColor).Add("m_LineWidth", &UnderlineText::m_LineWidth);
    fields.Add("m_SpaceBetweenLineAndText", &UnderlineText::m_SpaceBetweenLineAndText);
}

void UnderlineText::OnStart() {
    GetComponent<LineRenderer>()->SetMaterial(Material::Create("Velto Studios/Unlit Transparent"));
    DrawLine();
}

void UnderlineText::OnFrame() {
    if (GetComponent<TextMesh>()->Text != m_Text)
        DrawLine();
}

void UnderlineText::DrawLine() {
    const TextMesh& text = *GetComponent<TextMesh>();
    m_Text = text.Text;
    const Bounds bounds = text.WorldBounds();
    // The gap is taken off in world units, before the points are turned into local ones. Local
    // points let the line follow its object without a redraw.
    const float y = bounds.Min().y - m_SpaceBetweenLineAndText;

    LineRenderer& line = *GetComponent<LineRenderer>();
    line.UsesWorldSpace = false;
    line.Points = {GetTransform().InverseTransformPoint({bounds.Min().x, y, bounds.Min().z}),
                   GetTransform().InverseTransformPoint({bounds.Max().x, y, bounds.Max().z})};
    line.SetWidth(m_LineWidth);
    line.SetColor(m_LineColor);
    m_LineColor.a = 1;
}

} // namespace plumette
