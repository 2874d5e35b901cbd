/*
 * Swaps the font, size and position of a text mesh according to the locale's font rule. Initialize
 * records the authored values once, and UpdateFont computes from these records rather than from
 * the mesh's present state, so repeated locale changes do not add up. A locale change arrives
 * through LocaleUpdated and runs ForceRefresh, which sets the font before the text.
 */
#include "content/localisation/components/LocalizedFontText.h"

#include "content/localisation/ILocalizationService.h"
#include "content/localisation/LocalizedFont.h"
#include "content/localisation/components/LocalizedText.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextMesh.h"

namespace plumette {

void LocalizedFontText::Describe(Fields<LocalizedFontText>& fields) {
    fields.Add("m_DefaultObjectScale", &LocalizedFontText::m_DefaultObjectScale);
}

void LocalizedFontText::OnCreate() {
    Initialize();
    if (const auto service = CoreServices::Get<ILocalizationService>())
        service->LocaleUpdated.Add(this, &LocalizedFontText::ForceRefresh);
}

void LocalizedFontText::Initialize() {
    // The flag is set even when no TextMesh is found, so the search is not repeated; the null
    // m_TextMesh then turns the other methods into no-ops.
    if (std::exchange(m_IsInitialized, true) || !(m_TextMesh = GetComponent<TextMesh>()))
        return;
    m_OriginalPosition = GetTransform().LocalPosition();
    m_InitialFont = m_TextMesh->GetFont();
    m_InitialSize = m_TextMesh->CharacterSize;
    // Resize writes to the bounded text as well, so its own default, when positive, is the base
    // size instead of the mesh's.
    if (const auto bounded = GetComponent<BoundedText>()) {
        m_InitialSmallestSize = bounded->m_CharacterSizeMin;
        if (bounded->DefaultCharacterSize > 0)
            m_InitialSize = bounded->DefaultCharacterSize;
    }
    UpdateFont();
}

// Searches by the authored font, so the rule is still found after its own font is on the mesh. A
// rule without a Font counts as no rule.
const LocalizedFont* LocalizedFontText::FindRule() const {
    const auto locale = m_TextMesh ? CurrentLocale() : std::nullopt;
    const LocalizedFont* rule =
        locale ? CoreServices::Require<ILocalizationService>().GetFont(*locale, m_InitialFont.get())
               : nullptr;
    return rule && rule->Font ? rule : nullptr;
}

void LocalizedFontText::UpdateFont() {
    if (!m_TextMesh || !CurrentLocale())
        return;
    const LocalizedFont* rule = FindRule();
    m_TextMesh->SetFont(rule ? rule->Font : m_InitialFont);
    // Resizes while a rule applies, and once more after it ends to restore the authored sizes.
    // With size 2 and scale 1.5 the text gets 3, then 2 again, and later updates without a rule
    // leave the size alone. The exchange stands first so that the flag is stored every time.
    if (std::exchange(m_IsResized, rule != nullptr) || rule) {
        const float scale = rule ? rule->Scale : 1;
        Resize(m_InitialSize * scale, m_InitialSmallestSize * scale);
    }
    GetTransform().SetLocalScale(m_DefaultObjectScale);
    // The offset counts only when the rule really changes the font; its scale applies either way.
    GetTransform().SetLocalPosition(m_OriginalPosition +
                                    (rule && rule->Font != m_InitialFont ? rule->Offset : Vec3(0)));
}

void LocalizedFontText::Resize(float size, float smallestSize) {
    m_TextMesh->CharacterSize = size;
    if (const auto bounded = GetComponent<BoundedText>()) {
        bounded->DefaultCharacterSize = size;
        bounded->m_CharacterSizeMin = smallestSize;
        bounded->ForceRefresh();
    }
}

// Size and smallest size become equal here. The authored sizes stay as recorded, so the next
// UpdateFont under a rule starts from those again.
void LocalizedFontText::SetCharacterSize(float characterSize) {
    Initialize();
    if (const LocalizedFont* rule = FindRule()) {
        Resize(rule->Scale * characterSize, rule->Scale * characterSize);
        GetTransform().SetLocalScale(m_DefaultObjectScale);
    }
}

void LocalizedFontText::ForceRefresh() {
    Initialize();
    UpdateFont();
    Refresh();
}

void LocalizedFontText::Refresh() {
    Initialize();
    if (const auto text = GetComponent<LocalizedText>(); text && m_TextMesh)
        text->RefreshText();
}

} // namespace plumette
