/*
 * Turns the tray's document into settings, location rules and an ordered list of apps.
 * LoadFromJsonFile filters the listed codes and may move installed apps to the end;
 * FilterAppsByCycleType then rotates the list to the cycle's position and places the pinned app,
 * and Rebuild puts the map in that order. An app entry holds just its code and looks the rest up
 * in the creatives document. Two things outlast a reload: the counters of locations that are still
 * listed, and the cycle position, which SaveAppCycleSettings also stores.
 */
#include "crosspromo/tray/CrossPromoConfiguration.h"

#include "base/Text.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/config/VeltoNetworkDistributionConfiguration.h"
#include "crosspromo/hub/ads/VeltoNetworkHubCycle.h"
#include "data/saving/SaveManager.h"
#include "framework/extensions/Lookups.h"

namespace plumette {
namespace {

using eCycle = VeltoNetworkHubCycle::eType;

// Null for a code that the creatives document does not know; the callers below test for it.
std::shared_ptr<VeltoNetworkCreativesConfiguration::AppMetadata> MetadataOf(const std::string& appCode) {
    return VeltoNetworkCreativesConfiguration::GetAppMetadata(appCode);
}

} // namespace

bool CrossPromoAppData::HasMetadata() const {
    return MetadataOf(m_AppAcronym) != nullptr;
}

// Empty text stands both for an unknown app and for a known one without a store key.
std::string CrossPromoAppData::StoreKey() const {
    const auto metadata = MetadataOf(m_AppAcronym);
    return metadata ? metadata->StoreKey.value_or("") : std::string();
}

// The title shown for an app is its end card text; there is no separate title field read here.
std::string CrossPromoAppData::AppFullTitle() const {
    const auto metadata = MetadataOf(m_AppAcronym);
    return metadata ? metadata->EndCardText.value_or("") : std::string();
}

std::string CrossPromoAppData::TrayIconImagePath() const {
    const ConfigURIs* icons = IconURIs();
    // An icon never picked has no path; the tray asks the content cache with it, which refuses none.
    return icons ? icons->WeightSelectedURI.value_or("") : std::string();
}

bool CrossPromoAppData::CheckUserInterest() const {
    const auto metadata = MetadataOf(m_AppAcronym);
    return metadata && metadata->CheckUserInterest;
}

void CrossPromoAppData::CalculateWeightedCreative() {
    if (ConfigURIs* icons = IconURIs())
        icons->CalculateWeightedCreative();
}

// The pointer leads into the metadata record, which the local shared_ptr lets go of on return. Use
// it only while another owner keeps that record, and do not store it.
ConfigURIs* CrossPromoAppData::IconURIs() const {
    const auto metadata = MetadataOf(m_AppAcronym);
    return metadata && metadata->IconURIInfo ? &*metadata->IconURIInfo : nullptr;
}

CrossPromoLocation::CrossPromoLocation(const ValueTable& table) {
    m_Enabled = GetValue(table, Keys::ENABLED, Defaults::ENABLED);
    m_SkipUntilSessionCount =
        GetValue(table, Keys::SKIP_UNTIL_SESSION_COUNT, Defaults::SKIP_UNTIL_SESSION_COUNT);
    m_FrequencyCountType = GetValue(table, Keys::FREQUENCY_COUNT_TYPE, Defaults::FREQUENCY_COUNT_TYPE);
    m_TrayClosedUntilCount =
        GetValue(table, Keys::TRAY_CLOSED_UNTIL_COUNT, Defaults::TRAY_CLOSED_UNTIL_COUNT);
    m_TrayHiddenUntilCount =
        GetValue(table, Keys::TRAY_HIDDEN_UNTIL_COUNT, Defaults::TRAY_HIDDEN_UNTIL_COUNT);
    m_TrayOpenFrequency = GetValue(table, Keys::TRAY_OPEN_FREQUENCY, Defaults::TRAY_OPEN_FREQUENCY);
    m_MaxCountOpen = GetValue(table, Keys::MAX_COUNT_OPEN, Defaults::MAX_COUNT_OPEN);
    m_MaxCountAvailable = GetValue(table, Keys::MAX_COUNT_AVAILABLE, Defaults::MAX_COUNT_AVAILABLE);
    m_AllowTrayToClose = GetValue(table, Keys::ALLOW_TRAY_TO_CLOSE, Defaults::ALLOW_TRAY_TO_CLOSE);
    m_TrayOrientation = GetValue(table, Keys::TRAY_ORIENTATION, Defaults::TRAY_ORIENTATION);
}

// A limit of 0 means no limit. With a limit of 2, counts 0 and 1 pass and 2 is refused. The
// counter is only read here; whoever opens the tray must raise it through the setter.
bool CrossPromoLocation::TrayCanStartOpen() const {
    return m_MaxCountOpen == 0 || m_CurrentCountTrayStartedOpen < m_MaxCountOpen;
}

// The same rule as TrayCanStartOpen, on its own counter and limit.
bool CrossPromoLocation::TrayIsAvailable() const {
    return m_MaxCountAvailable == 0 || m_CurrentCountTrayWasAvailable < m_MaxCountAvailable;
}

std::shared_ptr<CrossPromoAppData> CrossPromoConfiguration::Item(std::string_view appCode) const {
    const auto* app = m_AppDetails.Find(appCode);
    return app ? *app : nullptr;
}

std::shared_ptr<CrossPromoLocation> CrossPromoConfiguration::Location(std::string_view name) const {
    const auto* location = m_Locations.Find(name);
    return location ? *location : nullptr;
}

// Builds a new map, leaving `previous` untouched, so LoadFromJsonFile can pass m_Locations and
// then assign the result to it. Entries that are not tables are skipped, and a location missing
// from the new table is dropped along with its counters.
CrossPromoConfiguration::LocationMap CrossPromoConfiguration::GetLocationEntries(const LocationMap& previous,
                                                                                 const ValueTable* table) {
    if (!table)
        throw std::invalid_argument("Value cannot be null. (Parameter 'hashtable')");
    LocationMap locations;
    for (const auto& [name, value] : *table) {
        const auto* entry = value.TryGet<ValueTable>();
        if (!entry)
            continue;
        auto location = std::make_shared<CrossPromoLocation>(*entry);
        // The rules come fresh from the document but the counts go on. If the tray has started
        // open twice at a location, it still counts 2 after a reload; otherwise each reload would
        // renew the per-run limits.
        if (const auto* old = previous.Find(name)) {
            location->SetCurrentCountTrayStartedOpen((*old)->CurrentCountTrayStartedOpen());
            location->SetCurrentCountTrayWasAvailable((*old)->CurrentCountTrayWasAvailable());
        }
        locations.insert_or_assign(name, std::move(location));
    }
    return locations;
}

// Every field is assigned on each read, so a key that is gone from a newer document falls back to
// its default instead of keeping the earlier value.
void CrossPromoConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    m_Enabled = GetValue(values, Keys::ENABLED, true);
    m_SkipLandingPage = GetValue(values, Keys::SKIP_LANDING_PAGE, false);
    m_ShowAgeGate = GetValue(values, Keys::SHOW_AGE_GATE, false);
    m_ShowAgeGateImage = GetValue(values, Keys::SHOW_AGE_GATE_IMAGE, true);
    m_AgeGateMessageDisplayDelay = GetValue(values, Keys::AGE_GATE_MESSAGE_DISPLAY_DELAY, 1.0f);
    m_AutoOpenTime = GetValue(values, Keys::AUTO_OPEN_TIME, 15.0f);
    m_CrossPromoSceneFadeInTime = GetValue(values, Keys::CROSS_PROMO_SCENE_FADE_IN_TIME, 1.0f);
    m_TrayTargetAspectRatio = GetValue(values, Keys::TRAY_TARGET_ASPECT_RATIO, 1.333333f);
    m_TrayScaler = GetValue(values, Keys::TRAY_SCALER, 1.0f);
    m_AdTextLocalizationKey = GetValue(values, Keys::AD_TEXT_LOCALIZATION_KEY, "AD_WORD");
    m_AdText = GetValue(values, Keys::AD_TEXT, "AD");
    m_Mask = GetValue(values, Keys::MASK, "");
    m_Highlight = GetValue(values, Keys::HIGHLIGHT, "");
    m_AdTextPosition = GetValue(values, Keys::AD_TEXT_POSITION, eAdTextPosition::LEFT);
    m_HideTrayIfNoContent = GetValue(values, Keys::HIDE_TRAY_IF_NO_CONTENT, false);
    m_TrayPopUpTime = GetValue(values, Keys::TRAY_POP_UP_TIME, 0.3f);
    m_DisableAppButtonUntilLoaded = GetValue(values, Keys::DISABLE_APP_BUTTON_UNTIL_LOADED, false);
    m_ReprioritizeInstalledApps = GetValue(values, Keys::REPRIORITIZE_INSTALLED_APPS, true);
    m_ShowInstalledApps = GetValue(values, Keys::SHOW_INSTALLED_APPS, false);
    m_MaxNbIconInTray = GetValue(values, Keys::MAX_NB_ICON_TO_SHOW, 0);
    m_AutoScrollingEnabled = GetValue(values, Keys::AUTO_SCROLLING_ENABLED, true);
    m_CycleType = GetValue(values, Keys::CYCLE_TYPE, Defaults::CYCLE_TYPE);
    m_SuppressExitGateOnSuccess = GetValue(values, Keys::SUPPRESS_EXIT_GATE, Defaults::SUPPRESS_EXIT_GATE);
    m_DestroyCrossPromoOnDisable = GetValue(values, Keys::DESTROY_ON_DISABLE, true);

