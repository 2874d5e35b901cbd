/*
 * Lays a text out as one mesh per word, with embedded scene objects between them, all grouped
 * under one object per line. A build drops the old lines, starts a first one and feeds the words
 * one by one through a pen that holds the position reached, so a word lands behind the last one or
 * on a new line. The row's height goes on the words and not on the line objects, which lets the
 * centring pass at the end shift lines sideways only. The word spacing must be measured before the
 * first build.
 */
#include "ui/widgets/text/TextArea.h"

#include "base/Text.h"
#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextMesh.h"
#include "ui/widgets/text/BoundedText.h"

namespace plumette {
namespace {

constexpr float kIndentBlanks = 4;

// Cuts off one mark at most, so "@@a" leaves "@a"; an empty word has no mark and stays as it is.
bool TakeMark(std::string_view& word, char mark) {
    const bool isMarked = word.starts_with(mark);
    word.remove_prefix(isMarked ? 1 : 0);
    return isMarked;
}

} // namespace

void TextArea::Describe(Fields<TextArea>& fields) {
    fields.Add("defaultText", &TextArea::defaultText).Add("m_TextBounds", &TextArea::m_TextBounds);
    fields.Add("m_NormalTextTemplate", &TextArea::m_NormalTextTemplate)
        .Add("m_BoldTextTemplate", &TextArea::m_BoldTextTemplate);
    fields.Add("m_CharacterSize", &TextArea::m_CharacterSize).Add("m_LetterColor", &TextArea::m_LetterColor);
    fields.Add("m_LineHeight", &TextArea::m_LineHeight).Add("m_AlignCenter", &TextArea::m_AlignCenter);
    fields.Add("boldTextOffset", &TextArea::boldTextOffset);
    fields.Add("m_TextObjects", &TextArea::m_TextObjects)
        .Add("m_TextObjectOffsetY", &TextArea::m_TextObjectOffsetY);
    fields.Add("m_ClippingTextMeshShader", &TextArea::m_ClippingTextMeshShader)
        .Add("m_ClippingImageShader", &TextArea::m_ClippingImageShader);
    fields.Add("m_ClippingShaderTop", &TextArea::m_ClippingShaderTop)
        .Add("m_ClippingShaderBottom", &TextArea::m_ClippingShaderBottom);
}

void TextArea::OnCreate() {
    for (Renderer* own : Object().GetComponents<Renderer>())
        Destroy(own);
    // The blank is measured between two letters: if "a a" is 25 wide and "a" is 10, it is 5, which
    // is then scaled like the words.
    const TextSizeCalculator calculator(*m_NormalTextTemplate);
    m_WordSpacing = (calculator.GetTextWidth("a a") - 2 * calculator.GetTextWidth("a")) * m_CharacterSize;

    LoadDefaultText();
    Build();

    // The height depends on the number of lines, so this follows the build. The top edge stays one
    // line height above the origin: 3 lines of 50 give a height of 200 and a centre at -50, a span
    // from 50 down to -150.
    if (const auto box = GetComponent<BoxCollider>()) {
        box->Size = {LineWidth(), GetFlowTextHeight(), box->Size.z};
        box->Center.y = m_LineHeight - box->Size.y / 2;
    }
}

void TextArea::SetText(std::string newText) {
    m_Text = std::move(newText);
    Build();
}

void TextArea::Build() {
    // The result is kept, so a build without a new text in between parses its own output again.
    m_Text = ParseAndReplaceText(m_Text);
    RemoveLines();
    StartLine();
    Pen pen;
    for (const auto& word : Split(Replace(m_Text, "\n", " "), " "))
        AddWord(word, pen);

    // A line that holds words from 20 to 120 moves to x -70, which puts its middle on the origin.
    // An empty line has no left and keeps its place.
    for (const Line& line : m_Lines) {
        if (m_AlignCenter && line.left)
            line.object->GetTransform().SetLocalPosition({-(*line.left + line.right) / 2, 0, 0});
    }
}

void TextArea::RemoveLines() {
    // Embedded objects would be destroyed with the line that holds them, so they are moved out
    // first. One that was put elsewhere in the meantime is left there.
    for (SceneObject* embedded : m_TextObjects) {
        if (embedded && embedded->IsUnder(Object()))
            embedded->SetParent(&Object());
    }
    for (const Line& line : std::exchange(m_Lines, {}))
        DestroyNow(line.object);
}

void TextArea::StartLine() {
    const auto line = SceneObject::Create(fmt::format("Line{}", -std::ssize(m_Lines)), &Object());
    line->GetTransform().SetLocalPosition({-LineWidth() / 2, 0, 0});
    m_Lines.push_back({line});
}

// The order of the checks decides which marks combine: "^@word" is indented and bold, while
// "@^word" is bold and shows the "^".
void TextArea::AddWord(std::string_view word, Pen& pen) {
    if (TakeMark(word, '/')) {
        StartLine();
        pen = {};
        return;
    }
    if (TakeMark(word, '^'))
        pen.indent = kIndentBlanks * m_WordSpacing;
    // One digit is read and the rest of the word is ignored. A number without an object falls
    // through and is set as text, with its "#".
    if (word.size() >= 2 && word[0] == '#' && word[1] >= '0' && word[1] <= '9') {
        if (const std::size_t number = word[1] - '0'; number < m_TextObjects.size() && m_TextObjects[number])
            return AddObject(*m_TextObjects[number], pen);
    }
    const bool isBold = TakeMark(word, '@');
    if (word.empty())
        pen.x += m_WordSpacing;
    else
        AddText(word, isBold, pen);
}

void TextArea::AddText(std::string_view word, bool isBold, Pen& pen) {
    const Ref<TextMesh> mesh = Instantiate(*(isBold ? m_BoldTextTemplate : m_NormalTextTemplate), &Object());
    mesh->Text = word;
    mesh->GetMaterial()->SetColor(m_LetterColor);
    mesh->GetTransform().SetLocalScale(Vec3(m_CharacterSize));
    mesh->Object().SetLayer(Object().Layer());

    const float width = TextSizeCalculator(*mesh).Width() * m_CharacterSize;
    // A blank is counted along with the word: in a width of 400 with 300 used and a blank of 10, a
    // word of 95 makes 405 and wraps. The new line must exist before Place, which works on the
    // last one.
    if (pen.indent + pen.x + m_WordSpacing + width > LineWidth()) {
        StartLine();
        pen = {0, GetLineBreakIndentation()};
    }
    const Vec3 offset = isBold ? boldTextOffset : Vec3{};
    const float left = pen.indent + pen.x + offset.x;
    Place(mesh->Object(), {left, offset.y, offset.z}, left, width);
    pen.x += m_WordSpacing + width + offset.x;
    Clip(mesh->Object(), m_ClippingTextMeshShader);
}

void TextArea::AddObject(SceneObject& object, Pen& pen) {
    const auto renderer = object.GetComponentInChildren<Renderer>(Search::IncludeInactive);
    // World bounds are brought back to the area's own units: 60 at a scale of 2 counts as 30. The
    // object is placed by its middle, so a left of 100 gives x 115. It does not wrap; the next
    // text word does.
    const float scale = std::abs(GetTransform().WorldScale().x);
    const float width = renderer && scale > 0 ? renderer->WorldBounds().size.x / scale : 0;
    const float left = pen.indent + pen.x;
    Place(object, {left + width / 2, m_TextObjectOffsetY, 0}, left, width);
    pen.x += m_WordSpacing + width;
    Clip(object, m_ClippingImageShader);
}

void TextArea::Place(SceneObject& object, Vec3 position, float left, float width) {
    Line& line = m_Lines.back();
    object.SetParent(line.object);
    position.y -= m_LineHeight * static_cast<float>(m_Lines.size() - 1);
    object.GetTransform().SetLocalPosition(position);
    // The first item fixes the left end and each later one moves the right end, which is the span
    // that centring needs.
    line.left = line.left.value_or(left);
    line.right = left + width;
}

void TextArea::Clip(SceneObject& object, const std::shared_ptr<Shader>& shader) const {
    if (!shader)
        return;
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        Material& material = *renderer->GetMaterial();
        material.SetShader(shader);
        // The edges are read in world space at build time, so both transforms must be set wherever
        // a shader is.
        material.SetFloat("_PositionTop", m_ClippingShaderTop->Position().y);
        material.SetFloat("_PositionBottom", m_ClippingShaderBottom->Position().y);
    }
}

float TextArea::LineWidth() const {
    return m_TextBounds->Size.x;
}

} // namespace plumette
