#pragma once

#include "base/Math.h"
#include "ui/widgets/text/BoundedText.h"
#include "ui/widgets/text/TextArea.h"

namespace plumette {

/// Shows the text of a key, fitted to its box. It follows the locale when a LocalizedFontText is beside it.
class LocalizedText : public BoundedText {
public:
    static void Describe(Fields<LocalizedText>& fields);

    const std::string& Key() const { return m_LocalizedKey; }
    virtual void SetKey(std::string key);
    virtual void RefreshText();
    /// Shown when the key has no translation.
    void SetDefaultText(std::string text) { m_DefaultText = std::move(text); }

protected:
    void OnStart() override;

private:
    std::string m_DefaultText;
    std::string m_LocalizedKey;
    bool m_RefreshTextOnStart = true;
};

/// A localised text with a copy of itself as a drop shadow.
class LocalizedTextShadow : public LocalizedText {
public:
    struct sLanguageOffset {
        static void Describe(Fields<sLanguageOffset>& fields);

        std::string Language;
        Vec3 Offset{};
    };

    static void Describe(Fields<LocalizedTextShadow>& fields);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void MakeShadow();
    void PlaceShadow(Vec3 offset);

    bool m_EnableShadow = false;
    Vec3 m_ShadowOffset{};
    Color m_ShadowColor = Color::Black();
    std::vector<sLanguageOffset> m_LanguageOffsets;
    Ref<LocalizedTextShadow> m_Shadow;
    float m_DefaultTextSize = 1;
    std::string m_CurrentLanguage;
};

/// A text area that shows the text of a key, or else the key itself.
class LocalizedTextArea : public TextArea {
public:
    static void Describe(Fields<LocalizedTextArea>& fields);

    std::string localizedKey;

protected:
    void LoadDefaultText() override;
};

} // namespace plumette
