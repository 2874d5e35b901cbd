/*
 * Builds up what is known about the player for A/B tests, saving the parts that must outlive a
 * launch. SetLocalValues fills the fields from the device and the save store; LoadFromJsonFile
 * then lays the server's answer over them. Both go through the same setters, so a correction is
 * stored and reported just like a local value. The internal status is confirmed by a device
 * callback, and the information counts as available only after that and SetLocalValues.
 */
#include "data/abtest/ABTestConfiguration.h"

#include "base/Format.h"
#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerClient.h"
#include "framework/extensions/Lookups.h"
#include "native/device/Device.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {
namespace {

constexpr std::string_view IS_USER_NEW_SAVE_KEY = "ABTestIsUserNew";
constexpr std::string_view IS_USER_ELIGIBLE_SAVE_KEY = "ABTestIsUserEligible";

// Names without the "ABTEST_" prefix, which Report adds: "NAME" is sent as "ABTEST_NAME".
constexpr std::string_view RESET_PROPERTIES_ON_REINSTALL[] = {
    "DEVICE_LOCATION", "IS_INTERNAL", "IS_USER_ELIGIBLE", "IS_USER_NEW",     "IS_USER_REINSTALL",
    "LANGUAGE",        "NAME",        "VARIANT",          "AFFECTED_CONFIGS"};

void Report(std::string_view property, std::string_view value) {
    VeltoTelemetry::SetUserProperty("ABTEST_" + std::string(property), value);
}

void Report(const ABTestUserGroup& group) {
    Report("NAME", group.Name);
    Report("VARIANT", group.Variant);
    Report("AFFECTED_CONFIGS", group.JoinedConfigs());
}

// The setters save without registering their key, so they rely on this having marked it as
// encrypted.
bool LoadSecure(std::string_view key, bool defaultValue) {
    SaveManager::Instance().AddEncryptedKey(key);
    return SaveManager::Instance().Load(key, defaultValue);
}

} // namespace

ABTestConfiguration::ABTestConfiguration() {
    // From then on a failed request no longer takes eligibility away.
    ServerResponseReceived.Add(this, [this] { m_InitialDataServerRequestReceived = true; });
}

void ABTestConfiguration::SetLanguage(std::string language) {
    m_Language = std::move(language);
    Report("LANGUAGE", m_Language);
}

void ABTestConfiguration::SetIsUserNew(bool isNew) {
    m_IsUserNew = isNew;
    SaveManager::Instance().Save(IS_USER_NEW_SAVE_KEY, isNew);
    Report("IS_USER_NEW", FormatBool(isNew));
}

void ABTestConfiguration::SetIsUserEligible(bool isEligible) {
    m_IsUserEligible = isEligible;
    SaveManager::Instance().Save(IS_USER_ELIGIBLE_SAVE_KEY, isEligible);
    Report("IS_USER_ELIGIBLE", FormatBool(isEligible));
}

void ABTestConfiguration::SetIsInternal(bool isInternal) {
    m_IsInternal = isInternal;
    Report("IS_INTERNAL", FormatBool(isInternal));
}

void ABTestConfiguration::SetLocalValues() {
    // Without a locale the language keeps its value, which is "XX" at the start.
    if (const auto locale = CurrentLocale())
        SetLanguage(locale->GetLanguage().GetTag());
    const VeltoNetworkUser* networkUser = VeltoNetworkService::User();
    // A stored answer beats the install count. A player first seen with one install is saved as
    // new, and stays so when the count later reaches 2. With no network user the default is new.
    SetIsUserNew(
        LoadSecure(IS_USER_NEW_SAVE_KEY, !networkUser || networkUser->UserTelemetry().TotalNbInstall < 2));
    SetIsUserEligible(LoadSecure(IS_USER_ELIGIBLE_SAVE_KEY, true));

    SetIsInternal(m_IsInternal || Device::IsInternal());
    // The handler is added before the update starts, so a completion during the call is not
    // missed.
    Device::FileRequestComplete().AddOnce(this, &ABTestConfiguration::OnDeviceStatusKnown);
    Device::UpdateStatus();

    if (const auto group = ABTestUserGroup::Load()) {
        m_UserGroups = {*group};
        Report(*group);
    }
    m_IsLocalValuesSet = true;
}

