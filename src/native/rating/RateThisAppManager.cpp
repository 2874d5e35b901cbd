/*
 * Counts finished game loops and asks the store for a rating when the configured limits allow it.
 * TriggerPopup is the usual way in: it counts, tests ShouldShowRateThisApp and triggers. Session
 * counts live in the object, while the lifetime count and the rated flag are in the save data.
 */
#include "native/rating/RateThisAppManager.h"

#include "data/saving/SaveManager.h"
#include "native/device/VeltoInternetReachability.h"
#include "native/rating/AppDistributionPlatform.h"
#include "native/rating/RateThisAppConfiguration.h"
#include "platform/AppInfo.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <fmt/format.h>

namespace plumette {
namespace {

constexpr std::string_view kIsRatedKey = "IsAppRated";
constexpr std::string_view kLoopsKey = "RateThisAppLoopsComplete";

} // namespace

RateThisAppManager::RateThisAppManager() = default;
// Defined here because destroying the platform pointer needs its complete type, which the header
// only declares.
RateThisAppManager::~RateThisAppManager() = default;

void RateThisAppManager::Initialize() {
    SingletonComponent::Initialize();
    m_Config = DynamicConfiguration::Create<RateThisAppConfiguration>();
    // Must come before Create, which copies the address out of the configuration.
    m_Config->Load();
    m_Platform = AppDistributionPlatform::Create(m_Config);
}

bool RateThisAppManager::TriggerPopup() {
    // Counted before the test, so the loop just finished is included: with MinLoopsSession 2, the
    // second loop can already lead to a request.
    ++m_GameLoopsThisSession;
    SaveManager::Instance().Save(kLoopsKey, GameLoopsCompletedLifetime() + 1);
    if (!ShouldShowRateThisApp())
        return false;
    TriggerRateThisApp();
    return true;
}

void RateThisAppManager::TriggerRateThisApp() {
    m_Platform->TriggerRating();
    // Direct calls count as well, and so use up the session's allowance for TriggerPopup.
    ++m_TriggersThisSession;
}

void RateThisAppManager::HandleRateItPressed() {
    OpenRateThisAppUrl();
    // Set once the page has been requested, whether or not the player then leaves a rating.
    SaveManager::Instance().Save(kIsRatedKey, true);
    VeltoTelemetry::LogEvent("RateThisApp");
}

void RateThisAppManager::OpenRateThisAppUrl() {
    m_Platform->OpenProductPage(std::string(AppInfo::kIdentifier));
}

bool RateThisAppManager::ShouldShowRateThisApp() const {
    // All conditions must hold, and testing stops at the first that fails.
    // HasCompletedInitialCondition can be replaced but must not be left empty, as calling an empty
    // function throws.
    return VeltoInternetReachability::Instance().IsInternetReachable() && HasCompletedInitialCondition() &&
           ShouldShowToUserType() && HasUserCompletedMinLoopsInLifetime() &&
           HasUserCompletedMinLoopsThisSession() && CanBeTriggeredForUserThisSession() && !IsAppRated();
}

bool RateThisAppManager::HasUserCompletedMinLoopsInLifetime() const {
    // The minimum itself is enough: with 6, the sixth loop qualifies.
    return GameLoopsCompletedLifetime() >= m_Config->MinLoopsLifetime;
}

bool RateThisAppManager::HasUserCompletedMinLoopsThisSession() const {
    return m_GameLoopsThisSession >= m_Config->MinLoopsSession;
}

bool RateThisAppManager::CanBeTriggeredForUserThisSession() const {
    // With a maximum of 1, the first trigger ends requests for the session; with 0 there are none.
    return m_TriggersThisSession < m_Config->MaxPerSession;
}

bool RateThisAppManager::ShouldShowToUserType() const {
    // The setting alone decides, without looking at the user: false stops the automatic request
    // for everyone.
    return m_Config->ShowToPaid;
}

bool RateThisAppManager::IsAppRated() const {
    return SaveManager::Instance().Load(kIsRatedKey, false);
}

int RateThisAppManager::GameLoopsCompletedLifetime() const {
    return SaveManager::Instance().Load(kLoopsKey, 0);
}

std::string RateThisAppManager::ToString() const {
    return fmt::format(
        "[RateThisAppManager:\nGameLoopsCompletedLifetime={}\nGameLoopsCompletedThisSession={}\n"
        "TriggersThisSession={}]",
        GameLoopsCompletedLifetime(), m_GameLoopsThisSession, m_TriggersThisSession);
}

void RateThisAppInitializer::InitializeModule() {
    // Creates the instance, whose existence is what IsModuleInitialized reports, before success is
    // signalled.
    RateThisAppManager::PrewarmInstance();
    OnSuccess();
}

} // namespace plumette
