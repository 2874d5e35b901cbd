/*
 * Builds store page addresses from hosts and addresses in the platform settings, and reads the
 * numeric id out of a lookup answer. That id is what completes the address from ApplePage.
 */
#include "native/StoreAddresses.h"

#include "platform/PlatformSettings.h"

namespace plumette::StoreAddresses {

std::string GooglePlayPage(std::string_view scheme) {
    return std::string(scheme) + "://" + PlatformSettings::Text("stores.googlePlayHost") +
           "/store/apps/details";
}

std::string ProductPage() {
    const std::string page = PlatformSettings::Text("stores.productPage");
    return page.empty() ? GooglePlayPage() : page;
}

std::string AmazonPage() {
    return "https://" + PlatformSettings::Text("stores.amazonHost") + "/gp/mas/dl/android";
}

std::string ApplePage() {
    return "https://" + PlatformSettings::Text("stores.appleHost") + "/app/id";
}

std::string AppleLookup() {
    return PlatformSettings::Text("stores.appleLookupUrl") + "/lookup";
}

// Searches the text for the label instead of parsing the JSON, and takes the first match. An
// answer with "trackId":12345, gives "12345"; the digits must follow the colon directly, and a
// label without them gives no id.
std::optional<std::string> ParseTrackId(std::string_view response) {
    constexpr std::string_view kLabel = "\"trackId\":";
    const size_t label = response.find(kLabel);
    if (label == std::string_view::npos)
        return std::nullopt;
    response.remove_prefix(label + kLabel.size());
    const std::string_view digits = response.substr(0, response.find_first_not_of("0123456789"));
    return digits.empty() ? std::nullopt : std::optional<std::string>(digits);
}

} // namespace plumette::StoreAddresses
