/*
 * Reports trouble with the save files as debug events, and logs dated events for a first launch
 * and an install. Both forms of SendException build their parameters and go through SendEvent,
 * which adds the event type. The install events use the save store as their memory: false saved
 * under a key marks the event as dealt with.
 */
#include "data/saving/SaveManagerTelemetry.h"

#include "base/Encoding.h"
#include "base/TypeName.h"
#include "data/saving/SaveManager.h"
#include "data/saving/SignedSaveFile.h"
#include "data/time/ValidatedTime.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette::SaveManagerTelemetry {
namespace {

constexpr std::string_view kNewInstallKey = "VeltoNewInstall";

void LogDatedEvent(std::string_view name, const std::string& dateKey) {
    const Parameters parameters{{dateKey, ValidatedTime::UtcTime().ToString("dd/MM/yyyy")}};
    VeltoTelemetry::LogEvent(name, parameters);
}

} // namespace

void SendEvent(std::string_view logType, eEventType eventType, Parameters parameters) {
    parameters["eventType"] = EnumName(eventType);
    VeltoTelemetry::LogDebug(logType, std::move(parameters));
}

void SendException(std::string_view logType, eEventType eventType, const std::exception& failure) {
    SendEvent(logType, eventType, {{"EXCEPTION", TypeName(typeid(failure)) + ": " + failure.what()}});
}

void SendException(std::string_view logType, const InvalidSignatureException& mismatch) {
    SendEvent(
        logType, eEventType::MISMATCHED_HASH,
        {{"expectedSignature", mismatch.ExpectedSignature ? ToBase64(*mismatch.ExpectedSignature) : "null"},
         {"signature", ToBase64(mismatch.Signature)},
         {"signedData", mismatch.SignedData.value_or("null")}});
}

void SendFirstLaunchEvent() {
    if (SaveManager::IsInstanceNull())
        return;
    SaveManager& store = SaveManager::Instance();
    // IsFirstLaunch keeps its start-up value for the whole run, so it is the stored key that stops
    // a second event in the same run.
    if (!store.IsFirstLaunch() || store.ContainsKey(kFirstLaunchEvent))
        return;
    // Recorded first: logging may bring up the analytics, which ask for this event themselves.
    store.Save(kFirstLaunchEvent, false);
    LogDatedEvent(kFirstLaunchEvent, "FIRST_LAUNCH_DATE");
}

void LogNewInstall() {
    SaveManager& store = SaveManager::Instance();
    if (store.ContainsKey(kNewInstallKey))
        return;
    // ContainsKey sees neither an override nor an unregistered key in the signed file, but Load
    // reads both, so false can still come back here.
    if (!store.Load(kNewInstallKey, true))
        return LogDatedEvent("ReInstall", "REINSTALL_DATE");
    store.Save(kNewInstallKey, false);
    store.SyncCloudService();
    LogDatedEvent("NewInstall", "NEW_INSTALL_DATE");
}

} // namespace plumette::SaveManagerTelemetry
