#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class BoxCollider;
class Shader;
class TextMesh;

/// Sets a long text word by word, each word a copy of a left-anchored text mesh. The first letter of a word
/// may be a mark:
///
///     /    a line break            ^word   indents, up to the next line break
///     #2   the third text object   @word   bold
class TextArea : public Component {
public:
    static void Describe(Fields<TextArea>& fields);

    void SetText(std::string newText);
    float GetFlowTextHeight() const { return m_LineHeight * static_cast<float>(m_Lines.size() + 1); }

protected:
    void OnCreate() override;
    virtual std::string ParseAndReplaceText(const std::string& text) { return text; }
    virtual void LoadDefaultText() { m_Text = defaultText; }
    /// Of a line that is begun because the one before is full.
    virtual float GetLineBreakIndentation() const { return 0; }
    virtual void Build();

    std::string defaultText;
    std::string m_Text;

private:
    /// Where the next word goes.
    struct Pen {
        float x = 0;
        float indent = 0;
    };

    /// A line's object, and the span of what it holds.
    struct Line {
        Ref<SceneObject> object;
        std::optional<float> left;
        float right = 0;
    };

    void RemoveLines();
    void StartLine();
    void AddWord(std::string_view word, Pen& pen);
    void AddText(std::string_view word, bool isBold, Pen& pen);
    void AddObject(SceneObject& object, Pen& pen);
    /// On the last line. `left` and `width` give the room that it takes.
    void Place(SceneObject& object, Vec3 position, float left, float width);
    void Clip(SceneObject& object, const std::shared_ptr<Shader>& shader) const;
    float LineWidth() const;

    float m_CharacterSize = 1;
    Color m_LetterColor = Color::Black();
    float m_LineHeight = 50;
    Vec3 boldTextOffset{};
    std::vector<Ref<SceneObject>> m_TextObjects;
    float m_TextObjectOffsetY = 0;
    bool m_AlignCenter = false;
    std::shared_ptr<Shader> m_ClippingTextMeshShader;
    std::shared_ptr<Shader> m_ClippingImageShader;
    Ref<Transform> m_ClippingShaderTop;
    Ref<Transform> m_ClippingShaderBottom;
    Ref<TextMesh> m_NormalTextTemplate;
    Ref<TextMesh> m_BoldTextTemplate;
    /// Its width is that of the lines.
    Ref<BoxCollider> m_TextBounds;

    std::vector<Line> m_Lines;
    float m_WordSpacing = 1;
};

} // namespace plumette
