/*
 * Gives each store's way of telling the system version and of opening the app's page. The Android
 * stores build the address from the app's identifier and open it directly. Apple's page needs a
 * numeric track id, so a routine first looks that up over the network, and opens the page only if
 * the reply holds one.
 */
#include "native/updates/Updaters.h"

#include "framework/core/Veltolog.h"
#include "framework/flow/FlowManager.h"
#include "native/StoreAddresses.h"
#include "native/Utils.h"
#include "platform/AppInfo.h"
#include "platform/desktop/Browser.h"
#include "platform/network/WebRequest.h"

namespace plumette {
namespace {

constexpr std::string_view kLogTag = "Updates";

// The identifier is taken by value, because the routine is suspended during the request and must
// own its text until it resumes.
Routine OpenAppleStorePage(std::string identifier) {
    const auto request = WebRequest::Get(StoreAddresses::AppleLookup() + "?bundleId=" + identifier);
    request->Send();
    co_await request;

    if (request->IsNetworkError())
        Veltolog::LogErrorFormat(kLogTag, "Network error: {0}.", request->Error());
    else if (request->Body().empty())
        Veltolog::LogError(kLogTag, "Received empty response.");
    else if (const auto trackId = StoreAddresses::ParseTrackId(request->Body()))
        Browser::Open(StoreAddresses::ApplePage() + *trackId);
    else
        Veltolog::LogErrorFormat(kLogTag, "Failed to parse \"trackId\" from response: {0}", request->Body());
}

} // namespace

Version VersionUtility::TryParseVersion(std::string_view text) {
    // A bare number is tried first, so "21" gives 21.0. A negative number is left to
    // Version::Parse.
    if (const auto major = ParseInt(text, NumberStyle::Any); major && *major >= 0)
        return {*major, 0};
    if (const auto version = Version::Parse(text))
        return *version;
    Veltolog::LogExceptionFormat(kLogTag, "\"{0}\" is not a version.", text);
    return {};
}

Version AndroidUpdater::GetOperatingSystemVersion() const {
    return {Utils::GetAndroidAPILevel(), 0};
}

void AndroidUpdater::RequestUpdate() {
    Browser::Open(GetStoreUrl());
}

std::string GoogleUpdater::GetStoreUrl() const {
    return fmt::format("{}?id={}", StoreAddresses::GooglePlayPage("http"), AppInfo::kIdentifier);
}

std::string AmazonUpdater::GetStoreUrl() const {
    return fmt::format("{}?p={}", StoreAddresses::AmazonPage(), AppInfo::kIdentifier);
}

Version AppleUpdater::GetOperatingSystemVersion() const {
    // The largest possible major version meets any minimum with a smaller one, so the version
    // check does not hold the update back.
    return {std::numeric_limits<int>::max(), 0};
}

void AppleUpdater::RequestUpdate() {
    FlowManager::Instance().StartRoutine(OpenAppleStorePage(std::string(AppInfo::kIdentifier)));
}

} // namespace plumette
