/*
 * Text properties pile up in one per-run store under string keys, and an event carries only those
 * that AddProperty copies across before it is logged. Tapped icons, campaign tokens and positions
 * are kept apart as raw collections until they are joined into text for the closing summary.
 * Callers therefore record values first and call the open or close functions afterwards. Logging
 * empties only the event's own properties, so the store lasts through several openings until the
 * close resets the whole visit.
 */
#include "crosspromo/tray/DrawerUserActivity.h"

#include "base/Text.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "platform/PerRun.h"
#include "platform/network/Network.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette::DrawerUserActivity {
namespace {

struct Visit {
    // Outlives the single event: a value set once, such as the entry point, can go into several
    // events of the same visit.
    Properties drawerTelemetry;
    Properties eventProperties;
    /// App code to icon path, of the last tapped app.
    Properties iconsTapped;
    // Grows with each PromptStore call, repeats included, unlike iconsTapped.
    std::vector<std::string> campaignTokens;
    std::vector<std::string> appsTappedPosition;
};

/// The run's: the next run, after the platform starts again, begins without the last one's taps and views.
Visit& State() {
    return PerRun<Visit>();
}

// An empty list becomes the filler word rather than empty text: positions "2" and "5" give "2,5",
// and no positions give "NoTap".
std::string JoinOr(const std::vector<std::string>& pieces, const char* filler) {
    return pieces.empty() ? filler : Join(pieces, ",");
}

void AddOwnedApps() {
    const std::vector<std::string> owned = ListOfAppsOwned(ListOfInstalledApps());
    AddTelemetry(NB_APPS_OWNED, std::to_string(owned.size()));
    AddTelemetry(LIST_APPS_OWNED, JoinOr(owned, NO_APPS));
}

void Log(std::string_view name) {
    VeltoTelemetry::LogEvent(name, State().eventProperties);
    // Without this, the next event would also carry the properties of this one.
    State().eventProperties.clear();
}

} // namespace

void AddTelemetry(const std::string& key, const std::string& value) {
    State().drawerTelemetry[key] = value;
}

// A key with no stored value is skipped, so the event lacks it. The value is copied as it stands
// now, so a later AddTelemetry does not change the event.
void AddProperty(const std::string& key) {
    if (const std::string* value = State().drawerTelemetry.Find(key))
        State().eventProperties[key] = *value;
}

void IconTapped(const std::string& icon, const std::string& filename) {
    // Clearing first keeps the map at one entry at most, so the summary's tap count is "0" or "1"
    // however many apps were tapped.
    State().iconsTapped.clear();
    State().iconsTapped[icon] = filename;
}

void PromptStore(const std::string& campaignToken) {
    State().campaignTokens.push_back(campaignToken);
}

void AddDrawerAppTappedPosition(const std::string& appPosition) {
    State().appsTappedPosition.push_back(appPosition);
}

void SetDrawerAppsTappedPosition() {
    AddTelemetry(POSITION_GAME_TAPPED, JoinOr(State().appsTappedPosition, NO_TAP));
}

// Stores both values and also copies them into the event, so it has to run before Log.
void AddConnectionInfo() {
    switch (Network::Reachability()) {
    case NetworkReachability::CarrierNetwork:
        AddTelemetry(CONNECTION_STATUS, ONLINE);
        AddTelemetry(CONNECTION_TYPE, CELLULAR);
        break;
    case NetworkReachability::LocalNetwork:
        AddTelemetry(CONNECTION_STATUS, ONLINE);
        AddTelemetry(CONNECTION_TYPE, WIFI);
        break;
    default:
        AddTelemetry(CONNECTION_STATUS, OFFLINE);
        AddTelemetry(CONNECTION_TYPE, NO_CONNECTION);
        break;
    }
    AddProperty(CONNECTION_STATUS);
    AddProperty(CONNECTION_TYPE);
}

std::string ListOfInstalledApps() {
    // A missing service and a missing user both end as empty text, which counts as no apps owned
    // and as "not installed" for a prompted app.
    const VeltoNetworkUser* user = VeltoNetworkService::Get() ? VeltoNetworkService::User() : nullptr;
    return user ? user->UserTelemetry().ListOfInstalledApps : std::string();
}

std::vector<std::string> ListOfAppsOwned(const std::string& appsInstalled) {
    if (appsInstalled.empty())
        return {};
    return Split(appsInstalled, ",");
}

