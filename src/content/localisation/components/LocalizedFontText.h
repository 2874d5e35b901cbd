#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class Font;
class TextMesh;
struct LocalizedFont;

/// Gives the text mesh beside it the locale's font, and refreshes a LocalizedText when the locale changes.
class LocalizedFontText : public Component {
public:
    static void Describe(Fields<LocalizedFontText>& fields);

    /// Only where a font rule applies: its scale times this size.
    void SetCharacterSize(float characterSize);
    /// Font and text.
    void ForceRefresh();
    /// The text alone.
    void Refresh();

protected:
    void OnCreate() override;

private:
    void Initialize();
    void UpdateFont();
    const LocalizedFont* FindRule() const;
    void Resize(float size, float smallestSize);

    Vec3 m_DefaultObjectScale{1};
    bool m_IsInitialized = false;
    Ref<TextMesh> m_TextMesh;
    /// A rule's sizes are in force.
    bool m_IsResized = false;

    // As authored. Every update starts from these.
    Vec3 m_OriginalPosition{};
    std::shared_ptr<Font> m_InitialFont;
    float m_InitialSize = 0;
    float m_InitialSmallestSize = 0;
};

} // namespace plumette
