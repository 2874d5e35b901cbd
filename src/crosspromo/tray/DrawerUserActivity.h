#pragma once

#include "base/OrderedMap.h"

#include <string>
#include <vector>

namespace plumette {

/// What the landing page's tray has shown and what was tapped, gathered as text properties during one visit,
/// and the three events built from them: one at each opening of the tray, one before each store page, and a
/// summary when the page closes, which then forgets the visit.
namespace DrawerUserActivity {

using Properties = OrderedMap<std::string, std::string>;

inline constexpr const char* ENTRY_POINT = "entry_point";
inline constexpr const char* NB_ICONS_TAPPED = "nb_icons_tapped";
inline constexpr const char* LIST_ICONS_TAPPED = "list_icons_tapped";
inline constexpr const char* LIST_ICONS_TAPPED_DETAILS = "list_icons_tapped_details";
inline constexpr const char* CAMPAIGN_NAME = "campaign_name";
inline constexpr const char* NB_ICONS_TAPPED_OWNED = "nb_icons_tapped_owned";
inline constexpr const char* DURATION = "duration";
inline constexpr const char* CLOSE_REASON = "close_reason";
inline constexpr const char* DRAWER_DISPLAYED = "drawer_displayed";
inline constexpr const char* CONNECTION_STATUS = "connection_status";
inline constexpr const char* CONNECTION_TYPE = "connection_type";
inline constexpr const char* APP_NAME = "app_name";
inline constexpr const char* APP_NAME_DETAILS = "app_name_details";
inline constexpr const char* NB_ICONS_DISPLAYED = "nb_icons_displayed";
inline constexpr const char* LIST_ICONS_DISPLAYED = "list_icons_displayed";
inline constexpr const char* APP_POSITION = "app_position";
inline constexpr const char* APP_CURRENTLY_INSTALLED = "app_currently_installed";
inline constexpr const char* LIST_APPS_OWNED = "list_apps_owned";
inline constexpr const char* NB_APPS_OWNED = "nb_apps_owned";
inline constexpr const char* EARLY_CONCEPT_RESPONSE = "early_concept_response";
inline constexpr const char* POSITION_GAME_TAPPED = "position_game_tapped";

inline constexpr const char* NO_TAP = "NoTap";
inline constexpr const char* NO_APPS = "NoApps";
inline constexpr const char* WIFI = "wifi";
inline constexpr const char* ONLINE = "online";
inline constexpr const char* OFFLINE = "offline";
inline constexpr const char* CELLULAR = "cellular";
inline constexpr const char* NO_CONNECTION = "No Connection";

void AddTelemetry(const std::string& key, const std::string& value);
/// Copies the stored value into the event being built, when there is one.
void AddProperty(const std::string& key);
/// Remembers only the last tapped app.
void IconTapped(const std::string& icon, const std::string& filename);
void PromptStore(const std::string& campaignToken);
void AddDrawerAppTappedPosition(const std::string& appPosition);
void SetDrawerAppsTappedPosition();
void AddConnectionInfo();
/// The studio's apps on this device, as codes joined by ","; empty when unknown.
std::string ListOfInstalledApps();
std::vector<std::string> ListOfAppsOwned(const std::string& appsInstalled);

void OpenVNDrawer();
void OpenVNPromptDrawer();
void CloseVNLandingPage();

/// The property store, for those who read it back.
const Properties& Telemetry();

} // namespace DrawerUserActivity
} // namespace plumette