void OpenVNDrawer() {
    // The fillers go in only when no icon list has been recorded, so a real list is left alone.
    if (!State().drawerTelemetry.contains(LIST_ICONS_DISPLAYED)) {
        AddTelemetry(LIST_ICONS_DISPLAYED, NO_APPS);
        AddTelemetry(NB_ICONS_DISPLAYED, "0");
    }
    for (const char* key : {ENTRY_POINT, LIST_ICONS_DISPLAYED, NB_ICONS_DISPLAYED})
        AddProperty(key);
    // This reaches only the store, so the two copies into the event have to come after it.
    AddOwnedApps();
    AddProperty(LIST_APPS_OWNED);
    AddProperty(NB_APPS_OWNED);
    Log("OpenVNDrawer");
}

void OpenVNPromptDrawer() {
    for (const char* key :
         {ENTRY_POINT, APP_NAME, APP_NAME_DETAILS, APP_POSITION, LIST_ICONS_DISPLAYED, NB_ICONS_DISPLAYED})
        AddProperty(key);
    const std::string installed = ListOfInstalledApps();
    // Looks in the event and not in the store, so the loop above must have copied APP_NAME
    // already. Without a name the result is "false".
    const std::string* app = State().eventProperties.Find(APP_NAME);
    const bool isInstalled = !installed.empty() && app && Contains(installed, *app);
    AddTelemetry(APP_CURRENTLY_INSTALLED, isInstalled ? "true" : "false");
    AddProperty(APP_CURRENTLY_INSTALLED);
    Log("OpenVNPromptDrawer");
}

void CloseVNLandingPage() {
    // The same object that AddTelemetry writes to, so the checks on visit.drawerTelemetry below
    // see what was added in between.
    Visit& visit = State();
    SetDrawerAppsTappedPosition();
    AddTelemetry(NB_ICONS_TAPPED, std::to_string(visit.iconsTapped.size()));
    std::vector<std::string> apps, paths;
    for (const auto& [app, path] : visit.iconsTapped) {
        apps.push_back(app);
        paths.push_back(path);
    }
    AddTelemetry(LIST_ICONS_TAPPED, JoinOr(apps, NO_TAP));
    AddTelemetry(LIST_ICONS_TAPPED_DETAILS, JoinOr(paths, NO_TAP));
    AddTelemetry(CAMPAIGN_NAME, JoinOr(visit.campaignTokens, NO_TAP));
    AddOwnedApps();
    const std::vector<std::string> owned = ListOfAppsOwned(ListOfInstalledApps());
    // With "AB" tapped and "AB" and "CD" owned, the count is 1.
    const auto tappedOwned = std::count_if(owned.begin(), owned.end(), [&](const std::string& code) {
        return visit.iconsTapped.contains(code);
    });
    AddTelemetry(NB_ICONS_TAPPED_OWNED, std::to_string(tappedOwned));
    AddProperty(LIST_APPS_OWNED);

    const std::pair<const char*, const char*> fillers[] = {{CLOSE_REASON, "Play"},
                                                           {EARLY_CONCEPT_RESPONSE, "N/A"},
                                                           {DURATION, "0"},
                                                           {DRAWER_DISPLAYED, "false"}};
    // A value recorded during the visit wins over its filler. The loop also guarantees that
    // DRAWER_DISPLAYED exists, which the at() below relies on.
    for (const auto& [key, value] : fillers)
        if (!visit.drawerTelemetry.contains(key))
            AddTelemetry(key, value);
    if (!visit.drawerTelemetry.contains(LIST_ICONS_DISPLAYED) ||
        visit.drawerTelemetry.at(DRAWER_DISPLAYED) == "false") {
        AddTelemetry(LIST_ICONS_DISPLAYED, NO_APPS);
        AddTelemetry(NB_ICONS_DISPLAYED, "0");
    }
    for (const char* key :
         {ENTRY_POINT, NB_ICONS_TAPPED, LIST_ICONS_DISPLAYED, NB_ICONS_DISPLAYED, LIST_APPS_OWNED,
          NB_APPS_OWNED, LIST_ICONS_TAPPED, LIST_ICONS_TAPPED_DETAILS, CAMPAIGN_NAME, NB_ICONS_TAPPED_OWNED,
          DURATION, DRAWER_DISPLAYED, CLOSE_REASON, EARLY_CONCEPT_RESPONSE, POSITION_GAME_TAPPED})
        AddProperty(key);
    AddConnectionInfo();
    Log("CloseLandingPage");
    // Has to stay last, since Log still reads the event from this object.
    visit = {};
}

const Properties& Telemetry() {
    return State().drawerTelemetry;
}

} // namespace plumette::DrawerUserActivity
