#pragma once

// The user properties that every run starts with.

#include "telemetry/core/UserProperties.h"

namespace plumette {

namespace DefaultStaticUserProperties {
UserPropertyValues GetKeyValuePairs();
}

namespace DefaultDynamicUserProperties {

OrderedMap<std::string, UserProperties::ValueFunction> GetKeyValuePairs();
/// Worked out once in a run, which also stores this run's date.
std::string GetDaysSinceLastLaunch();
std::string GetLocaleIdentifier();
bool IsAdvertisementHelperEnabled();

} // namespace DefaultDynamicUserProperties

namespace TelemetryLocationInfo {
/// The region of the device's locale, or "Unknown".
std::string GetNativeCountryCode();
} // namespace TelemetryLocationInfo

} // namespace plumette
