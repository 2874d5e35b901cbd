/*
 * Opens the app's store page and asks for ratings, with one subclass for each store. Create builds
 * the Google Play variant from the configured address. Stores that take the app identifier in the
 * query share OpenWithIdentifier, while the Apple one first looks up a number in a routine that
 * runs on RateThisAppManager.
 */
#include "native/rating/AppDistributionPlatform.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "native/StoreAddresses.h"
#include "native/Utils.h"
#include "native/rating/RateThisAppConfiguration.h"
#include "native/rating/RateThisAppManager.h"
#include "native/rating/RateThisAppPrompt.h"
#include "native/webview/NativeWebViewManager.h"
#include "platform/desktop/Browser.h"
#include "platform/network/WebRequest.h"
#include "platform/plugins/StorePlugins.h"

namespace plumette {

std::unique_ptr<AppDistributionPlatform>
AppDistributionPlatform::Create(const std::shared_ptr<RateThisAppConfiguration>& config) {
    if (!config)
        throw std::invalid_argument("config");
    // Held weakly and shared by all platforms: the latest Create decides, and ShowPrompt leaves
    // the dialog's own age gate setting alone once the configuration is gone.
    m_Config = config;
    return std::make_unique<GooglePlay>(config->Url());
}

std::string AppDistributionPlatform::ToQueryString(const Query& parameters) {
    std::string query;
    // The first pair gets "?" because the text is still empty, later ones "&".
    for (const auto& [key, value] : parameters)
        query += (query.empty() ? "?" : "&") + key + "=" + value;
    return query;
}

void AppDistributionPlatform::ShowPrompt() {
    RateThisAppDialogBuilder dialog;
    if (const auto config = m_Config.lock())
        dialog.UseAgeGate = config->UseAgeGate;
    dialog.Show();
}

void AppDistributionPlatform::OpenWithIdentifier(std::string_view key, const std::string& appIdentifier,
                                                 Query parameters) const {
    if (appIdentifier.empty())
        throw std::invalid_argument("appIdentifier");
    // Replaces an entry that the caller passed under the same key.
    parameters[key] = appIdentifier;
    // A page of the game's own is this game's page already, and is found by its path alone. It opens in the
    // browser behind the notice that says so, as every other link of the parents' area does.
    NativeWebViewManager::Instance().OpenNativeWebView(
        Browser::IsPackagedPage(m_BaseProductPageUri) ? m_BaseProductPageUri
                                                      : m_BaseProductPageUri + ToQueryString(parameters));
}

void GooglePlay::TriggerRating() {
    RatingPlugin::TryRate();
}

void AppleAppStore::OpenProductPage(const std::string& appIdentifier, Query parameters) {
    if (appIdentifier.empty())
        throw std::invalid_argument("appIdentifier");
    // An identifier stays in the set from the start of its lookup until the routine ends, so a
    // repeated tap does not open the page twice.
    if (m_Opening.contains(appIdentifier))
        Log::Warning("Cannot open {} product page due to it already opening or being open.", appIdentifier);
    else if (!RateThisAppManager::IsInstanceNull())
        RateThisAppManager::Instance().StartRoutine(
            LookUpAndOpen(BaseProductPageUri(), appIdentifier, std::move(parameters)));
}

// The arguments are taken by value because the routine outlives the call that started it;
// references could dangle across the waits.
Routine AppleAppStore::LookUpAndOpen(std::string baseUri, std::string appIdentifier, Query parameters) {
    m_Opening.insert(appIdentifier);
    // Runs on every way out, including the early return. An identifier left in the set would block
    // its page from then on.
    const ScopeExit done([&] { m_Opening.erase(appIdentifier); });

    parameters["bundleId"] = appIdentifier;
    // The same query serves the lookup and, later, the page address.
    const std::string query = ToQueryString(parameters);
    const auto request = WebRequest::Get(StoreAddresses::AppleLookup() + query);
    request->Send();
    co_await request;

    // Without a number there is no page address to build, so nothing opens.
    const auto trackId = StoreAddresses::ParseTrackId(request->Body());
    if (request->IsNetworkError() || !trackId)
        co_return;
    Browser::Open(baseUri + *trackId + query);
    // For this half second the identifier still counts as opening, and another call for it is
    // refused.
    co_await Seconds{0.5f};
}

void AppleAppStore::TriggerRating() {
    Utils::RequestReview();
}

} // namespace plumette
