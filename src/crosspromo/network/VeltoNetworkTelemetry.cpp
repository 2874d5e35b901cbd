/*
 * Turns the player record and the device's state into install, launch, source and resume events.
 * The functions share the record of the current user and do nothing when there is none. LogInstall
 * has to run before Launch, since it decides whether this is a first install and Launch reports
 * that decision. Flags in SaveManager keep the source event and the attribution token from being
 * sent again once they have gone through. The resume part notes the time of a pause and logs an
 * event when the return comes late enough.
 */
#include "crosspromo/network/VeltoNetworkTelemetry.h"

#include "base/Format.h"
#include "crosspromo/hub/popup/VeltoNetworkHardwareSettings.h"
#include "crosspromo/network/NetworkUtilities.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "engine/render/Screen.h"
#include "framework/flow/FlowManager.h"
#include "native/Utils.h"
#include "native/device/Device.h"
#include "platform/PlatformSettings.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/network/Network.h"
#include "platform/network/WebRequest.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <cmath>

namespace plumette {
namespace {

// Keys in SaveManager. Renaming one forgets what it guards: the first launch date would start
// again, or something already sent would go out a second time.
constexpr std::string_view kFirstLaunchDateKey = "VeltoNetworkFirstLaunchDate";
constexpr std::string_view kLoggedIdentifySourceKey = "LoggedIdentifySource";
constexpr std::string_view kAttributionTokenSentKey = "AttributionTokenSent";

// Set by LogInstall on the first launch of an install and false in later runs, so it has meaning
// only together with IsFirstLaunch.
bool g_IsFirstInstall = false;
// Zero means that no pause is waiting for its return.
double g_ToBackgroundTimeStamp = 0;

std::string Today() {
    return Timestamp::GetDateTime().ToString("yyyy-MM-dd");
}

// Capitalised, unlike the "true" and "false" written directly for "reinstall", so one event can
// hold both spellings.
std::string Flag(bool value) {
    return value ? "True" : "False";
}

std::string Number(double value) {
    return Value(value).ToString();
}

// Null until a profile is loaded. The pointer goes into the current user, so it is fetched anew
// for each event and must not be stored.
VeltoNetworkTracking* Record() {
    VeltoNetworkUser* user = VeltoNetworkService::User();
    return user ? &user->UserTelemetry() : nullptr;
}

std::string ResumeEntryPoint() {
    // A view that is not listed is reported as DEFAULT_VIEW, so a new view needs an entry here to
    // be told apart from the game itself.
    static const OrderedMap<std::string, std::string> kSupportedViews{{"CROSS_PROMO_DRAWER", "LandingPage"},
                                                                      {"LANDING_PAGE", "LandingPage"},
                                                                      {"SETTINGS", "Settings"},
                                                                      {"AGE_GATE", "AgeGate"}};
    if (FlowManager::IsInstanceNull())
        return ResumeLaunch::DEFAULT_VIEW;
    const auto* found = kSupportedViews.Find(FlowManager::Instance().CurrentViewKey());
    return found ? *found : ResumeLaunch::DEFAULT_VIEW;
}

} // namespace

namespace VeltoNetworkTelemetry {

void LogInstall() {
    VeltoNetworkTracking* record = Record();
    if (!record || !SaveManager::Instance().IsFirstLaunch())
        return;
    // An id that was not newly created means the player was here before, even when the record has
    // lost count. CountInstallAndLaunch has made the count 1 by now; raising it to 2 makes this a
    // reinstall.
    if (!record->VeltoIDCreated && record->TotalNbInstall <= 1)
        ++record->TotalNbInstall;
    // A new id with one install and one launch gives "FirstInstall". An id that already existed,
    // or a count of 2 in either place, gives "Reinstall".
    g_IsFirstInstall = record->VeltoIDCreated && record->TotalNbInstall <= 1 && record->TotalNbLaunch <= 1;
    TelemetryParameters parameters{{"projectID", record->ProjectID},
                                   {"veltoID", record->VeltoID},
                                   {"icloud_enabled", Flag(record->iCloudEnabled)},
                                   {"total_nb_install", Number(record->TotalNbInstall)},
                                   {"reinstall", g_IsFirstInstall ? "false" : "true"},
                                   {"install_date", Today()}};
    // Set to today on a reinstall as well. IdentifySource and the attribution request later send
    // this value as "install_date"; FirstTimeInstallDate is left alone.
    record->InitialInstallDate = Today();
    SetConnectionStatus(parameters);
    VeltoTelemetry::LogEvent(g_IsFirstInstall ? "FirstInstall" : "Reinstall", parameters);
}

void Launch() {
    VeltoNetworkTracking* record = Record();
    if (!record || SaveManager::IsInstanceNull())
        return;
    // Keeps the event from reporting zero installs. The change is in memory until the record is
    // next saved.
    if (record->TotalNbInstall == 0)
        record->TotalNbInstall = 1;
    const bool firstLaunch = SaveManager::Instance().IsFirstLaunch();
    // On a first launch exactly one of the two "launch_from" values is "true"; on later launches
    // both are "false".
    TelemetryParameters parameters{
        {"projectID", record->ProjectID},
        {"veltoID", record->VeltoID},
        {"initial_launch_date", InitialLaunchDate()},
        {"total_nb_install", Number(record->TotalNbInstall)},
        {"total_nb_launch", Number(record->TotalNbLaunch)},
        {"launch_from_first_install", firstLaunch && g_IsFirstInstall ? "true" : "false"},
        {"launch_from_reinstall", firstLaunch && !g_IsFirstInstall ? "true" : "false"}};
    SetConnectionStatus(parameters);
    SetHardwareInfoProperties();
    VeltoTelemetry::LogEvent("Launch", parameters);
}

void LogIdentifySource() {
    VeltoNetworkTracking* record = Record();
    SaveManager& store = SaveManager::Instance();
    // The stored flag outlives the run, so this holds across launches and not just within one.
    if (!record || store.Load(kLoggedIdentifySourceKey, false))
        return;
    TelemetryParameters parameters{{"projectID", record->ProjectID},
                                   {"veltoID", record->VeltoID},
                                   {"type", "UA"},
                                   {"source", "SearchAds"},
                                   {"icloud_enabled", Flag(record->iCloudEnabled)}};
    // A second install or launch rules out a first install. The flag has to be settled before
    // "reinstall" is filled in below.
    if (record->TotalNbInstall > 1 || record->TotalNbLaunch > 1)
        g_IsFirstInstall = false;
    parameters.insert_or_assign("total_nb_install", Number(record->TotalNbInstall));
    parameters.insert_or_assign("reinstall", g_IsFirstInstall ? "false" : "true");
    parameters.insert_or_assign("install_date", record->InitialInstallDate);
    VeltoTelemetry::LogEvent("IdentifySource", parameters);
    // Stored after the event is logged, so an interruption in between leads to a repeat and not to
    // a lost event.
    store.Save(kLoggedIdentifySourceKey, true);
}

void PostAttributionTokenEvent(const std::string& token) {
    VeltoNetworkTracking* record = Record();
    SaveManager& store = SaveManager::Instance();
    // The flag is stored only when the answer arrives, so a second call made before that sends the
    // token again.
    if (!record || store.Load(kAttributionTokenSentKey, false))
        return;
    OrderedMap<std::string, std::string> body{{"token", token},
                                              {"is_dev", Flag(Device::IsInternal())},
                                              {"icloud_enabled", Flag(record->iCloudEnabled)},
                                              {"veltoID", record->VeltoID},
                                              {"projectID", record->ProjectID},
                                              {"type", "UA"},
                                              {"source", "SearchAds"}};
    if (record->TotalNbInstall > 1 || record->TotalNbLaunch > 1)
        g_IsFirstInstall = false;
    body.insert_or_assign("total_nb_install", Number(record->TotalNbInstall));
    body.insert_or_assign("reinstall", g_IsFirstInstall ? "false" : "true");
    body.insert_or_assign("install_date", record->InitialInstallDate.value_or(""));

    // Only the project id "RMT" uses the "/dev" path; any other id, an empty one included, goes to
    // "/live".
    const std::string endpoint = PlatformSettings::Origin("studioNetwork.apiHost") +
                                 (record->ProjectID == "RMT" ? "/dev" : "/live") +
                                 "/v1/ios-search-ads-attribution";
    const auto request =
        WebRequest::Post(FormatText("{0}?id={1}&app={2}", endpoint, record->VeltoID, record->ProjectID),
                         VeltoJson::toJson(body));
    request->SetRequestHeader("Content-Type", "application/json");
    // Only a 200 marks the token as sent. After an error or another code the flag stays unset, so
    // the next call to PostAttributionTokenEvent tries again; nothing here repeats the request by
    // itself.
    request->Completed.Add([](WebRequest& done) {
        if (done.IsNetworkError() || done.IsHttpError())
            Utils::SendLogsToConsole("AdServices", done.Error());
        else if (done.ResponseCode() == 200)
            SaveManager::Instance().Save(kAttributionTokenSentKey, true);
    });
    request->Send();
}

std::string InitialLaunchDate() {
    SaveManager& store = SaveManager::Instance();
    if (store.ContainsKey(kFirstLaunchDateKey))
        return store.Load(kFirstLaunchDateKey, "");
    const std::string today = Today();
    store.Save(kFirstLaunchDateKey, today);
    return today;
}

void SetConnectionStatus(TelemetryParameters& parameters) {
    // Existing values are overwritten, so the parameters may be used again. A state outside these
    // three would leave them untouched.
    switch (Network::Reachability()) {
    case NetworkReachability::NotReachable:
        parameters.insert_or_assign("connection_status", "offline");
        parameters.insert_or_assign("connection_type", "No Connection");
        break;
    case NetworkReachability::CarrierNetwork:
        parameters.insert_or_assign("connection_status", "online");
        parameters.insert_or_assign("connection_type", "cellular");
        break;
    case NetworkReachability::LocalNetwork:
        parameters.insert_or_assign("connection_status", "online");
        parameters.insert_or_assign("connection_type", "wifi");
        break;
    }
}

std::string TimeZoneText(TimeSpan offset) {
    // The size is taken without its sign and the minus is written separately: an offset of minus
    // three and a half hours gives "UTC-03:30:00".
    const TimeSpan size = offset.Abs();
    return FormatText("UTC{0}{1}", offset < TimeSpan() ? "-" : "", size.ToString(R"(hh\:mm\:ss)"));
}

std::string RemainingStorageText(std::int64_t freeBytes, std::int64_t totalBytes) {
    // Both sizes are cut to whole megabytes before dividing: 1572864 free bytes count as 1 and
    // 3145728 total bytes as 3, which gives "33%".
    const auto freeMegabytes = static_cast<std::int64_t>(freeBytes / 1'048'576);
    const auto totalMegabytes = static_cast<std::int64_t>(totalBytes / 1'048'576);
    // Without a total there is no share to give.
    if (totalMegabytes <= 0)
        return "Unknown";
    return Number(std::trunc(double(freeMegabytes) / double(totalMegabytes) * MathExtensions::PERCENTAGE)) +
           "%";
}

void SetHardwareInfoProperties() {
    // Puts the shared prefix before each key, so "RAM" is sent as "DEVICE_RAM".
    const auto set = [](std::string_view key, std::string value) {
        VeltoTelemetry::SetUserProperty(FormatText("{0}_{1}", "DEVICE", key), value);
    };
    // Anything below one megabyte, zero and negative sizes included, comes out as "Unknown".
    const auto megabytesOrUnknown = [](std::int64_t bytes) {
        const std::int64_t megabytes = bytes / 1'048'576;
        return megabytes > 0 ? Number(double(megabytes)) : std::string("Unknown");
    };
    const int memory = DeviceInfo::Facts().memoryMegabytes;
    const std::string architecture = Utils::GetAndroidDeviceArchitecture();
    const std::int64_t total = Utils::GetTotalDeviceSpace(), free = Utils::GetAvailableFreeSpace();
    const Battery battery = DeviceInfo::ReadBattery();

    set("RAM", memory < 1 ? "Unknown" : Number(memory));
    set("ARCHITECTURE", architecture.empty() ? "Unknown" : architecture);
    set("TOTAL_STORAGE", megabytesOrUnknown(total));
    set("CURRENT_STORAGE", megabytesOrUnknown(free));
    set("REMAINING_STORAGE", RemainingStorageText(free, total));
    set("TIMEZONE", TimeZoneText(Clock::UtcOffset()));
    // "Full" needs both charging and a level of exactly 1; otherwise the status goes by its own
    // name. A level of -1 means there is no battery, and other levels are cut to whole percent:
    // 0.879 gives "87%".
    const bool full = battery.status == BatteryStatus::Charging && battery.level == 1;
    set("BATTERY_STATE", full ? "Full" : EnumName(battery.status));
    set("BATTERY_LEVEL",
        battery.level == -1 ? "NoBattery" : Number(std::trunc(double{battery.level} * 100)) + "%");
    set("ASPECTRATIO", VeltoNetworkHardwareSettings::GetAspectRatio());
    set("VOLUME_SOURCE", GetAudioOutputEntry());
    set("VOLUME_LEVEL", Number(std::trunc(double{Utils::GetDeviceVolume()} * 100)) + "%");
}

std::string GetAudioOutputEntry() {
    const std::string output = Utils::GetDeviceAudioOutput();
    if (output.empty())
        return "Unknown";
    if (output == "Speakers" || output == "Speaker")
        return "Device";
    // Tested before "Headphone", so an output called "Bluetooth Headphones" is reported as
    // "Bluetooth". Both tests look for a part of the name and respect case.
    if (output.find("Bluetooth") != std::string::npos)
        return "Bluetooth";
    if (output.find("Headphone") != std::string::npos)
        return "Headphone";
    // A name that no test knows is passed on unchanged, so the reported values are not a closed
    // set.
    return output;
}

bool IsInternalDevice() {
    return Device::IsInternal();
}

bool GetIsLandscape() {
    // A square screen counts as landscape.
    return Screen::Width() >= Screen::Height();
}

} // namespace VeltoNetworkTelemetry

namespace ResumeLaunch {

void Init() {
    BehaviourHelper::OnApplicationPaused.AddOnce(&HandlePauseChange);
}

void HandlePauseChange(bool paused) {
    const VeltoNetworkConfiguration* configuration = VeltoNetworkService::Configuration();
    // The document may not have been created yet; the fallback equals the configuration's own
    // default of one hour.
    const double interval = configuration ? configuration->ResumeLaunchInterval() : 3600;
    if (paused) {
        g_ToBackgroundTimeStamp = GetCurrentDate();
        return;
    }
    // A return with no recorded pause would measure from 1970.
    if (g_ToBackgroundTimeStamp == 0)
        return;
    // Reading the time also clears it, so one pause gives at most one event even if a second
    // return is reported.
    const double background = GetCurrentDate() - std::exchange(g_ToBackgroundTimeStamp, 0.0);
    // The limit itself counts: with 3600, a pause at 1000 and a return at 4600 logs an event, a
    // return at 4599 does not.
    if (background >= interval)
        LogTelemetry(background);
}

double GetCurrentDate() {
    // UTC keeps a change of time zone during the pause out of the measured time.
    return (Timestamp::GetUTCDateTime() - DateTime::UnixEpoch()).TotalSeconds();
}

void LogTelemetry(double durationInBackground) {
    const VeltoNetworkTracking* record = Record();
    if (!record)
        return;
    // Seconds become minutes, cut and not rounded: 3725 seconds are 62.083 minutes and are sent as
    // 62.08.
    const float minutes =
        MathExtensions::TruncateToTwoDecimals(static_cast<float>(durationInBackground / 60));
    TelemetryParameters parameters{{"projectID", record->ProjectID},
                                   {"veltoID", record->VeltoID},
                                   {"initial_launch_date", VeltoNetworkTelemetry::InitialLaunchDate()},
                                   {"total_nb_install", Number(record->TotalNbInstall)},
                                   {"total_nb_launch", Number(record->TotalNbLaunch)},
                                   {"duration_minimized", Value(minutes).ToString()}};
    VeltoNetworkTelemetry::SetConnectionStatus(parameters);
    // Read at the return, so it names the view the player comes back to.
    parameters.insert_or_assign("resume_entry_point", ResumeEntryPoint());
    VeltoTelemetry::LogEvent("ResumeLaunch", parameters);
}

} // namespace ResumeLaunch

} // namespace plumette
