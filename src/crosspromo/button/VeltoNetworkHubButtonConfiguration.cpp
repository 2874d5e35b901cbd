/*
 * Reads the hub button's settings from its JSON document and derives from them the ordered app
 * list and the texture addresses to download. LoadFromJsonFile drives the work: it reads the plain
 * settings, then the app list, whose sorting needs some of them, then animations and locations,
 * and ends with ComputeTextureUris, which needs the finished app list. Screen locations stay as
 * raw tables here; LocationEntry::FromHashtable turns one of them into a typed entry when it is
 * called.
 */
#include "crosspromo/button/VeltoNetworkHubButtonConfiguration.h"

#include "base/Format.h"
#include "base/Text.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/config/VeltoNetworkDistributionConfiguration.h"
#include "crosspromo/hub/telemetry/UserActivity.h"

namespace plumette {

namespace VeltoNetworkHubButtonConfig {

const LocationEntry LocationEntry::Empty{};

// Entries compare their lists by pointer, so handing out one shared list lets two entries with
// default types be equal. The local static is built on first use, so it is ready even while Empty
// itself is being initialised.
std::shared_ptr<const std::vector<std::string>> LocationEntry::EmptyButtonTypes() {
    static const auto types =
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Complex"});
    return types;
}

namespace {

/// A number in the invariant form, such as 5, "5" or 5.0; anything else is no whole number.
int ToWholeNumber(const Value& value, std::string_view key) {
    if (const auto number = value.IsNumber() ? value.ToInt() : std::nullopt)
        return *number;
    if (const std::string* text = value.TryGet<std::string>()) {
        if (const auto number = ParseInt(*text))
            return *number;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no whole number: {}", key, value.ToString()));
}

} // namespace

// Starts from the defaults, so a missing key keeps its value: a table holding just
// "AppCycleTimeInSecs": "8" gives a cycle of 8, a start delay of 10 and the offset "0,0". A
// present key of the wrong kind throws, and no half-read entry gets out.
LocationEntry LocationEntry::FromHashtable(const ValueTable& table) {
    LocationEntry entry = Empty;
    if (const auto found = table.find("AppCycleTimeInSecs"); found != table.end())
        entry.AppCycleTimeInSecs = ToWholeNumber(found->second, "AppCycleTimeInSecs");
    if (const auto found = table.find("CycleStartDelayInSecs"); found != table.end())
        entry.CycleStartDelayInSecs = ToWholeNumber(found->second, "CycleStartDelayInSecs");
    if (const auto found = table.find("EnabledForPaidUser"); found != table.end())
        entry.EnabledForPaidUser = found->second.As<bool>();
    if (const auto found = table.find("ButtonOffsetPercentage"); found != table.end())
        entry.ButtonOffsetPercentage = found->second.As<std::string>();
    if (const auto found = table.find("ButtonTypes"); found != table.end()) {
        std::vector<std::string> types;
        for (const Value& type : found->second.As<ValueList>())
            types.push_back(type.ToString());
        // Each read allocates its own list, so two entries read from the same table differ once
        // ButtonTypes is present. A served empty list replaces the default and leaves no type to
        // choose from.
        entry.ButtonTypes = std::make_shared<const std::vector<std::string>>(std::move(types));
    }
    return entry;
}

} // namespace VeltoNetworkHubButtonConfig

ValueTable VeltoNetworkHubButtonConfiguration::Defaults::Locations() {
    return ValueTable{{"MainMenu", "MainMenu"}, {"InGame", "InGame"}};
}

std::string VeltoNetworkHubButtonConfiguration::ExpandIconName(std::string_view app) {
    const auto metadata = VeltoNetworkCreativesConfiguration::GetAppMetadata(app);
    if (!metadata)
        return {};
    metadata->SetWeightSelectedURI(metadata->IconURIInfo);
    // The button's texture lookup refuses no name: an icon never picked is named by the empty text.
    return metadata->IconURI().value_or("");
}

// For available apps A_1, B_1 and C_1 with A installed, a threshold of 5 gives B_1, C_1, A_1, as 2
// others are fewer than 5; a threshold of 2 drops A_1. The order within each group is kept. A
// maxCount of 2 then cuts the first result to B_1, C_1, while 0 means no limit.
std::vector<std::string>
VeltoNetworkHubButtonConfiguration::ReprioritizeAndFilter(std::vector<std::string> apps,
                                                          std::string_view installedApps, bool reprioritize,
                                                          int threshold, int maxCount) {
    if (reprioritize) {
        const auto isInstalled = [installedApps](const std::string& app) {
            const std::string_view code = std::string_view(app).substr(0, app.find('_'));
            return Contains(installedApps, code);
        };
        std::vector<std::string> others;
        std::vector<std::string> installed;
        for (std::string& app : apps)
            (isInstalled(app) ? installed : others).push_back(std::move(app));
        if (static_cast<int>(others.size()) < threshold)
            std::ranges::move(installed, std::back_inserter(others));
        apps = std::move(others);
    }
    // Runs after the threshold test, which therefore counts unavailable apps too, and before the
    // cut, so that an unavailable app takes no place among the maxCount.
    std::erase_if(
        apps, [](const std::string& app) { return !VeltoNetworkDistributionUtility::IsAppAvailable(app); });
    if (maxCount > 0 && static_cast<int>(apps.size()) > maxCount)
        apps.resize(maxCount);
    return apps;
}

// An empty document changes nothing. Otherwise a missing plain setting falls back to its default,
// while a missing app or animation list keeps the one already held.
void VeltoNetworkHubButtonConfiguration::LoadFromJsonFile(const JSONFile& document) {
    if (document.Values().empty())
        return;
    m_ShowExitGate = document.GetBoolValue(Keys::ShowExitGate, Defaults::ShowExitGate);
    m_UseButtonAgeGate = document.GetBoolValue(Keys::UseButtonAgeGate, Defaults::UseButtonAgeGate);
    m_StandardImageResolution =
        document.GetIntValue(Keys::StandardImageResolution, Defaults::StandardImageResolution);
    m_FetchFromServerInHours =
        document.GetIntValue(Keys::FetchFromServerInHours, Defaults::FetchFromServerInHours);
    m_ReprioritizeInstalledApps =
        document.GetBoolValue(Keys::ReprioritizeInstalledApps, Defaults::ReprioritizeInstalledApps);
    m_IconCountToReprioritizeInstalledApps = document.GetIntValue(
        Keys::IconCountToReprioritizeInstalledApps, Defaults::IconCountToReprioritizeInstalledApps);
    m_MaxNbIconToShow = document.GetIntValue(Keys::MaxNbIconToShow, Defaults::MaxNbIconToShow);
    m_CycleType = document.GetStringValue(Keys::CycleType, Defaults::CycleType).value_or("");
    m_Mask = document.GetStringValue(Keys::Mask).value_or("");
    m_Outline = document.GetStringValue(Keys::Outline).value_or("");

    if (document.ContainsKey(Keys::Apps)) {
        std::vector<std::string> apps;
        const Value list = document.GetObjectValue(Keys::Apps);
        for (const Value& app : list.As<ValueList>())
            apps.push_back(app.ToString());
        const std::string installedApps = UserActivity::ListOfInstalledApps();
        m_Apps = ReprioritizeAndFilter(std::move(apps), installedApps, m_ReprioritizeInstalledApps,
                                       m_IconCountToReprioritizeInstalledApps, m_MaxNbIconToShow);
    }
    const auto readAnimations = [&document](std::string_view key, std::vector<ButtonType>& animations) {
        if (!document.ContainsKey(key))
            return;
        // The new entries start with IsUsed false, so a served list also restarts the manager's
        // round of simple animations.
        animations.clear();
        const Value list = document.GetObjectValue(key);
        for (const Value& name : list.As<ValueList>())
            animations.push_back({name.ToString()});
    };
    readAnimations(Keys::SimpleAnimations, SimpleAnimations);
    readAnimations(Keys::ComplexAnimations, ComplexAnimations);

    // A served interval of 0 or less becomes 1 hour.
    m_FetchFromServerInHours = std::max(m_FetchFromServerInHours, 1);
    const Value locations = document.GetObjectValue(Keys::Locations);
    m_Locations = locations.Is<ValueTable>() ? locations.As<ValueTable>() : Defaults::Locations();
    ComputeTextureUris();
}

// An empty app list gives an empty address list, even with a mask named, and the manager then
// skips the download. With 3 apps, a mask and an outline, 6 entries are added besides the icons.
void VeltoNetworkHubButtonConfiguration::ComputeTextureUris() {
    m_TextureUris.clear();
    for (const std::string& app : m_Apps) {
        if (const auto metadata = VeltoNetworkCreativesConfiguration::GetAppMetadata(app))
            URIExtensions::BuildAssetURI(metadata->IconURIInfo ? &*metadata->IconURIInfo : nullptr,
                                         m_TextureUris);
        // Once for each app, as the served lists have always had them.
        if (!m_Mask.empty())
            m_TextureUris.push_back(URIExtensions::BuildAssetURI(m_Mask));
        if (!m_Outline.empty())
            m_TextureUris.push_back(URIExtensions::BuildAssetURI(m_Outline));
    }
}

void VeltoNetworkHubButtonConfiguration::ApplyOverrides(JSONFile& document, const ValueTable& overrides) {
    // A location table that was read and is empty leaves no place for a button, so the shown one
    // and its request go. IsInstanceNull is asked first because Instance would create a manager.
    if (m_Locations && m_Locations->empty() && !VeltoNetworkHubButtonManager::IsInstanceNull())
        VeltoNetworkHubButtonManager::Instance().RemoveVeltoNetworkHubButton(true);
    SwrveDynamicConfiguration::ApplyOverrides(document, overrides);
}

} // namespace plumette
