/*
 * Turns the creatives document into records of apps, keyed by code, that the static lookups then
 * read from state kept for the run. A load fills the tiers before the apps, because the client's
 * country picks a tier and that tier's resolution is written into the video paths as each app is
 * read. Weighted picks made afterwards therefore draw on paths that are already adapted. Until a
 * document with content has loaded, app lookups find nothing, while the hub path falls back to a
 * default under the content host.
 */
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"

#include "base/Text.h"
#include "data/server/DataServerClient.h"
#include "framework/extensions/Lookups.h"
#include "platform/PerRun.h"
#include "platform/PlatformSettings.h"

namespace plumette {
namespace {

using AppMetadata = VeltoNetworkCreativesConfiguration::AppMetadata;

// Both optionals tell "not set yet" from a real value: the path is filled by a load or by its
// first reader, the apps only by a load.
struct State {
    std::optional<std::string> hubUIAssetPath;
    std::optional<OrderedMap<std::string, std::shared_ptr<AppMetadata>>> apps;
    OrderedMap<std::string, VeltoNetworkCreativesConfiguration::Tier> tiers;
};

State& TheState() {
    return PerRun<State>();
}

std::string DefaultHubUIAssetPath() {
    return PlatformSettings::Origin("studioNetwork.contentHost") + "/VeltoNetworkHub/";
}

// Keeps two cases apart: a missing key gives no list at all, while a key holding null gives a list
// built from no entries.
std::optional<ConfigURIs> ReadList(const ValueTable& app, std::string_view key) {
    const Value* value = app.Find(key);
    if (!value)
        return std::nullopt;
    return ConfigURIs::FromArrayList(value->IsNull() ? ValueList() : value->As<ValueList>());
}

} // namespace

std::optional<std::string> AppMetadata::SetWeightSelectedURI(std::optional<ConfigURIs>& list) {
    if (!list)
        return std::nullopt;
    list->CalculateWeightedCreative();
    return list->WeightSelectedURI;
}

// The caller shares ownership of the record, so one it still holds outlives a later load that
// rebuilds the table.
std::shared_ptr<AppMetadata> VeltoNetworkCreativesConfiguration::GetAppMetadata(std::string_view appName) {
    const auto& apps = TheState().apps;
    if (!apps)
        return nullptr;
    const auto* found = apps->Find(appName);
    return found ? *found : nullptr;
}

// The default is stored on the first call so that a reference can be returned. That reference
// leads into the shared state, and a later load changes the text behind it.
const std::string& VeltoNetworkCreativesConfiguration::HubUIAssetPath() {
    auto& path = TheState().hubUIAssetPath;
    if (!path)
        path = DefaultHubUIAssetPath();
    return *path;
}

std::vector<std::shared_ptr<AppMetadata>> VeltoNetworkCreativesConfiguration::AppNames() {
    std::vector<std::shared_ptr<AppMetadata>> all;
    if (const auto& apps = TheState().apps) {
        for (const auto& [code, app] : *apps)
            all.push_back(app);
    }
    return all;
}

std::string VeltoNetworkCreativesConfiguration::ApplyTier(std::string_view path,
                                                          std::string_view resolution) {
    // With "intro_720.mp4" the parts are "intro", "720" and "mp4"; the second-to-last is "720", so
    // a resolution of "1080" gives "intro_1080.mp4".
    std::vector<std::string> parts;
    for (const std::string& piece : Split(path, "_"))
        for (std::string& part : Split(piece, "."))
            parts.push_back(std::move(part));
    if (parts.size() < 2 || parts[parts.size() - 2].empty())
        return std::string(path);
    return Replace(path, parts[parts.size() - 2], resolution);
}

const VeltoNetworkCreativesConfiguration::Tier*
VeltoNetworkCreativesConfiguration::TierOfCountry(std::string_view countryCode) {
    // When several tiers list the same country, the first in the map's order wins.
    for (const auto& [name, tier] : TheState().tiers) {
        if (std::ranges::find(tier.Countries, countryCode) != tier.Countries.end())
            return &tier;
    }
    return nullptr;
}

void VeltoNetworkCreativesConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    // An empty document changes nothing, so whatever an earlier load stored stays in use.
    if (values.empty())
        return;
    State& state = TheState();
    state.hubUIAssetPath = GetValue(values, "HubUIAssetPath", DefaultHubUIAssetPath());
    // Starts from an empty table, so apps that the new document no longer lists disappear, even
    // when it has no creatives.
    state.apps.emplace();

    if (const auto* tiers = GetOrNull<ValueTable>(values, "Tiers")) {
        for (const auto& [name, value] : *tiers) {
            const auto& table = value.As<ValueTable>();
            state.tiers.insert_or_assign(name, Tier{GetValue(table, "Resolution", std::string()),
                                                    GetArray<std::string>(table, "Countries")});
        }
    }

    const Value* creatives = values.Find("Creatives");
    if (!creatives || creatives->IsNull())
        return;
    // Must come after the tiers are stored, since it points into their map. The country is read
    // once per load, so a change of country affects video paths only at the next load.
    const Tier* tier = TierOfCountry(DataServerClient::ClientCountryCode());
    for (const auto& [code, value] : creatives->As<ValueTable>()) {
        const auto& table = value.As<ValueTable>();
        auto app = std::make_shared<AppMetadata>();
        app->Name = code;
        if (const auto* brand = GetOrNull<std::string>(table, "Brand"))
            app->Brand = *brand;
        app->VideoURIInfo = ReadList(table, "VideoURI");
        app->IconURIInfo = ReadList(table, "IconURI");
        app->ImageURIInfo = ReadList(table, "ImageURI");
        app->BannerURIInfo = ReadList(table, "BannerURI");
        app->LogoURIInfo = ReadList(table, "LogoURI");
        app->ScreenshotURIInfo = ReadList(table, "ScreenshotURI");
        app->CheckUserInterest = GetValue(table, "CheckUserInterest", false);
        // The optional is set only when the key is present, so readers can tell a missing store
        // key from an empty one; plain fields such as Url become empty text in both cases.
        if (table.contains("StoreKey"))
            app->StoreKey = GetValue(table, "StoreKey", std::string());
        if (table.contains("EndCardText"))
            app->EndCardText = GetValue(table, "EndCardText", std::string());
        app->HideVeltoBranding = GetValue(table, "HideVeltoBranding", false);
        app->AppNameLine1 = GetValue(table, "AppNameLine1", std::string());
        app->AppNameLine2 = GetValue(table, "AppNameLine2", std::string());
        app->Url = GetValue(table, "Url", std::string());
        // Only videos have a quality token to exchange. A tier without a resolution is passed
        // over, as it would otherwise cut the token out of the path.
        if (tier && !tier->Resolution.empty() && app->VideoURIInfo) {
            for (auto& creative : app->VideoURIInfo->Creatives)
                creative.URI = ApplyTier(creative.URI, tier->Resolution);
        }
        state.apps->insert_or_assign(code, std::move(app));
    }
}

} // namespace plumette
