/*
 * Fits a text into a box by wrapping it and lowering the character size, and can draw a shadow of
 * the result. New text comes through UpdateText, or is noticed in OnLateFrame when other code
 * writes to the mesh; both lead to Refresh, which starts from the default size, fits and remembers
 * the result. Comparing the mesh's text with that result tells foreign text from its own. The
 * shadow does no fitting and copies text, size and font each frame.
 */
#include "ui/widgets/text/BoundedText.h"

#include "base/Text.h"
#include "content/localisation/text/LocalizedTextUtility.h"
#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextMesh.h"

namespace plumette {
namespace {

// Measures at the mesh's present character size, so the result is out of date once that size
// changes.
std::string Wrap(const std::string& text, float width, const TextMesh& mesh) {
    const TextSizeCalculator calculator(mesh);
    return LocalizedTextUtility::FormatMultiline(
        text, width, [&](std::string_view piece) { return calculator.GetTextWidth(piece); });
}

} // namespace

float TextSizeCalculator::GetTextWidth(std::string_view text) const {
    TextStyle style = m_TextMesh.Style();
    // The mesh's own wrap width must not narrow the measured piece.
    style.wrapWidth = 0;
    return TextLayout(text, style).Size().x;
}

float TextSizeCalculator::Width() const {
    return m_TextMesh.Layout().Size().x;
}

float TextSizeCalculator::Height() const {
    return m_TextMesh.Layout().Size().y;
}

void BoundedText::Describe(Fields<BoundedText>& fields) {
    fields.Add("m_IsMultiline", &BoundedText::m_IsMultiline)
        .Add("m_CharacterSizeMin", &BoundedText::m_CharacterSizeMin);
    fields.Add("m_MultilineCharacterSizeStep", &BoundedText::m_MultilineCharacterSizeStep);
    fields.Add("m_TextColor", &BoundedText::m_TextColor)
        .Add("m_IgnoreTextColor", &BoundedText::m_IgnoreTextColor);
}

void BoundedText::Initialize() {
    // Set first, because SetTextColor below calls Initialize again. It stays set when no mesh is
    // found, and later calls then do not search again.
    if (std::exchange(m_IsInitialized, true))
        return;
    m_TextMesh = GetComponent<TextMesh>();
    if (!m_TextMesh)
        return;
    // Must be read before Refresh, which resets the mesh to this size.
    DefaultCharacterSize = m_TextMesh->CharacterSize;
    Refresh(m_TextMesh->Text);
    if (!m_IgnoreTextColor)
        SetTextColor(m_TextColor);
}

void BoundedText::OnLateFrame() {
    if (m_TextMesh && m_TextMesh->Text != m_CurrentText)
        Refresh(m_TextMesh->Text);
}

void BoundedText::UpdateText(const std::string& text) {
    Initialize();
    if (m_TextMesh && text != m_TextMesh->Text)
        Refresh(text);
}

void BoundedText::ForceRefresh() {
    Initialize();
    // If the mesh still holds the fitted text, the fit restarts from the source, or line breaks
    // added for the old box would remain. Any other text was written from outside and becomes the
    // new source.
    if (m_TextMesh)
        Refresh(m_TextMesh->Text == m_CurrentText ? m_SourceText : m_TextMesh->Text);
}

// Needs a text mesh on the object.
void BoundedText::SetTextColor(Color color, bool useMaterialColor) {
    Initialize();
    m_TextColor = color;
    if (useMaterialColor)
        m_TextMesh->GetMaterial()->SetColor(color);
    else
        m_TextMesh->SetColor(color);
}

// Takes the text by value, since callers pass m_SourceText or the mesh's own text, and both are
// overwritten here.
void BoundedText::Refresh(std::string text) {
    m_SourceText = std::move(text);
    // Fitting only ever shrinks, so without this reset a short text would keep the small letters
    // of a long one before it.
    m_TextMesh->CharacterSize = DefaultCharacterSize;
    m_TextMesh->Text = ParseAndReplaceText(m_SourceText);
    // The box and the text share a transform, so neither its turn nor its scale changes the fit.
    if (const auto box = GetComponent<BoxCollider>())
        Fit(std::string(m_TextMesh->Text), glm::abs(box->Size));
    // Stored before the event, so listeners get the new text from CurrentText. It also keeps
    // OnLateFrame from fitting the same text again.
    m_CurrentText = m_TextMesh->Text;
    OnTextRefreshed();
}

// The text must be a copy and not the mesh's own string, which is rewritten while this still reads
// it.
void BoundedText::Fit(const std::string& text, Vec2 box) {
    TextMesh& mesh = *m_TextMesh;
    const TextSizeCalculator calculator(mesh);
    float& size = mesh.CharacterSize;

    mesh.Text = m_IsMultiline ? Wrap(text, box.x, mesh) : Replace(text, "\n", " ");
    // Smaller letters fit more on a line, so each step wraps the source afresh. From 1.2 with a
    // step of 0.5 and a minimum of 0.02, the size goes to 0.7, 0.2 and 0.02, where it stops even
    // if the text is still too high. A step of 0 would never end, hence the last condition.
    while (m_IsMultiline && calculator.Height() > box.y && size > m_CharacterSizeMin &&
           m_MultilineCharacterSizeStep > 0) {
        size = std::max(size - m_MultilineCharacterSizeStep, m_CharacterSizeMin);
        mesh.Text = Wrap(text, box.x, mesh);
    }
    // Handles single lines, and wrapped lines that are still too wide. Width grows with size, so a
    // width of 10 in a box of 8 turns size 1 into 0.8. The outer min keeps a size already below
    // the minimum from being raised to it.
    if (const float width = calculator.Width(); width > box.x)
        size = std::min(size, std::max(size * box.x / width, m_CharacterSizeMin));
}

void BoundedTextShadow::Describe(Fields<BoundedTextShadow>& fields) {
    fields.Inherit<BoundedText>().Add("m_EnableShadow", &BoundedTextShadow::m_EnableShadow);
    fields.Add("m_ShadowOffset", &BoundedTextShadow::m_ShadowOffset)
        .Add("m_ShadowColor", &BoundedTextShadow::m_ShadowColor);
}

void BoundedTextShadow::OnFrame() {
    if (!m_EnableShadow) {
        m_Shadow = nullptr;
        return;
    }
    if (!m_Shadow)
        MakeShadow();
    TextMesh& shadow = *m_Shadow->m_TextMesh;
    shadow.Text = m_TextMesh->Text;
    shadow.CharacterSize = m_TextMesh->CharacterSize;
    shadow.SetFont(m_TextMesh->GetFont());
}

void BoundedTextShadow::MakeShadow() {
    m_Shadow = Instantiate(*this);
    // The copy is a BoundedTextShadow too, and must not make a shadow of its own.
    m_Shadow->m_EnableShadow = false;
    // It copies this text's fit, and must not make one of its own.
    m_Shadow->SetEnabled(false);
    m_Shadow->SetTextColor(m_ShadowColor);

    Transform& transform = m_Shadow->GetTransform();
    transform.SetParent(&GetTransform(), Keep::LocalPose);
    transform.SetLocalEulerAngles({});
    transform.SetLocalScale(Vec3(1));
    // Set in world space after the parenting, so the text's turn and scale do not alter the
    // offset. As a child, the shadow then moves along with the text.
    transform.SetPosition(GetTransform().Position() + m_ShadowOffset);
}

} // namespace plumette
