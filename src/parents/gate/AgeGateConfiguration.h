#pragma once

#include "data/config/FilterableConfiguration.h"
#include "parents/gate/AgeGate.h"

namespace plumette {

/// The document "AgeGate": which challenge the gate asks where, and the limits of the age questions.
class AgeGateConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr int kDefaultMaximumAge = 114;

    std::string Key() const override { return "AgeGate"; }

    /// The kind for an upper-case location; the default kind when it has none of its own.
    AgeGate::eChallengeType GetLocationOverride(std::string_view location) const;

    int MaximumAge = kDefaultMaximumAge;
    int MinimumAge = 0;
    bool ShowCloseButton = true;
    bool ShowESRBLogoInExitGate = true;
    /// In seconds.
    float AgeEnteredDelay = 0;
    bool FullScreenCloseButtonEnabled = true;
    AgeGate::eChallengeType AgeGateChallengeType = AgeGate::eChallengeType::DEFAULT;
    std::vector<std::string> ExitGateImages = DefaultExitGateImages();

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    static std::vector<std::string> DefaultExitGateImages();
    void LoadOverrides(const ValueList& overrides);

    OrderedMap<std::string, AgeGate::eChallengeType> m_OverridenChallengeLocations;
};

/// Holds the gate's configuration for the whole run. Updates change it in place.
namespace AgeGateInitializer {
void OnApplicationLaunch();
/// Has its initial values until launch.
AgeGateConfiguration& Configuration();
Event<const AgeGateConfiguration&>& ConfigurationUpdated();
} // namespace AgeGateInitializer

} // namespace plumette
