/*
 * Supplies the limits for rating requests and the store address, starting from built-in addresses
 * that a document can override.
 */
#include "native/rating/RateThisAppConfiguration.h"

#include "native/StoreAddresses.h"

namespace plumette {

RateThisAppConfiguration::RateThisAppConfiguration()
    : m_PlatformUrl(ValueTable{{"AMAZON", StoreAddresses::AmazonPage()},
                               {"GOOGLEPLAY", StoreAddresses::ProductPage()},
                               {"IOS", StoreAddresses::ApplePage()}}) {}

std::string RateThisAppConfiguration::Url() const {
    std::string url = m_PlatformUrl.Url();
    // An empty base would open the query alone, and the rate action would still count the app as rated.
    if (url.empty())
        return StoreAddresses::ProductPage();
    // Cuts at the query and then at a placeholder: "page/{0}?a=1" becomes "page/{0}", then
    // "page/". A sign in first place is left, so the result cannot become empty.
    for (const char sign : {'?', '{'}) {
        if (const std::size_t at = url.find(sign); at != std::string::npos && at > 0)
            url.resize(at);
    }
    return url;
}

void RateThisAppConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // If "Url" is not a table, the addresses from the constructor stay.
    if (const Value urls = document.GetObjectValue("Url"); urls.Is<ValueTable>())
        m_PlatformUrl.Load(urls.As<ValueTable>());
    // These defaults apply to a document that lacks the keys. They differ from the header's
    // values, which hold without a document and keep ShowToPaid false.
    UseAgeGate = document.GetBoolValue("UseAgeGate", false);
    ShowToPaid = document.GetBoolValue("ShowToPaid", true);
    MinLoopsSession = document.GetIntValue("MinLoopsSession", 2);
    MinLoopsLifetime = document.GetIntValue("MinLoopsLifetime", 6);
    MaxPerSession = document.GetIntValue("MaxPerSession", 1);
}

} // namespace plumette
