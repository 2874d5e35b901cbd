/*
 * Turns localisation keys into displayed text, with a fallback when there is no translation, and
 * keeps an optional drop shadow in step with its text. LocalizedText looks its key up on start, on
 * a new key and on request. LocalizedTextShadow compares itself with its copy every frame and
 * updates the copy only when the text or the locale differs. LocalizedTextArea does its lookup
 * when its default text is loaded.
 */
#include "content/localisation/components/LocalizedText.h"

#include "base/Log.h"
#include "content/localisation/ILocalizationService.h"
#include "content/localisation/text/LocalizedTextUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextMesh.h"

namespace plumette {

void LocalizedText::Describe(Fields<LocalizedText>& fields) {
    fields.Inherit<BoundedText>()
        .Add("m_DefaultText", &LocalizedText::m_DefaultText)
        .Add("m_LocalizedKey", &LocalizedText::m_LocalizedKey)
        .Add("m_RefreshTextOnStart", &LocalizedText::m_RefreshTextOnStart);
}

void LocalizedText::OnStart() {
    BoundedText::OnStart();
    if (m_RefreshTextOnStart)
        RefreshText();
}

void LocalizedText::SetKey(std::string key) {
    m_LocalizedKey = std::move(key);
    RefreshText();
}

void LocalizedText::RefreshText() {
    // Both an empty result and the key itself count as untranslated, so a translation spelled
    // exactly like its key shows the default text.
    const std::string text = LocalizedTextUtility::GetLocalizedText(m_LocalizedKey);
    UpdateText(text.empty() || text == m_LocalizedKey ? m_DefaultText : text);
}

void LocalizedTextShadow::sLanguageOffset::Describe(Fields<sLanguageOffset>& fields) {
    fields.Add("m_Language", &sLanguageOffset::Language).Add("m_Offset", &sLanguageOffset::Offset);
}

void LocalizedTextShadow::Describe(Fields<LocalizedTextShadow>& fields) {
    fields.Inherit<LocalizedText>()
        .Add("m_EnableShadow", &LocalizedTextShadow::m_EnableShadow)
        .Add("m_ShadowOffset", &LocalizedTextShadow::m_ShadowOffset)
        .Add("m_ShadowColor", &LocalizedTextShadow::m_ShadowColor)
        .Add("m_LanguageOffsets", &LocalizedTextShadow::m_LanguageOffsets);
}

// Needs a TextMesh on the object. The size becomes the divisor in PlaceShadow, so it must not be
// zero.
void LocalizedTextShadow::OnCreate() {
    m_DefaultTextSize = GetComponent<TextMesh>()->CharacterSize;
}

// Switching the flag off clears m_Shadow, so switching it on again builds a new copy.
void LocalizedTextShadow::OnFrame() {
    if (!m_EnableShadow)
        m_Shadow = nullptr;
    else if (!m_Shadow)
        MakeShadow();

    const auto locale = m_Shadow ? CurrentLocale() : std::nullopt;
    // A change of size or font alone is not carried over; it reaches the copy with the next change
    // of text or locale.
    if (!locale || (m_Shadow->CurrentText() == CurrentText() && m_CurrentLanguage == locale->ID()))
        return;
    m_CurrentLanguage = locale->ID();
    m_Shadow->UpdateText(CurrentText());
    const auto mesh = GetComponent<TextMesh>(), copy = m_Shadow->GetComponent<TextMesh>();
    // Copied after UpdateText, so that the main text's size and font have the last word.
    copy->CharacterSize = mesh->CharacterSize;
    copy->SetFont(mesh->GetFont());
    // The whole ID must match: an entry for "pt" does not serve "pt-BR".
    const auto own = std::ranges::find(m_LanguageOffsets, m_CurrentLanguage, &sLanguageOffset::Language);
    PlaceShadow(own == m_LanguageOffsets.end() ? m_ShadowOffset : own->Offset);
}

void LocalizedTextShadow::MakeShadow() {
    m_Shadow = Instantiate(*this, &Object());
    // The copy is a LocalizedTextShadow too, and with the flag left on it would make a shadow of
    // its own, and so on without end.
    m_Shadow->m_EnableShadow = false;
    m_Shadow->GetTransform().SetLocalScale(Vec3(1));
    m_Shadow->GetComponent<TextMesh>()->CharacterSize = m_DefaultTextSize;
    m_Shadow->SetTextColor(m_ShadowColor);
    PlaceShadow(m_ShadowOffset);
}

// Scales the offset with the text: at default size 4 and present size 2, an offset of (2, -2, 0)
// becomes (1, -1, 0).
void LocalizedTextShadow::PlaceShadow(Vec3 offset) {
    m_Shadow->GetTransform().SetLocalPosition(offset * GetComponent<TextMesh>()->CharacterSize /
                                              m_DefaultTextSize);
}

void LocalizedTextArea::Describe(Fields<LocalizedTextArea>& fields) {
    fields.Inherit<TextArea>().Add("localizedKey", &LocalizedTextArea::localizedKey);
}

void LocalizedTextArea::LoadDefaultText() {
    // The key is passed a second time as the fallback, so the base class's default text is used
    // only when the result is still empty.
    m_Text = LocalizedTextUtility::GetLocalizedText(localizedKey, localizedKey);
    if (!m_Text.empty())
        return;
    TextArea::LoadDefaultText();
    Log::Message(
        R"(LocalizedTextArea, LoadDefaultText: "{}", invalid key "{}", using default text string: "{}")",
        Object().Name(), localizedKey, defaultText);
}

} // namespace plumette