    // A document without locations gets this empty table, because GetLocationEntries throws on
    // null.
    static const ValueTable kNoLocations;
    const ValueTable* locations = GetOrNull<ValueTable>(values, Keys::LOCATIONS);
    m_Locations = GetLocationEntries(m_Locations, locations ? locations : &kNoLocations);

    m_AppDetails.clear();
    for (const std::string& code : GetArray<std::string>(values, Keys::APP_DETAILS)) {
        if (!m_ShowInstalledApps && AppFilter::IsAppInstalled(code))
            continue;
        if (!VeltoNetworkDistributionUtility::IsAppAvailable(code))
            continue;
        // 0 means no cap. The cap counts apps kept so far, so rejected ones use up no place: with
        // a cap of 2 and A, B, C listed, A being filtered out, B and C are both kept.
        if (m_MaxNbIconInTray != 0 && static_cast<int>(m_AppDetails.size()) >= m_MaxNbIconInTray)
            continue;
        auto app = std::make_shared<CrossPromoAppData>(code);
        if (!app->HasMetadata())
            continue;
        m_AppDetails.insert_or_assign(code, std::move(app));
    }
    // With nothing to offer, the cycle is not worked out and m_AppIndex keeps its earlier value.
    if (m_AppDetails.empty())
        return;

