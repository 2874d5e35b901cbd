#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class TextMesh;

/// Measures texts as a text mesh would draw them now, in the units of the mesh's own space.
/// Rich-text tags take no room.
class TextSizeCalculator {
public:
    explicit TextSizeCalculator(const TextMesh& textMesh) : m_TextMesh(textMesh) {}

    /// Of the widest line.
    float GetTextWidth(std::string_view text) const;
    // Of the mesh's own text.
    float Width() const;
    float Height() const;

private:
    const TextMesh& m_TextMesh;
};

/// Keeps its object's text mesh inside the object's box collider, by wrapping it and shrinking its letters.
class BoundedText : public Component {
public:
    static void Describe(Fields<BoundedText>& fields);

    virtual void UpdateText(const std::string& text);
    /// The text as last fitted, with the line breaks that this added.
    const std::string& CurrentText() const { return m_CurrentText; }
    /// Fits the text again, as after a change of its box or font.
    void ForceRefresh();
    void SetTextColor(Color color, bool useMaterialColor = true);

    Event<> OnTextRefreshed;
    /// Where each fit starts: the mesh's character size when this was first used.
    float DefaultCharacterSize = 0;
    float m_CharacterSizeMin = 0.02f;
    bool m_IsMultiline = false;

protected:
    void OnStart() override { Initialize(); }
    void OnLateFrame() override;
    virtual std::string ParseAndReplaceText(const std::string& text) { return text; }

    void Initialize();

    Ref<TextMesh> m_TextMesh;

private:
    void Refresh(std::string text);
    void Fit(const std::string& text, Vec2 box);

    float m_MultilineCharacterSizeStep = 0.5f;
    Color m_TextColor = Color::Black();
    bool m_IgnoreTextColor = false;
    bool m_IsInitialized = false;
    /// Before any wrapping.
    std::string m_SourceText;
    std::string m_CurrentText;
};

/// A bounded text with a copy of itself behind it as a drop shadow.
class BoundedTextShadow : public BoundedText {
public:
    static void Describe(Fields<BoundedTextShadow>& fields);

    bool m_EnableShadow = false;

protected:
    void OnFrame() override;

private:
    void MakeShadow();

    /// In the world.
    Vec3 m_ShadowOffset{};
    Color m_ShadowColor = Color::Black();
    Ref<BoundedTextShadow> m_Shadow;
};

} // namespace plumette
