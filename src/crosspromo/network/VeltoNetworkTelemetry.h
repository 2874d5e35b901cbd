#pragma once

#include "base/DateTime.h"
#include "telemetry/core/TelemetryEvent.h"

namespace plumette {

/// The network's install, launch and source events, and the "DEVICE_" user properties.
namespace VeltoNetworkTelemetry {

/// "FirstInstall" or "Reinstall", on the first launch of an install only. Changes the record without
/// saving it.
void LogInstall();
/// "Launch", after the device properties.
void Launch();
/// "IdentifySource", once per device store.
void LogIdentifySource();
/// Reports a search-ad attribution token, until the network has answered 200 once.
void PostAttributionTokenEvent(const std::string& token);

/// The date of the first launch, stored the first time it is asked for.
std::string InitialLaunchDate();
void SetConnectionStatus(TelemetryParameters& parameters);
void SetHardwareInfoProperties();
std::string GetAudioOutputEntry();
bool IsInternalDevice();
bool GetIsLandscape();

/// "UTC-05:00:00", "UTC05:30:00": a positive offset has no sign.
std::string TimeZoneText(TimeSpan offset);
/// Free over total megabytes as "NN%", or "Unknown" when the total is not known.
std::string RemainingStorageText(std::int64_t freeBytes, std::int64_t totalBytes);

} // namespace VeltoNetworkTelemetry

/// "ResumeLaunch" after a long enough stay in the background.
namespace ResumeLaunch {

inline const std::string DEFAULT_VIEW = "GameLoop";

void Init();
void HandlePauseChange(bool paused);
/// Seconds since 1970 by the trusted clock.
double GetCurrentDate();
void LogTelemetry(double durationInBackground);

} // namespace ResumeLaunch

} // namespace plumette
