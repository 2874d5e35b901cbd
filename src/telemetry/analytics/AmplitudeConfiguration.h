#pragma once

#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// The document "Amplitude": whether the analytics client starts, and what it gets to see.
class AmplitudeConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "Amplitude"; }

    /// The client starts.
    bool Enabled = false;
    /// It also gets events.
    bool TelemetryEnabled = false;
    std::string ApiKey;
    std::string InternalDevApiKey;
    bool DebugLogging = false;
    bool TrackSessionEvents = false;
    bool UseID = false;
    /// An empty one lets every event through.
    std::vector<std::string> TelemetryWhitelist;
    std::vector<std::string> TelemetryBlacklist;
    /// What one document sets stays until another sets it again.
    OrderedMap<std::string, bool> TrackingOptions{
        {"disableRegion", true},    {"disableCity", true}, {"disableLatLng", true}, {"disableIDFA", true},
        {"disableIPAddress", true}, {"disableDMA", true},  {"disableADID", true},   {"disableCarrier", true}};
    std::string ServerUrlOverride;

protected:
    void LoadFromJsonFile(const JSONFile& document) override;
};

} // namespace plumette
