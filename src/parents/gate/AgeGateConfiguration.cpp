/*
 * Reads the gate's settings from a document into plain fields, and its overrides into a table from
 * location to challenge kind. One object serves the whole run: launch loads it, then relays its
 * updates to the listeners of ConfigurationUpdated.
 */
#include "parents/gate/AgeGateConfiguration.h"

#include "base/Log.h"
#include "base/Text.h"
#include "framework/extensions/Lookups.h"

namespace plumette {

// The match is exact and the stored keys are upper case, so "menu" misses an entry kept as "MENU"
// and gets the default kind.
AgeGate::eChallengeType AgeGateConfiguration::GetLocationOverride(std::string_view location) const {
    const auto* type = m_OverridenChallengeLocations.Find(location);
    return type ? *type : AgeGateChallengeType;
}

// A single value that the document lacks returns to its default instead of keeping what an earlier
// document set.
void AgeGateConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    MaximumAge = GetValue(values, "MaximumAge", kDefaultMaximumAge);
    MinimumAge = GetValue(values, "MinimumAge", 0);
    ShowCloseButton = GetValue(values, "ShowCloseButton", true);
    AgeEnteredDelay = GetValue(values, "AgeEnteredDelay", 0.0f);
    FullScreenCloseButtonEnabled = GetValue(values, "FullScreenCloseButtonEnabled", true);
    // The kind is turned back into a name so that GetChallengeType can filter it: AGE becomes
    // DEFAULT.
    AgeGateChallengeType = AgeGate::GetChallengeType(
        EnumName(GetValueOrDefault<AgeGate::eChallengeType>(values, "DefaultAgeGateChallengeType")));
    ShowESRBLogoInExitGate = GetValue(values, "ShowESRBLogoInExitGate", true);
    ExitGateImages = GetArray(values, "ExitGateImages", DefaultExitGateImages());
    if (const auto* overrides = GetOrNull<ValueList>(values, "AgeGateOverrides"))
        LoadOverrides(*overrides);
}

std::vector<std::string> AgeGateConfiguration::DefaultExitGateImages() {
    return {"APPLE", "CLOUD", "FLOWER", "HEART", "HOUSE", "LEAF", "AIRPLANE", "STAR", "SUN"};
}

void AgeGateConfiguration::LoadOverrides(const ValueList& overrides) {
    // The new list replaces the old one whole, so an override that is no longer listed ends.
    m_OverridenChallengeLocations.clear();
    // A bad entry is skipped without losing the rest. For a repeated location the last entry wins,
    // and an unknown kind is stored as DEFAULT.
    for (const Value& entry : overrides) {
        if (!entry.Is<ValueTable>())
            continue;
        const Value& location = entry.Member("Location");
        const Value& type = entry.Member("OverrideChallengeType");
        if (location.IsNull())
            Log::Warning("Attempting to override Age Gate without a location");
        else if (type.IsNull())
            Log::Warning("Attempting to override Age Gate without an overriden Challenge Type");
        else
            m_OverridenChallengeLocations[ToUpper(location.ToString())] =
                AgeGate::GetChallengeType(type.ToString());
    }
}

void AgeGateInitializer::OnApplicationLaunch() {
    Configuration().Load();
    // Subscribed after Load, so an update raised during that call is not relayed.
    Configuration().Updated.Add([] { ConfigurationUpdated().Raise(Configuration()); });
}

AgeGateConfiguration& AgeGateInitializer::Configuration() {
    // Never destroyed: at exit, what it depends on may be gone.
    static auto* configuration = new AgeGateConfiguration;
    return *configuration;
}

// Created on first use, so listeners may subscribe before launch.
Event<const AgeGateConfiguration&>& AgeGateInitializer::ConfigurationUpdated() {
    static Event<const AgeGateConfiguration&> event;
    return event;
}

} // namespace plumette