    // Moves installed apps behind the others, keeping the order inside each group: A, B, C with A
    // installed becomes B, C, A. This matters only when installed apps are shown, as they are
    // filtered out above otherwise.
    if (m_ReprioritizeInstalledApps) {
        std::vector<std::string> order, installed;
        for (const auto& [code, app] : m_AppDetails)
            (AppFilter::IsAppInstalled(code) ? installed : order).push_back(code);
        order.insert(order.end(), installed.begin(), installed.end());
        Rebuild(order);
    }
    // Rotation comes after that regrouping, so installed apps need not end up last: B, C, A from
    // position 1 becomes C, A, B.
    FilterAppsByCycleType();
}

void CrossPromoConfiguration::Reload(JSONFile document) {
    SwrveDynamicConfiguration::Reload(std::move(document));
    // Committed only after the base class is done. Each pass over the fields counts from the old
    // applied position, so with 5 apps and position 2 every pass gives 3, where counting from
    // m_AppIndex would give 3 and then 4.
    m_AppliedAppIndex = m_AppIndex;
}

void CrossPromoConfiguration::FilterAppsByCycleType() {
    const int count = static_cast<int>(m_AppDetails.size());
    switch (VeltoNetworkHubCycle::CycleType(m_CycleType)) {
    case eCycle::NoCycle: m_AppIndex = 0; break;
    case eCycle::SessionCycle:
        // Starts one place after the last applied document and wraps: with 3 apps, position 2
        // leads to 0.
        m_AppIndex = count == 0 ? m_AppliedAppIndex + 1 : (m_AppliedAppIndex + 1) % count;
        break;
    case eCycle::ResumeCycle: m_AppIndex = SaveManager::Instance().Load(APP_POSITION_KEY, m_AppIndex); break;
    }
    // A stored position may come from a longer list: a saved 4 with 3 apps starts again at 0. The
    // slicing below needs a position inside the list.
    if (m_AppIndex >= count)
        m_AppIndex = 0;

    std::vector<std::string> codes;
    for (const auto& [code, app] : m_AppDetails)
        codes.push_back(code);
    // Rotates the list without losing an app: A, B, C, D from position 2 becomes C, D, A, B.
    m_ReorderedAppList.assign(codes.begin() + m_AppIndex, codes.end());
    m_ReorderedAppList.insert(m_ReorderedAppList.end(), codes.begin(), codes.begin() + m_AppIndex);

    // Done after the rotation, so the cycle cannot shift the pinned app. Its place is worked out
    // after the erase: of 6 apps 5 remain and it goes to index 4, while of 3 apps 2 remain and it
    // goes to index 2, the end.
    if (const auto pinned = std::ranges::find(m_ReorderedAppList, PINNED_APP);
        pinned != m_ReorderedAppList.end()) {
        m_ReorderedAppList.erase(pinned);
        const auto place = std::min<std::size_t>(PINNED_INDEX, m_ReorderedAppList.size());
        m_ReorderedAppList.insert(m_ReorderedAppList.begin() + static_cast<std::ptrdiff_t>(place),
                                  PINNED_APP);
    }
    Rebuild(m_ReorderedAppList);
}