void ABTestConfiguration::OnDeviceStatusKnown() {
    SetIsInternal(m_IsInternal || Device::IsInternal());
    m_IsInternalSet = true;
}

// The flags in memory keep their values; only a later SetLocalValues works them out from the
// defaults again.
void ABTestConfiguration::ClearSavedData() {
    ABTestUserGroup::ClearSavedData();
    m_UserGroups.clear();
    SaveManager::Instance().Remove(IS_USER_NEW_SAVE_KEY);
    SaveManager::Instance().Remove(IS_USER_ELIGIBLE_SAVE_KEY);
}

void ABTestConfiguration::LoadFromJsonFile(const JSONFile& document) {
    Report("DEVICE_LOCATION", DataServerClient::ClientCountryCode());
    // The tuple holds copies, so userBefore keeps the old values while ReadUser changes the
    // fields.
    const auto user = [this] { return std::tuple(m_Language, m_IsUserNew, m_IsUserEligible, m_IsInternal); };
    const auto userBefore = user();
    const bool wasInGroup = !m_UserGroups.empty();

    ReadUser(document.Values());
    // A document without the list leaves the groups alone, whereas an empty list clears them in
    // memory.
    if (const auto* groups = GetOrNull<ValueList>(document.Values(), "UserGroups"))
        ReadGroups(*groups);

    const bool isInGroup = !m_UserGroups.empty();
    // Tested after ReadUser, so eligibility withdrawn by this same document counts.
    if (isInGroup && !wasInGroup && !m_IsUserEligible)
        VeltoTelemetry::LogEvent("ABTest_JoinedWhileNotEligible");
    if (isInGroup && (!wasInGroup || user() != userBefore))
        VeltoTelemetry::LogEvent("ABTest_DetailsUpdated");
    if (!isInGroup && !m_IsUserNew) {
        for (const std::string_view property : RESET_PROPERTIES_ON_REINSTALL)
            Report(property, "N/A");
    }
}

void ABTestConfiguration::ReadUser(const ValueTable& root) {
    if (root.contains("Language"))
        SetLanguage(root.at("Language").GetOr<std::string>("XX"));
    if (root.contains("IsUserNew"))
        SetIsUserNew(GetValueOrDefault(root, "IsUserNew", true));
    // The server can move these two in one direction only.
    if (!GetValueOrDefault(root, "IsUserEligible", true))
        SetIsUserEligible(false);
    if (GetValueOrDefault(root, "IsInternal", false))
        SetIsInternal(true);
}

void ABTestConfiguration::ReadGroups(const ValueList& groups) {
    m_UserGroups.clear();
    for (const Value& table : groups) {
        const auto group = ABTestUserGroup::FromTable(table);
        // A group lacking its name, variant or configs is neither kept, stored nor reported.
        if (!group.IsComplete())
            continue;
        // Each is saved under the same keys, so the last is the one that the next launch restores.
        group.Save();
        m_UserGroups.push_back(group);
        Report(group);
        // The set lets each property through once in this object's life. Keys that differ only in
        // case share one: "map" and "Map" both give "CONFIG_MAP".
        for (const std::string& key : group.ConfigsAffected) {
            if (const std::string property = "CONFIG_" + ToUpper(key);
                m_ReportedConfigs.insert(property).second)
                VeltoTelemetry::SetUserProperty(property, "abTest");
        }
    }
    // An empty list leaves the stored group, which the next launch restores and sends again.
}

// The setter also saves the false, so it holds on later launches too.
void ABTestConfiguration::OnServerResponseError(const DataServerRequest&) {
    if (!m_InitialDataServerRequestReceived)
        SetIsUserEligible(false);
}

} // namespace plumette
