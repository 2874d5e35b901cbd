/*
 * Turns a store key and campaign values into a store link and hands it to the native opener of
 * that store. The Google opener logs its link first; the Amazon one uses the store's own scheme
 * and ignores the campaign values.
 */
#include "crosspromo/network/AppDistributor.h"

#include "base/Format.h"
#include "base/Uri.h"
#include "native/Utils.h"
#include "platform/PlatformSettings.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <stdexcept>

namespace plumette {
namespace {

// Encodes the value, so "a&b" becomes "a%26b" and stays one parameter. The exception for a missing
// key passes through BuildLink and OpenProductPage, so nothing is logged or opened.
std::string Parameter(const ValueTable& parameters, std::string_view key) {
    const Value* value = parameters.Find(key);
    if (!value)
        throw std::invalid_argument(FormatText("The store link has no \"{0}\"", key));
    return Uri::Escape(value->ToString());
}

} // namespace

void AppDistributor::OpenUrl(std::string_view url) {
    Utils::OpenUrl(url);
}

namespace Distribution {

std::string GooglePlay::BuildLink(const std::string& appIdentifier, const ValueTable& parameters) {
    // The values come from server documents: escaped, none of them can add to the query or leave it.
    return FormatText(PlatformSettings::Origin("stores.googlePlayHost") +
                          "/store/apps/details?id={0}&utm_campaign={1}&utm_medium={2}&utm_source={3}",
                      Uri::Escape(appIdentifier), Parameter(parameters, "utm_campaign"),
                      Parameter(parameters, "utm_medium"), Parameter(parameters, "utm_source"));
}

void GooglePlay::OpenProductPage(const std::string& appIdentifier, const ValueTable& parameters) {
    const std::string link = BuildLink(appIdentifier, parameters);
    VeltoTelemetry::LogDebug("DEBUG", {{"url", link}});
    if (!link.empty())
        Utils::OpenGoogleStore(link);
}

void AmazonAppStore::OpenProductPage(const std::string& appIdentifier, const ValueTable&) {
    Utils::OpenAmazonStore("amzn://apps/android?p=" + Uri::Escape(appIdentifier));
}

} // namespace Distribution
} // namespace plumette