// Every code in `order` must be in m_AppDetails, or at() throws; an app left out of `order` is
// dropped. The new map is filled apart because the old one is still being read.
void CrossPromoConfiguration::Rebuild(const std::vector<std::string>& order) {
    AppMap rebuilt;
    for (const std::string& code : order)
        rebuilt.insert_or_assign(code, m_AppDetails.at(code));
    m_AppDetails = std::move(rebuilt);
}

// Only ResumeCycle moves the position on; under the other cycles the current one is stored as it
// is. The app list is not reordered here, so the new position shows at the next load.
void CrossPromoConfiguration::SaveAppCycleSettings() {
    bool resumes = false;
    try {
        resumes = VeltoNetworkHubCycle::CycleType(m_CycleType) == eCycle::ResumeCycle;
    } catch (const std::invalid_argument&) {
        // The document's application already reported it.
    }
    if (resumes) {
        const int count = static_cast<int>(m_AppDetails.size());
        // Wraps at the end of the list: with 3 apps, 2 becomes 0. With no apps there is nothing to
        // wrap by, and the range check of a later load settles it.
        m_AppIndex = count == 0 ? m_AppIndex + 1 : (m_AppIndex + 1) % count;
        // Keeps the applied position in step, so a later SessionCycle document counts on from
        // here.
        m_AppliedAppIndex = m_AppIndex;
    }
    SaveManager::Instance().Save(APP_POSITION_KEY, m_AppIndex);
}

std::vector<std::string> CrossPromoConfiguration::GetRemoteTextureUris() const {
    std::vector<std::string> uris;
    // Metadata is tested again because it is looked up anew at each call, not kept from the time
    // of loading.
    for (const auto& [code, app] : m_AppDetails)
        if (app->HasMetadata())
            URIExtensions::BuildAssetURI(app->IconURIs(), uris);
    if (!m_Mask.empty())
        uris.push_back(URIExtensions::BuildAssetURI(m_Mask));
    if (!m_Highlight.empty())
        uris.push_back(URIExtensions::BuildAssetURI(m_Highlight));
    return uris;
}

} // namespace plumette
