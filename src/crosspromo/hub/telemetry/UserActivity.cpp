/*
 * Gathers the hub's facts as text under string keys and sends them as analytics events. Other
 * parts of the hub write facts at any time; an event function first clears the previous event's
 * properties, derives lists and counts from the recorded creatives, copies the keys it wants and
 * logs them. A derived value has to be computed before its key is copied, or the event carries an
 * older value or "Unknown". The two close events also empty most of the store, so that the next ad
 * starts without the facts of the last.
 */
#include "crosspromo/hub/telemetry/UserActivity.h"

#include "base/Format.h"
#include "base/OrderedMap.h"
#include "base/Text.h"
#include "crosspromo/cache/CachedDownloadRequest.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "platform/PerRun.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <algorithm>

namespace plumette {
namespace {

/// What the hub's events tell of the run: the next run, after the platform starts again, begins without it.
struct Session {
    // The facts by key. They outlast the open and tap events and are dropped by ClearAfterClose.
    OrderedMap<std::string, std::string> hubTelemetry;
    // The parameters of the event being built: copies, so a fact that changes later does not alter
    // them.
    OrderedMap<std::string, std::string> eventProperties;
    // App name to creative name; one entry for each app, which is why its size serves as the
    // number of icons displayed.
    OrderedMap<std::string, std::string> creativesDisplayed;
    // App name to creative name, with one entry at most, since CreativesTapped clears it before
    // writing.
    OrderedMap<std::string, std::string> creativesTapped;
    std::vector<std::string> campaignTokens;
    // Outlives ClearAfterClose: CloseHub empties it by itself after logging.
    std::vector<std::string> hubButtonAppsTappedPosition;
    // Rises with each OpenInterstitial and is not reset by a close, so it numbers the
    // interstitials within the run.
    int sessionInterstitialCount = 0;
};

Session& State() {
    return PerRun<Session>();
}

template <class Map>
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

template <class Map>
std::vector<std::string> Values(const Map& map) {
    std::vector<std::string> values;
    for (const auto& [key, value] : map)
        values.push_back(value);
    return values;
}

// The pieces "a" and "b" give "a,b". The fallback stands in only for an empty list: a single empty
// piece still gives "".
std::string JoinOr(const std::vector<std::string>& pieces, std::string_view whenEmpty) {
    return pieces.empty() ? std::string(whenEmpty) : Join(pieces, ",");
}

} // namespace

void UserActivity::AddToHubTelemery(std::string_view key, std::string_view value) {
    State().hubTelemetry[key] = value;
}

bool UserActivity::HasValueForKey(std::string_view key) {
    return State().hubTelemetry.contains(key);
}

// The reference leads into the session's store, which a close event empties; copy the value if it
// has to last longer.
const std::string& UserActivity::GetValueForKey(std::string_view key) {
    return State().hubTelemetry.at(key);
}

void UserActivity::CreativesTapped(std::string_view appName, std::string_view creativeName) {
    State().creativesTapped.clear();
    State().creativesTapped[appName] = creativeName;
}

// With clear set, the app starts a new set; without it, the app joins those already shown. After
// two apps, a third one brings the count to 3 without clear and to 1 with it.
void UserActivity::CreativesDisplayed(std::string_view appName, std::string_view creativeName, bool clear) {
    if (clear)
        State().creativesDisplayed.clear();
    State().creativesDisplayed[appName] = creativeName;
}

// Repeats are kept: prompting twice for the same token puts it twice into "campaign_name".
void UserActivity::PromptStore(std::string_view campaignToken) {
    State().campaignTokens.emplace_back(campaignToken);
}

void UserActivity::AddHubButtonAppTappedPosition(std::string_view position) {
    State().hubButtonAppsTappedPosition.emplace_back(position);
}

std::string UserActivity::GetCurrentSessionInterstitialCount() {
    return std::to_string(State().sessionInterstitialCount);
}

std::string UserActivity::ListOfInstalledApps() {
    const VeltoNetworkUser* user = VeltoNetworkService::User();
    return user ? user->UserTelemetry().ListOfInstalledApps : std::string();
}

// Both branches write the same six keys, so no figure of an earlier download is left beside the
// new ones. A key added to one branch belongs in the other too.
void UserActivity::SetCDNAnalytics(const CachedDownloadRequest* request) {
    if (request) {
        AddToHubTelemery("KB_size", std::to_string(request->KBsDownloaded()));
        AddToHubTelemery("KB_speed", FormatDouble(request->DataTransferSpeed()));
        AddToHubTelemery("download_time", FormatDouble(request->DownloadTime()));
        AddToHubTelemery("serving_info", request->SeverInfo());
        AddToHubTelemery("response_time", FormatDouble(request->ResponseTime()));
        AddToHubTelemery("loaded_from_cache", request->LoadedFromCache() ? "True" : "False");
        return;
    }
    AddToHubTelemery("KB_size", "0");
    AddToHubTelemery("KB_speed", "0");
    AddToHubTelemery("download_time", "0");
    AddToHubTelemery("serving_info", "Local");
    AddToHubTelemery("response_time", "0");
    AddToHubTelemery("loaded_from_cache", "True");
}

// Cuts each name at "_" and ".", takes off the last two pieces and joins the rest with "_". Dots
// inside the name therefore become underscores: "abc.v2_hd_16x9.mp4" gives "abc_v2_hd". If either
// of the last two pieces is empty, nothing is taken off and the format is left alone.
std::string UserActivity::RemoveCreativeFormat(const std::vector<std::string>& creativeNames) {
    std::vector<std::string> stripped;
    for (const std::string& name : creativeNames) {
        std::vector<std::string> pieces;
        for (std::string& part : Split(name, "_"))
            for (std::string& piece : Split(part, "."))
                pieces.push_back(std::move(piece));
        // Four pieces are the least that leave two after the format is gone: "a_b_16x9.mp4"
        // becomes "a_b", while "a_16x9.mp4" has three and is left out of the result.
        if (pieces.size() < 4)
            continue;
        // Copies, because erasing below shifts the elements of the vector that these come from.
        const std::string last = pieces.back();
        const std::string beforeLast = pieces[pieces.size() - 2];
        if (!last.empty() && !beforeLast.empty()) {
            for (const std::string& removed : {last, beforeLast})
                if (const auto found = std::ranges::find(pieces, removed); found != pieces.end())
                    pieces.erase(found);
            // Overwritten by each name in turn, so the last name with a format decides the value.
            AddToHubTelemery("creative_format", beforeLast + "." + last);
        }
        stripped.push_back(Join(pieces, "_"));
    }
    return Join(stripped, ",");
}

// A key that nobody wrote is still sent, as "Unknown", so an event has the same set of parameters
// whatever was recorded.
void UserActivity::AddProperty(std::string_view key) {
    const std::string* value = State().hubTelemetry.Find(key);
    State().eventProperties[key] = value ? *value : UNKNOWN;
}

void UserActivity::AddProperties(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        AddProperty(key);
}

void UserActivity::ComputeDownloadTapped() {
    AddToHubTelemery("list_download_tapped", JoinOr(Keys(State().creativesTapped), NO_TAP));
}

// Counts the entries of the installed list that equal a tapped app's name exactly. With "abc"
// tapped, the list "abc,def" gives 1 and "abcd,def" gives 0.
void UserActivity::ComputeIconsTappedOwned() {
    const std::vector<std::string> tapped = Keys(State().creativesTapped);
    const auto owned = std::ranges::count_if(Split(ListOfInstalledApps(), ","), [&](const std::string& app) {
        return std::ranges::find(tapped, app) != tapped.end();
    });
    AddToHubTelemery("nb_icons_tapped_owned", std::to_string(owned));
}

void UserActivity::ComputeIconsDisplayed() {
    AddToHubTelemery("nb_icons_displayed", std::to_string(State().creativesDisplayed.size()));
}

void UserActivity::ComputeGamesDisplayed() {
    AddToHubTelemery("list_games_displayed", JoinOr(Keys(State().creativesDisplayed), UNKNOWN));
}

// With stripFormat, RemoveCreativeFormat also sets "creative_format" on the way. The tapped list
// comes second, so the tapped creative's format replaces that of the displayed ones. The fallback
// words apply only when nothing was recorded; if every name is too short to keep, the list is "".
void UserActivity::ComputeCreativeLists(bool stripFormat) {
    const std::vector<std::string> displayed = Values(State().creativesDisplayed);
    const std::vector<std::string> tapped = Values(State().creativesTapped);
    if (stripFormat) {
        AddToHubTelemery("list_creatives_displayed",
                         displayed.empty() ? UNKNOWN : RemoveCreativeFormat(displayed));
        AddToHubTelemery("list_creatives_tapped", tapped.empty() ? NO_TAP : RemoveCreativeFormat(tapped));
    } else {
        AddToHubTelemery("list_creatives_displayed", JoinOr(displayed, UNKNOWN));
        AddToHubTelemery("list_creatives_tapped", JoinOr(tapped, NO_TAP));
    }
}

void UserActivity::ComputeCampaignName() {
    AddToHubTelemery("campaign_name", JoinOr(State().campaignTokens, NO_TAP));
}

void UserActivity::Log(std::string_view eventName) {
    VeltoTelemetry::LogEvent(eventName, State().eventProperties);
}

void UserActivity::OpenHub() {
    State().eventProperties.clear();
    AddProperties({"open_reason", "icon_button_tapped", "button_animation"});
    ComputeIconsDisplayed();
    AddProperties({"nb_icons_displayed", "entry_point", "entry_point_details", "hub_type"});
    Log(OPEN_HUB_EVENT);
}

void UserActivity::OpenInterstitial() {
    State().eventProperties.clear();
    // Counted before the event goes out, so the first interstitial of a run reports position 1
    // when it closes.
    ++State().sessionInterstitialCount;
    AddProperties({"open_reason", "icon_button_tapped"});
    ComputeIconsDisplayed();
    AddProperties({"nb_icons_displayed", "entry_point", "entry_point_details", "hub_type"});
    Log(OPEN_INTERSTITIAL_EVENT);
}

// Sent while the hub is still open, so it leaves the facts in place for the close event. Creative
// names keep their format here.
void UserActivity::TapCTAVNHub() {
    State().eventProperties.clear();
    ComputeDownloadTapped();
    AddProperties({"open_reason", "icon_button_tapped", "entry_point", "hub_type", "app_name", "app_postion",
                   "list_download_tapped"});
    ComputeIconsTappedOwned();
    ComputeIconsDisplayed();
    ComputeGamesDisplayed();
    ComputeCreativeLists(false);
    AddProperties({"list_creatives_displayed", "list_creatives_tapped", "list_games_displayed",
                   "nb_icons_displayed", "nb_icons_tapped_owned", "button_animation"});
    Log(TAP_CTA_EVENT);
}

void UserActivity::CloseInterstitial() {
    State().eventProperties.clear();
    ComputeCampaignName();
    // Fills in a default only if the hub has not recorded an answer; the same goes for
    // "close_reason" below. AddProperty would otherwise send "Unknown".
    State().hubTelemetry.try_emplace("early_concept_response", "N/A");
    ComputeDownloadTapped();
    AddToHubTelemery("position_number_session", GetCurrentSessionInterstitialCount());
    ComputeIconsTappedOwned();
    ComputeGamesDisplayed();
    ComputeCreativeLists(true);
    AddProperty("nb_icons_tapped_owned");
    State().hubTelemetry.try_emplace("close_reason", "Play");
    AddProperties({"creative_format",
                   "entry_point",
                   "entry_point_details",
                   "hub_type",
                   "close_reason",
                   "early_concept_response",
                   "total_duration",
                   "nb_download_tapped",
                   "list_games_displayed",
                   "list_creatives_displayed",
                   "list_download_tapped",
                   "list_creatives_tapped",
                   "campaign_name",
                   "connection_status",
                   "connection_type",
                   "position_number_session",
                   "loaded_from_cache",
                   "response_time",
                   "download_time",
                   "KB_size",
                   "KB_speed",
                   "serving_info"});
    Log(CLOSE_INTERSTITIAL_EVENT);
    ClearAfterClose();
}

// Unlike CloseInterstitial, it sends whole creative names, the number of icons and the tapped
// positions, and leaves out the download figures and the session position.
void UserActivity::CloseHub() {
    State().eventProperties.clear();
    ComputeCampaignName();
    State().hubTelemetry.try_emplace("early_concept_response", "N/A");
    ComputeDownloadTapped();
    ComputeIconsTappedOwned();
    ComputeIconsDisplayed();
    ComputeGamesDisplayed();
    ComputeCreativeLists(false);
    AddToHubTelemery("position_game_tapped", JoinOr(State().hubButtonAppsTappedPosition, NO_TAP));
    AddProperty("nb_icons_tapped_owned");
    State().hubTelemetry.try_emplace("close_reason", "Play");
    AddProperties({"icon_button_tapped", "button_animation", "entry_point", "entry_point_details", "hub_type",
                   "close_reason", "early_concept_response", "total_duration", "nb_icons_displayed",
                   "nb_download_tapped", "list_games_displayed", "list_creatives_displayed",
                   "list_download_tapped", "list_creatives_tapped", "campaign_name", "position_game_tapped",
                   "connection_status", "connection_type"});
    Log(CLOSE_HUB_EVENT);
    ClearAfterClose();
    State().hubButtonAppsTappedPosition.clear();
}

// Facts for the next ad have to be written after the previous one has closed, or they are lost
// here. The interstitial count and the tapped positions are left alone.
void UserActivity::ClearAfterClose() {
    State().hubTelemetry.clear();
    State().creativesDisplayed.clear();
    State().creativesTapped.clear();
    State().campaignTokens.clear();
}

} // namespace plumette
