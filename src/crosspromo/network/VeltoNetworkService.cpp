/*
 * Starts the studio network and keeps its player record up to date. Initialize loads the profile
 * if needed, counts the install and launch, sends the user properties and logs the install, in
 * that order, because each step reads what the one before left in the record. The launch event
 * follows two seconds later. User, configuration and store opener sit in one per-run state that
 * the static accessors read, so they do not belong to a service object. Later callbacks for ads,
 * attribution and the loaded document change the same record.
 */
#include "crosspromo/network/VeltoNetworkService.h"

#include "ads/core/AdvertisementHelper.h"
#include "ads/records/AdService.h"
#include "base/Text.h"
#include "crosspromo/hub/ads/VeltoNetworkHubWrapper.h"
#include "crosspromo/network/NetworkUtilities.h"
#include "crosspromo/network/VeltoNetworkTelemetry.h"
#include "data/saving/SaveManager.h"
#include "framework/core/Services.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/PerRun.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "telemetry/searchads/SearchAdAttributionDetailsListener.h"
#include "toolkit/timing/DelayCall.h"

namespace plumette {
namespace {

constexpr std::string_view kFirstInstallKey = "VeltoNetworkFirstInstall";
constexpr std::string_view kDateFormat = "yyyy-MM-dd";

// Case is ignored, so "Unknown" and "unknown" count as missing, just like null and empty text.
bool IsUnknownDate(const std::optional<std::string>& date) {
    return !date || date->empty() || ToUpper(*date) == "UNKNOWN";
}

/// Whole days from `date` to `today`, or nothing when it is not a date.
std::optional<int> DaysSince(const std::optional<std::string>& date, DateTime today) {
    if (!date || date->empty())
        return std::nullopt;
    const auto parsed = DateTime::ParseExact(*date, kDateFormat);
    if (!parsed)
        return std::nullopt;
    // The stored date counts from midnight and a part of a day is dropped: three days and fifteen
    // hours give 3.
    return (today - parsed->Date()).Days();
}

std::string Invariant(int number) {
    return Value(number).ToString();
}

/// One of each for the run.
struct State {
    std::unique_ptr<VeltoNetworkUser> user;
    std::shared_ptr<VeltoNetworkConfiguration> configuration;
    std::unique_ptr<IAppDistributor> distributer;
};

State& TheState() {
    return PerRun<State>();
}

} // namespace

VeltoNetworkUser* VeltoNetworkService::User() {
    return TheState().user.get();
}

VeltoNetworkConfiguration* VeltoNetworkService::Configuration() {
    return TheState().configuration.get();
}

IAppDistributor* VeltoNetworkService::Distributer() {
    return TheState().distributer.get();
}

VeltoNetworkService::~VeltoNetworkService() {
    // The reachability object may already be gone at shutdown, so this is asked before Instance()
    // is used.
    if (!VeltoInternetReachability::IsInstanceNull())
        VeltoInternetReachability::Instance().UnRegisterCallback(
            {this, &VeltoNetworkService::OnReachabilityChanged});
}

std::shared_ptr<IVeltoNetworkService> VeltoNetworkService::Get() {
    return CoreServices::Get<IVeltoNetworkService>();
}

void VeltoNetworkService::LoadProfile() {
    // Replaces and destroys any earlier user, so pointers from User() and references to its record
    // must not be kept across this call.
    TheState().user = std::make_unique<VeltoNetworkUser>();
}

void VeltoNetworkService::SaveUserData() {
    if (const VeltoNetworkUser* user = User())
        user->SaveTelemetry();
}

void VeltoNetworkService::Initialize(const std::string& projectID) {
    VeltoInternetReachability::Instance().RegisterCallback(
        {this, &VeltoNetworkService::OnReachabilityChanged});
    // Must come before SetUserProperties, which uses User() without a null check.
    InitializeUserTelemetry(projectID);
    SetUserProperties();
    VeltoNetworkTelemetry::LogInstall();
    // The lambda captures nothing and Launch looks the record up when it runs. Pauses in these
    // first two seconds are not timed, since ResumeLaunch starts listening only here.
    DelayCall::BySeconds(2, [] {
        VeltoNetworkTelemetry::Launch();
        ResumeLaunch::Init();
    });
    CreateConfig();
    TheState().distributer = std::make_unique<Distribution::GooglePlay>();
    BehaviourHelper::Init();
}

void VeltoNetworkService::OnReachabilityChanged(bool reachable) {
    if (reachable)
        CreateConfig();
}

void VeltoNetworkService::InitializeUserTelemetry(const std::string& projectID) {
    if (!User())
        LoadProfile();
    User()->UserTelemetry().ProjectID = projectID;
    // One result is enough, so the handler takes itself off. It looks the user up again because
    // the profile may have been replaced while it waited.
    SearchAdAttributionDetailsListener::Instance().Result.Add(
        this, [this](const ValueTable&, bool fromSearchAd) {
            SearchAdAttributionDetailsListener::Instance().Result.RemoveAll(this);
            if (VeltoNetworkUser* user = User()) {
                user->UserTelemetry().SearchAdDataAvailable = fromSearchAd;
                VeltoNetworkTelemetry::LogIdentifySource();
                SaveUserData();
            }
        });
    AdvertisementHelper::AdvertisementsReady.AddOnce(this, &VeltoNetworkService::OnAdvertisementsReady);
    CountInstallAndLaunch();
    SaveUserData();
}

void VeltoNetworkService::OnAdvertisementsReady() {
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks({this, &VeltoNetworkService::OnAdSeenByUser});
}

void VeltoNetworkService::OnAdSeenByUser(AdStatusListener& listener) {
    // Only an ad that reaches AD_DISPLAYED while the hub's trigger is AUTOMATIC counts. Other
    // status changes arrive here too and are ignored.
    if (listener.Status() != eAdvertisementServiceStatus::AD_DISPLAYED ||
        VeltoNetworkHubWrapper::HubTrigger != VeltoNetworkHubWrapper::eHubTrigger::AUTOMATIC)
        return;
    VeltoNetworkTracking& record = User()->UserTelemetry();
    ++record.TotalAdsSeen;
    VeltoTelemetry::SetUserProperty("total_ads_seen", Invariant(record.TotalAdsSeen));
    // Saved at each ad, so the count does not depend on a later save.
    SaveUserData();
}

void VeltoNetworkService::CountInstallAndLaunch() {
    SaveManager& store = SaveManager::Instance();
    VeltoNetworkTracking& record = User()->UserTelemetry();
    // The key is in SaveManager, the record in PersistentData. If the record outlives the key, a
    // stored count of 1 becomes 2, and a count above 1 is what marks a reinstall below.
    if (!store.ContainsKey(kFirstInstallKey)) {
        store.Save(kFirstInstallKey, 1);
        ++record.TotalNbInstall;
    }
    const DateTime today = Timestamp::GetDateTime();
    const std::string todayText = today.ToString(kDateFormat);
    if (IsUnknownDate(record.InitialInstallDate))
        record.InitialInstallDate = todayText;
    // With fewer than two installs the initial date is also the first one. With more, the true
    // first date is not known and today stands in for it.
    if (IsUnknownDate(record.FirstTimeInstallDate))
        record.FirstTimeInstallDate = record.TotalNbInstall < 2 ? record.InitialInstallDate : todayText;
    if (store.IsFirstLaunch() && record.TotalNbInstall > 1)
        record.ReInstallDate = todayText;
    // A date that cannot be read leaves the earlier number of days as it was.
    if (const auto days = DaysSince(record.FirstTimeInstallDate, today))
        record.NbDaysSinceInitialInstall = *days;
    if (const auto days = DaysSince(record.ReInstallDate, today))
        record.NbDaysSinceReInstall = *days;
    ++record.TotalNbLaunch;
    record.iCloudEnabled = store.iCloudEnabled();
    record.VeltoID = User()->VeltoNetworkID();
}

void VeltoNetworkService::SetUserProperties() {
    const VeltoNetworkTracking& record = User()->UserTelemetry();
    VeltoTelemetry::SetUserProperty("list_app_current", record.ListOfInstalledApps);
    // The number of apps is the number of codes between commas: "BKY,PTL" gives 2. Empty text
    // sends no number.
    if (!record.ListOfInstalledApps.empty())
        VeltoTelemetry::SetUserProperty(
            "nb_app_current", Invariant(static_cast<int>(Split(record.ListOfInstalledApps, ",").size())));
    if (!record.ProjectID.empty())
        VeltoTelemetry::SetUserProperty("project_name", record.ProjectID);
    if (!record.VeltoID.empty())
        VeltoTelemetry::SetUserProperty("velto_id", record.VeltoID);
    VeltoTelemetry::SetUserProperty("NB_DAYS_SINCE_INITIAL_INSTALL",
                                    Invariant(record.NbDaysSinceInitialInstall));
    VeltoTelemetry::SetUserProperty("NB_DAYS_SINCE_REINSTALL", Invariant(record.NbDaysSinceReInstall));
    VeltoTelemetry::SetUserProperty("total_ads_seen", Invariant(record.TotalAdsSeen));
    VeltoTelemetry::SetUserProperty("app_orientation",
                                    VeltoNetworkTelemetry::GetIsLandscape() ? "Landscape" : "Portrait");
    SaveUserData();
}

void VeltoNetworkService::CreateConfig() {
    auto& configuration = TheState().configuration;
    // Initialize and every report of a working connection come here. Only the first call creates
    // the document, so there is one subscription and one load for the run.
    if (configuration)
        return;
    configuration = DynamicConfiguration::Create<VeltoNetworkConfiguration>();
    // Subscribed before Load, so an update raised while loading is not missed.
    configuration->Updated.Add(this, &VeltoNetworkService::OnConfigUpdated);
    configuration->Load();
}

// The package table has no entries until a document is loaded, so the list of installed apps is
// worked out again here. The new list stays in memory until the next SaveUserData.
void VeltoNetworkService::OnConfigUpdated(DynamicConfiguration&) {
    VeltoNetworkUser* user = User();
    if (user && user->AppsQuery())
        user->UserTelemetry().ListOfInstalledApps =
            user->AppsQuery()->QuerySchemeToAppAcronym(VeltoNetworkConfiguration::PackageIdMap());
}

} // namespace plumette
