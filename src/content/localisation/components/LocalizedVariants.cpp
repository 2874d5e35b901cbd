/*
 * Picks a picture or an object to suit the current locale by building names from the locale's ID.
 * LocalizedSprite tries several names against the sprite's atlas, while LocalizedLayout activates
 * one of its anchors and deactivates the others. Both choose only when Localize is called, and
 * nothing here listens for a locale change.
 */
#include "content/localisation/components/LocalizedVariants.h"

#include "base/Text.h"
#include "content/localisation/ContentProviders.h"
#include "content/localisation/ILocalizationService.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {
namespace {

std::string LocaleSuffix() {
    return XmlContentProvider::GetVeltoLocaleID(CurrentLocale().value_or(Locale()));
}

} // namespace

void LocalizedSprite::Describe(Fields<LocalizedSprite>& fields) {
    fields.Add("m_SpriteBaseName", &LocalizedSprite::m_SpriteBaseName)
        .Add("m_FallbackLanguage", &LocalizedSprite::m_FallbackLanguage);
}

// A given name is stored, so later calls without one use it too.
void LocalizedSprite::Localize(std::optional<std::string> spriteName) {
    m_SpriteBaseName = spriteName.value_or(m_SpriteBaseName);
    const auto sprite = GetComponent<VeltoSprite>();
    if (!sprite || m_SpriteBaseName.empty())
        return;
    std::string name = m_SpriteBaseName + LocaleSuffix();
    // Captures name by reference, so each call tests the newest candidate. Without atlas data
    // nothing counts as missing and the first name stays. The last candidate is used untested.
    const auto isMissing = [&] { return sprite->AtlasData() && !sprite->AtlasData()->Contains(name); };
    if (isMissing())
        name = m_SpriteBaseName + CurrentLocale().value_or(Locale()).ID();
    if (isMissing() && !m_FallbackLanguage.empty())
        name = m_SpriteBaseName + m_FallbackLanguage;
    sprite->SwitchSprite(name);
}

void LocalizedLayout::Describe(Fields<LocalizedLayout>& fields) {
    fields.Add("m_Anchors", &LocalizedLayout::m_Anchors)
        .Add("m_DefaultAnchor", &LocalizedLayout::m_DefaultAnchor);
}

void LocalizedLayout::Localize() {
    const std::string suffix = "_" + LocaleSuffix();
    // The suffix may stand anywhere in the name and the first match wins, so order matters: "_PT"
    // would also match "Title_PT_BR".
    const auto match =
        std::ranges::find_if(m_Anchors, [&](const auto& anchor) { return Contains(anchor->Name(), suffix); });
    const SceneObject* chosen = match == m_Anchors.end() ? m_DefaultAnchor : *match;
    // Only listed anchors are switched, so a default outside the list keeps its own state.
    for (const Ref<SceneObject>& anchor : m_Anchors)
        anchor->SetActive(anchor.Get() == chosen);
}

} // namespace plumette
