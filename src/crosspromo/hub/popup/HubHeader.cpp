/*
 * Fetches the hub's header picture for the current language and puts it on the popup.
 * LocalizedHeaderRequest builds the address, starts the download and repeats both when the locale
 * changes. UIMoreVeltoHeader reads that address from the shared static m_HeaderUrl and swaps its
 * image only if the file has arrived, so Init should run well before the popup is shown.
 */
#include "crosspromo/hub/popup/HubHeader.h"

#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVeltoAdService.h"
#include "crosspromo/hub/widgets/HubWidgets.h"
#include "engine/render/Texture.h"
#include "ui/elements/VUIImage.h"

#include <fmt/format.h>

namespace plumette {

// The service is looked up again rather than kept, because it may be gone by now.
LocalizedHeaderRequest::~LocalizedHeaderRequest() {
    if (const auto localisation = CoreServices::Get<ILocalizationService>())
        localisation->LocaleUpdated.Remove(this, &LocalizedHeaderRequest::OnLocaleUpdated);
}

void LocalizedHeaderRequest::Init() {
    if (const auto localisation = CoreServices::Get<ILocalizationService>())
        localisation->LocaleUpdated.Add(this, &LocalizedHeaderRequest::OnLocaleUpdated);
    CacheHeader();
}

void LocalizedHeaderRequest::OnLocaleUpdated(const Locale& /*locale*/) {
    CacheHeader();
}

// Without a locale the language is "EN". A language tag of "fr" becomes "FR" and gives a file name
// ending in MoreVeltoMagic_FR.png.
void LocalizedHeaderRequest::CacheHeader() {
    const std::optional<Locale> locale = CurrentLocale();
    const std::string language = locale ? ToUpper(locale->GetLanguage().GetTag()) : "EN";
    m_HeaderUrl =
        VeltoNetworkCreativesConfiguration::HubUIAssetPath() + fmt::format(HEADER_FILE_NAME, language);
    VeltoNetworkContentProvider::Download({m_HeaderUrl}, {}, false);
}

void UIMoreVeltoHeader::Describe(Fields<UIMoreVeltoHeader>& fields) {
    fields.Add("m_HeaderImage", &UIMoreVeltoHeader::m_HeaderImage);
}

void UIMoreVeltoHeader::SetLocalizedHeader() {
    const std::string& url = LocalizedHeaderRequest::HeaderRemoteURL();
    // Not downloaded yet, or not at all: the template's picture stays.
    if (!m_HeaderImage || url.empty() || !VeltoNetworkContentProvider::GetLocalPath(url))
        return;
    auto texture = VeltoNetworkContentProvider::GetTextureForRemoteURI(url);
    if (!texture)
        return;
    m_HeaderImage->SetSprite(UIIcon::TextureToSprite(texture));
    // Kept so that OnDestroy can tell the downloaded picture from the template's.
    m_Downloaded = std::move(texture);
}

void UIMoreVeltoHeader::ToggleUI(bool show) {
    if (m_HeaderImage)
        m_HeaderImage->SetEnabled(show);
}

void UIMoreVeltoHeader::OnDestroy() {
    // Only the downloaded picture is freed: the template's own is shared.
    if (m_Downloaded && VeltoNetworkContentProvider::IsCachedTexture(*m_Downloaded)) {
        // The image lets go of the sprite before the pixels are emptied, so it is not left drawing
        // a texture without content.
        if (m_HeaderImage)
            m_HeaderImage->SetSprite(nullptr);
        m_Downloaded->SetPixels(Image());
    }
    m_Downloaded.reset();
}

} // namespace plumette
