#include "native/rating/RateThisAppConfiguration.h"

#include "native/StoreAddresses.h"

namespace plumette {

RateThisAppConfiguration::RateThisAppConfiguration()
    : m_PlatformUrl(ValueTable{{"AMAZON", StoreAddresses::AmazonPage()},
                               {"GOOGLEPLAY", StoreAddresses::GooglePlayPage()},
                               {"IOS", StoreAddresses::ApplePage()}}) {}

std::string RateThisAppConfiguration::Url() const {
    const std::string url = m_PlatformUrl.Url();
    return url.empty() ? StoreAddresses::GooglePlayPage() : url.substr(0, url.find_first_of("?{", 1));
}

void RateThisAppConfiguration::LoadFromJsonFile(const JSONFile& document) {
    if (const Value urls = document.GetObjectValue("Url"); urls.Is<ValueTable>())
        m_PlatformUrl.Load(urls.As<ValueTable>());
    UseAgeGate = document.GetBoolValue("UseAgeGate", false);
    ShowToPaid = document.GetBoolValue("ShowToPaid", true);
    MinLoopsSession = document.GetIntValue("MinLoopsSession", 2);
    MinLoopsLifetime = document.GetIntValue("MinLoopsLifetime", 6);
    MaxPerSession = document.GetIntValue("MaxPerSession", 1);
}

} // namespace plumette
