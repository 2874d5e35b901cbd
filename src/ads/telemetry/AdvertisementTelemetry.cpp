/*
 * Builds the analytics event for one ad step and keeps a tally of ads watched for each counted
 * type. GetTelemetryEvent only builds, so sending is a second step through LogEvent. The tallies
 * sit in one map that LoadAdWatchedCount fills from the saves, SaveAdCount raises and writes back,
 * and WatchedCount reads. Loading has to come before the first SaveAdCount: otherwise the count
 * starts from 0 and the stored total is overwritten with 1.
 */
#include "ads/telemetry/AdvertisementTelemetry.h"

#include "ads/core/AdvertisementHelper.h"
#include "ads/records/AdService.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "platform/PerRun.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <map>

namespace plumette {
namespace {

std::string OrUnknown(std::string text) {
    return text.empty() ? "UNKNOWN" : std::move(text);
}

struct Counter {
    std::string_view key;
    int count = 0;
};

/// The counts of the run, read from the saves as it initialises ads.
struct Counted {
    // A type without an entry here is not counted: SaveAdCount skips it and WatchedCount gives 0.
    std::map<AdType, Counter> counters{
        {AdType::Interstitial, {AdvertisementTelemetry::INTERSTITIAL_WATCHED_COUNT}},
        {AdType::Video, {AdvertisementTelemetry::VIDEO_WATCHED_COUNT}},
        {AdType::Reward, {AdvertisementTelemetry::REWARD_WATCHED_COUNT}},
        {AdType::HubButton, {AdvertisementTelemetry::HUB_BUTTON_WATCHED_COUNT}},
    };
};

std::map<AdType, Counter>& Counters() {
    return PerRun<Counted>().counters;
}

} // namespace

AdTelemetryData::AdTelemetryData(std::string eventName, const AdEntry& entry, std::string serviceName,
                                 bool includeMediationData, std::string duration)
    : m_EventName(OrUnknown(std::move(eventName))), m_AdEntry(entry),
      m_ServiceName(OrUnknown(std::move(serviceName))), m_IncludeMediationData(includeMediationData),
      m_AdDuration(std::move(duration)) {}

std::shared_ptr<TelemetryEvent> AdvertisementTelemetry::GetTelemetryEvent(const AdTelemetryData& data) {
    const std::string type = ToUpper(data.Entry().Type);
    const std::string location = ToUpper(data.Entry().Location);
    std::string service = data.ServiceName();
    // A prompt is credited to the service that last succeeded; the one passed in stays only when
    // there is no such service.
    if (data.EventName() == AD_PROMPT) {
        if (const auto last = AdvertisementHelper::LastSuccessfullAdService())
            service = last->ServiceName();
    }
    const std::string secondary = AdvertisementHelper::SecondaryAdService();

    if (!data.IncludeMediationData()) {
        // Type "Video", location "InGame" and service "A" give "ADPROMPT.VIDEO.INGAME.A", and a
        // secondary service "B" makes it "ADPROMPT.VIDEO.INGAME.A.B".
        std::string name = fmt::format("{}.{}.{}.{}", data.EventName(), type, location, service);
        if (!secondary.empty())
            name += "." + secondary;
        return std::make_shared<TelemetryEvent>(std::move(name));
    }

    auto event = std::make_shared<TelemetryEvent>(data.EventName());
    event->AddParameter("ad_type", type);
    // With a secondary service set, that one is the provider and the main service moves to
    // "mediationService".
    if (secondary.empty()) {
        event->AddParameter("provider", service);
    } else {
        event->AddParameter("provider", secondary);
        event->AddParameter("mediationService", service);
        // Used up here, so that a later event does not name this ad's secondary service.
        AdvertisementHelper::SetSecondaryAdService("");
    }
    // Sent as the entry spells it, unlike the upper-case type.
    event->AddParameter("location_name", data.Entry().Location);
    if (!data.AdDuration().empty())
        event->AddParameter("duration", data.AdDuration());
    return event;
}

void AdvertisementTelemetry::LogEvent(const std::shared_ptr<TelemetryEvent>& event) {
    if (event)
        VeltoTelemetry::LogEvent(*event);
}

void AdvertisementTelemetry::SaveAdCount(AdType type) {
    if (const auto found = Counters().find(type); found != Counters().end()) {
        Counter& counter = found->second;
        // Raised before it is saved, so a count of 4 is stored as 5 and the property below reads
        // "5" too.
        SaveManager::Instance().Save(counter.key, ++counter.count);
        VeltoTelemetry::SetUserProperty(counter.key, std::to_string(counter.count));
    }
    VeltoTelemetry::UpdateUserProperties();
}

void AdvertisementTelemetry::LoadAdWatchedCount() {
    const SaveManager& store = SaveManager::Instance();
    // The present count is the fallback for a key that has no stored value.
    for (auto& [type, counter] : Counters())
        counter.count = store.Load(counter.key, counter.count);
}

int AdvertisementTelemetry::WatchedCount(AdType type) {
    const auto found = Counters().find(type);
    return found == Counters().end() ? 0 : found->second.count;
}

} // namespace plumette
