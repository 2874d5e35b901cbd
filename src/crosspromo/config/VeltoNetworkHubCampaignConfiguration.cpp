/*
 * Turns the campaign document into entries, each holding the apps that one kind of hub showing may
 * offer and a position in that list. Loading filters, pins and caps the apps before it restores
 * the position, because a stored index only makes sense against the final list. After that GetApp
 * reads the app at the position and SaveAppCyclePosition moves it on once the showing is over.
 */
#include "crosspromo/config/VeltoNetworkHubCampaignConfiguration.h"

#include "base/Format.h"
#include "base/Text.h"
#include "crosspromo/config/VeltoNetworkDistributionConfiguration.h"
#include "data/saving/SaveManager.h"
#include "framework/extensions/Lookups.h"

#include <stdexcept>

namespace plumette {

using LocationEntry = VeltoNetworkHubCampaignConfiguration::LocationEntry;

// An index outside the list is set back to 0 and stays there. With an empty list at() throws
// std::out_of_range, so callers check Apps first.
const std::string& LocationEntry::GetApp() {
    if (m_AppIndex < 0 || static_cast<std::size_t>(m_AppIndex) >= Apps.size())
        m_AppIndex = 0;
    return Apps.at(m_AppIndex);
}

VeltoNetworkHubCycle::eType LocationEntry::CycleType() const {
    return VeltoNetworkHubCycle::CycleType(m_CycleType);
}

std::string LocationEntry::SaveKey() const {
    return FormatText("{0}_VELTO_NETWORK_CAMPAIGN_INDEX", Type);
}

// Wraps around at the end: with 3 apps the index goes 0, 1, 2, 0. An empty list gives 0 instead of
// a division by zero. SessionCycle moves on without saving, so a reload of the document starts it
// at 0 again.
void LocationEntry::SaveAppCyclePosition() {
    const int count = static_cast<int>(Apps.size());
    switch (CycleType()) {
    case VeltoNetworkHubCycle::eType::ResumeCycle:
        m_AppIndex = count > 0 ? (m_AppIndex + 1) % count : 0;
        SaveManager::Instance().Save(SaveKey(), m_AppIndex);
        break;
    case VeltoNetworkHubCycle::eType::SessionCycle:
        m_AppIndex = count > 0 ? (m_AppIndex + 1) % count : 0;
        break;
    case VeltoNetworkHubCycle::eType::NoCycle: m_AppIndex = 0; break;
    }
}

std::shared_ptr<LocationEntry>
VeltoNetworkHubCampaignConfiguration::GetLocationByType(std::string_view type) const {
    for (auto entry = m_Locations.rbegin(); entry != m_Locations.rend(); ++entry) {
        if ((*entry)->Type == type)
            return *entry;
    }
    return nullptr;
}

std::shared_ptr<VeltoNetworkCreativesConfiguration::AppMetadata>
VeltoNetworkHubCampaignConfiguration::GetAppMetadata(std::string_view appCode) {
    return VeltoNetworkCreativesConfiguration::GetAppMetadata(appCode);
}

void VeltoNetworkHubCampaignConfiguration::PinApp(std::vector<std::string>& apps) {
    const auto pinned = std::ranges::find(apps, kPinnedApp);
    if (pinned == apps.end())
        return;
    // Worked out before the erase, while the size still counts the pinned code. In a list of 7 the
    // target is 4; in a list of 3 it is 2, which is the end once the code has been taken out.
    const std::size_t target = apps.size() < kPinnedIndex + 1 ? apps.size() - 1 : kPinnedIndex;
    apps.erase(pinned);
    apps.insert(apps.begin() + static_cast<std::ptrdiff_t>(target), std::string(kPinnedApp));
}

void VeltoNetworkHubCampaignConfiguration::FilterApps(std::vector<std::string>& apps) const {
    // A copy is walked because the loop moves and erases elements of apps itself.
    const std::vector<std::string> walked = apps;
    for (const std::string& code : walked) {
        if (AppFilter::IsAppInstalled(code)) {
            const auto found = std::ranges::find(apps, code);
            // Moved codes keep their order among themselves: with A and B of A, B, C installed, A
            // gives B, C, A and then B gives C, A, B.
            if (m_RePrioritizeInstalledApps && found != apps.end()) {
                apps.erase(found);
                apps.push_back(code);
            }
            if (!m_ShowInstalledApps)
                std::erase(apps, code);
        }
        if (!VeltoNetworkDistributionUtility::IsAppAvailable(code))
            std::erase(apps, code);
    }
    // Pinned last, as the moves and removals above shift the positions.
    PinApp(apps);
}

void VeltoNetworkHubCampaignConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    if (values.empty())
        return;
    m_RePrioritizeInstalledApps = GetValue(values, "ReprioritizeInstalledApps", true);
    m_ShowInstalledApps = GetValue(values, "ShowInstalledApps", false);
    // This drops only the list's own shares; an ad already prepared keeps its campaign alive.
    m_Locations.clear();
    const auto* campaigns = GetOrNull<ValueTable>(values, "Campaigns");
    if (!campaigns)
        return;
    for (const auto& [type, value] : *campaigns) {
        if (!VeltoNetworkDistributionUtility::IsAppAvailable(type))
            continue;
        const auto& table = value.As<ValueTable>();
        auto entry = std::make_shared<LocationEntry>();
        // A campaign without a list has an empty one, which the hub can walk.
        entry->Locations = GetArray<std::string>(table, "Locations");
        entry->m_CycleType = GetValue(table, "CycleType", std::string("ResumeCycle"));
        entry->MaxNbIconToShow = GetValue(table, "MaxNbIconToShow", 0);
        entry->m_SuppressExitGateOnSuccess = GetValue(table, "SuppressExitGateOnSuccess", true);
        if (table.contains("Apps")) {
            entry->Apps = GetArray<std::string>(table, "Apps");
            FilterApps(entry->Apps);
            // The minimum keeps resize from growing the list with empty codes, and a negative cap
            // counts as 0. The cap comes after pinning, so with 8 apps and a cap of 4 a pinned
            // code at index 4 is cut.
            if (entry->MaxNbIconToShow != 0)
                entry->Apps.resize(
                    std::min<std::size_t>(entry->Apps.size(), std::max(0, entry->MaxNbIconToShow)));
        }
        // SaveKey is built from Type, so this has to be set before the stored index is loaded.
        entry->Type = type;
        const int count = static_cast<int>(entry->Apps.size());
        switch (entry->CycleType()) {
        case VeltoNetworkHubCycle::eType::ResumeCycle: {
            const int stored = SaveManager::Instance().Load(entry->SaveKey(), entry->m_AppIndex);
            // The list may have become shorter since the index was stored: a stored 5 with only 4
            // apps left starts again at 0.
            entry->m_AppIndex = stored >= count || stored < 0 ? 0 : stored;
            break;
        }
        case VeltoNetworkHubCycle::eType::SessionCycle:
        case VeltoNetworkHubCycle::eType::NoCycle: entry->m_AppIndex = 0; break;
        }
        m_Locations.push_back(std::move(entry));
    }
}

} // namespace plumette
