#pragma once

#include "parents/gate/AgeGate.h"

namespace plumette {

/// Collects what is known about a gate as its callers and challenges learn it, and logs events from that.
/// The collection lasts from gate to gate until it is cleared.
namespace AgeGateTelemetry {

void AddProperty(std::string_view key, std::string_view value);
void ClearAgeGateTelemetry();

void OpenExitGate();
void CloseExitGate();
/// For each judged answer.
void AttemptAgeGate();
void OpenGate();
void CloseGate();

} // namespace AgeGateTelemetry

/// The older events about a gate's result.
namespace gates::TelemetryEvents {

/// The first result of an age question on this installation also logs the mixed-gate events.
void LogResult(std::string_view contextName, std::string_view location, AgeGate::eChallengeType challengeType,
               AgeGate::eResult result, int failedAttempts, std::string_view telemetryLocation);
void LogResultEvent(std::string_view contextName, std::string_view location,
                    AgeGate::eChallengeType challengeType, std::string_view result, int failedAttempts,
                    std::string_view telemetryLocation);
void LogMixedGateEvents();

/// "LOCATION.AgeGate.KIND.What", without its first part for an empty location.
std::string FormatEventName(std::string_view location, AgeGate::eChallengeType challengeType,
                            std::string_view what);

} // namespace gates::TelemetryEvents

} // namespace plumette
