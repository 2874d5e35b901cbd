/*
 * Gathers facts about a gate under text keys and sends them as telemetry events. AddProperty
 * writes into the shared table g_Collected; the open, attempt and close functions fill some gaps
 * with defaults and log a fixed list of its keys. A value stays in the table until it is
 * overwritten or ClearAgeGateTelemetry runs. The functions of gates::TelemetryEvents do not read
 * that table: they work from their arguments, SaveManager and AdvertisementHelper.
 */
#include "parents/gate/AgeGateTelemetry.h"

#include "ads/core/AdvertisementHelper.h"
#include "base/Text.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "data/saving/SaveManager.h"
#include "platform/device/Clock.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <fmt/format.h>

namespace plumette {

namespace AgeGateTelemetry {
namespace {

OrderedMap<std::string, std::string> g_Collected;
DateTime g_GateOpenedAt;

// A key that was not set reads as "Unknown", so an event carries its whole list of parameters even
// when a caller left some out.
std::string Collected(std::string_view key) {
    const std::string* value = g_Collected.Find(key);
    return value ? *value : "Unknown";
}

// Keeps a value that is already there. The default is stored like any property, so later events
// see it too.
void AddDefault(const std::string& key, const std::string& value) {
    g_Collected.try_emplace(key, value);
}

// Must run after app_name is stored and before the event is logged. Without a user or an app_name
// the answer is "false". The name has to equal a whole piece of the list: "Paint" is not found in
// "PaintBox,Music".
void CollectWhetherInstalled() {
    const VeltoNetworkUser* user = VeltoNetworkService::User();
    const std::string installedApps = user ? user->UserTelemetry().ListOfInstalledApps : std::string();
    const std::string* app = g_Collected.Find("app_name");
    const bool isInstalled =
        app && std::ranges::count(Split(installedApps, ",", EmptyPieces::Drop), *app) > 0;
    AddProperty("app_currently_installed", isInstalled ? "true" : "false");
}

void LogCollected(std::string_view eventName, std::initializer_list<std::string_view> keys) {
    TelemetryParameters parameters;
    for (const std::string_view key : keys)
        parameters[key] = Collected(key);
    VeltoTelemetry::LogEvent(eventName, parameters);
}

} // namespace

void AddProperty(std::string_view key, std::string_view value) {
    g_Collected[key] = value;
}

void ClearAgeGateTelemetry() {
    g_Collected.clear();
}

void OpenExitGate() {
    CollectWhetherInstalled();
    LogCollected("OpenExitGate", {"entry_point", "entry_point_details", "app_name", "hub_type",
                                  "creative_name", "app_currently_installed"});
}

void CloseExitGate() {
    AddDefault("parent_position_number", "0");
    AddDefault("attempts", "0");
    CollectWhetherInstalled();
    LogCollected("CloseExitGate",
                 {"entry_point", "entry_point_details", "app_name", "hub_type", "creative_name", "attempts",
                  "attempt1_correct_answer", "attempt1_images", "attempt2_correct_answer", "attempt2_images",
                  "parent_position_number", "app_currently_installed", "duration", "close_reason"});
}

// Relies on AgeGateChallenge::Attempt to store duration, attempts and attempt_result just before
// the call.
void AttemptAgeGate() {
    AddDefault("attempts", "0");
    AddDefault("entry_point_details", "N/A");
    for (const char* key :
         {"attempt_images", "attempt_correct_answer", "hub_type", "creative_name", "app_name"})
        AddDefault(key, "NotCrossPromo");

    // For these two names no lookup is made, and "N/A" replaces any earlier answer.
    if (const std::string app = Collected("app_name"); app == "Settings" || app == "Store")
        AddProperty("app_currently_installed", "N/A");
    else
        CollectWhetherInstalled();
    LogCollected("AttemptGate", {"entry_point", "entry_point_details", "gate_type", "app_name", "attempts",
                                 "attempt_images", "attempt_correct_answer", "hub_type", "creative_name",
                                 "app_currently_installed", "duration", "attempt_result"});
}

void OpenGate() {
    g_GateOpenedAt = Clock::UtcNow();
    LogCollected("OpenGate", {"entry_point", "entry_point_details", "layout", "type", "is_rewarded"});
}

void CloseGate() {
    // Counts from the time that OpenGate kept, so OpenGate has to run first. The cast drops the
    // fraction: 12.9 seconds is sent as "12".
    AddProperty("duration", std::to_string(std::int64_t((Clock::UtcNow() - g_GateOpenedAt).TotalSeconds())));
    AddDefault("attempts", "0");
    LogCollected("CloseGate", {"entry_point", "entry_point_details", "layout", "type", "is_rewarded",
                               "attempts", "duration", "close_reason"});
}

} // namespace AgeGateTelemetry

namespace gates::TelemetryEvents {

void LogResult(std::string_view contextName, std::string_view location, AgeGate::eChallengeType challengeType,
               AgeGate::eResult result, int failedAttempts, std::string_view telemetryLocation) {
    using enum AgeGate::eResult;
    // Anything that is neither success nor failure, such as CANCELLED, becomes "Closed".
    const char* resultName = result == SUCCESS ? "Success" : result == FAILED ? "Failed" : "Closed";
    LogResultEvent(contextName, location, challengeType, resultName, failedAttempts, telemetryLocation);

    constexpr std::string_view kSentKey = "MixedGateTelemetrySent";
    // The key's presence counts, not its value. It is saved before the events go out, so later age
    // results skip them.
    if (challengeType == AgeGate::eChallengeType::AGE && !SaveManager::Instance().ContainsKey(kSentKey)) {
        SaveManager::Instance().Save(kSentKey, true);
        LogMixedGateEvents();
    }
}

// Sends the result twice with the same parameters: under the name from FormatEventName, and under
// the context's name, where names that contain "AgeGate" are merged into one.
void LogResultEvent(std::string_view contextName, std::string_view location,
                    AgeGate::eChallengeType challengeType, std::string_view result, int failedAttempts,
                    std::string_view telemetryLocation) {
    TelemetryEvent event(Contains(contextName, "AgeGate") ? "AgeGate" : std::string(contextName));
    if (!location.empty())
        event.AddParameter("Location", location);
    if (!result.empty())
        event.AddParameter("Age Gate Result", result);
    event.AddParameter("Failed Attempts", failedAttempts);
    event.AddParameter("Challenge Type", EnumName(challengeType));

    VeltoTelemetry::LogEvent(FormatEventName(telemetryLocation, challengeType, result),
                             event.GetParameters());
    VeltoTelemetry::LogEvent(event);
}

void LogMixedGateEvents() {
    const bool isUnderAge = AdvertisementHelper::IsUnderage();
    TelemetryEvent event("MixedGate");
    event.AddParameter("IsUnderage", isUnderAge);
    VeltoTelemetry::LogEvent(isUnderAge ? "MixedGate.UnderAge" : "MixedGate.OverAge");
    VeltoTelemetry::LogEvent(event);
}

std::string FormatEventName(std::string_view location, AgeGate::eChallengeType challengeType,
                            std::string_view what) {
    // The dot goes with the location, so an empty one leaves no dot in front.
    return fmt::format("{}{}AgeGate.{}.{}", location, location.empty() ? "" : ".", EnumName(challengeType),
                       what);
}

} // namespace gates::TelemetryEvents

} // namespace plumette
