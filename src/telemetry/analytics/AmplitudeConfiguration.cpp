/*
 * Copies the "Amplitude" document into the fields that decide how the analytics client starts and
 * which events it gets. An empty document leaves the fields as they were.
 */
#include "telemetry/analytics/AmplitudeConfiguration.h"

#include "platform/PlatformSettings.h"
#include "telemetry/core/VeltoTelemetryWrapperConfiguration.h"

namespace plumette {

void AmplitudeConfiguration::LoadFromJsonFile(const JSONFile& document) {
    if (document.Values().empty())
        return;
    Enabled = document.GetBoolValue("Enabled");
    // A missing key empties the text, even if an earlier document had set it.
    ApiKey = document.GetStringValue("ApiKey").value_or("");
    InternalDevApiKey = document.GetStringValue("InternalDevApiKey").value_or("");
    DebugLogging = document.GetBoolValue("DebugLogging");
    TrackSessionEvents = document.GetBoolValue("TrackSession");
    TelemetryEnabled = document.GetBoolValue("TelemetryEnabled");
    UseID = document.GetBoolValue("UseID", true);
    TelemetryWhitelist = GetTextList(document, "TelemetryWhitelist");
    TelemetryBlacklist = GetTextList(document, "TelemetryBlacklist");
    for (const auto& [option, value] : document.GetObjectValue("TrackingOptions").GetOr(ValueTable())) {
        // The test is whether the value reads as a boolean, not whether it is true: "disableCity"
        // set to false replaces the default true.
        if (const auto isOn = value.ToBool(); isOn && !option.empty())
            TrackingOptions[option] = *isOn;
    }
    // The platform's own address serves when the document names none.
    ServerUrlOverride =
        document.GetStringValue("ServerUrlOverride", PlatformSettings::Text("analytics.url")).value_or("");
}

} // namespace plumette
