/*
 * Loads the player's network record, joins it with the private id and the installed apps, and
 * writes it back on request. PersistentData is the record's home; a copy found only in SaveManager
 * is moved there on the first read. Changes made through the record stay in memory until
 * SaveTelemetry.
 */
#include "crosspromo/network/VeltoNetworkUser.h"

#include "crosspromo/startup/VeltoNetworkInitializer.h"
#include "data/cloud/PersistentData.h"
#include "data/saving/SaveManager.h"
#include "framework/core/Veltolog.h"

namespace plumette {
namespace {

constexpr std::string_view kTag = "VeltoNetwork";

VeltoNetworkTracking ReadRecord() {
    const std::string fresh = JsonConvert::Serialize(VeltoNetworkTracking{});
    std::string text = SaveManager::Instance().Load(VeltoNetworkUser::kSaveKey, "");
    if (const std::string persistent = PersistentData::LoadString(VeltoNetworkUser::kSaveKey);
        persistent.empty()) {
        // Written to the new place before it is removed from the old one, so an interruption in
        // between does not lose it.
        PersistentData::SaveString(VeltoNetworkUser::kSaveKey, text);
        SaveManager::Instance().Remove(VeltoNetworkUser::kSaveKey);
    } else {
        // When both places hold a record, the persistent one wins and the other is ignored.
        text = persistent;
    }
    if (text.empty())
        text = fresh;
    try {
        return JsonConvert::Deserialize<VeltoNetworkTracking>(text);
    } catch (const std::exception& error) {
        // A damaged record would otherwise stop the network on every launch.
        Veltolog::LogErrorFormat(kTag, "The stored network profile cannot be read, so it starts again: {0}",
                                 error.what());
        return JsonConvert::Deserialize<VeltoNetworkTracking>(fresh);
    }
}

} // namespace

VeltoNetworkUser::VeltoNetworkUser() : m_UserTelemetry(ReadRecord()) {
    // Replaces whatever the stored record said, because LogInstall needs to know about the id of
    // this run.
    PersistentData::LoadData([this] { m_UserTelemetry.VeltoIDCreated = PersistentData::NewPrivateId(); });
    m_AppsQuery = std::make_unique<AppsQueryService>();
    m_UserTelemetry.ListOfInstalledApps = m_AppsQuery->GetListOfInstalledApps();
    // CountInstallAndLaunch later copies this id into the record.
    m_VeltoNetworkID = PersistentData::PrivateId();
}

std::string VeltoNetworkUser::PlayerTierByLocale() const {
    const auto settings = VeltoNetworkInitializer::Settings();
    return settings ? settings->PlayerTierByLocale() : std::string();
}

std::string VeltoNetworkUser::PlayerSpendingTier() const {
    const auto settings = VeltoNetworkInitializer::Settings();
    return settings ? settings->PlayerSpendingTier() : std::string();
}

void VeltoNetworkUser::SaveTelemetry() const {
    PersistentData::SaveString(kSaveKey, JsonConvert::Serialize(m_UserTelemetry));
}

} // namespace plumette
