#pragma once

#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// What the server may change about the button effects with one configuration id.
class ButtonEffectsSettings {
public:
    /// Throws InvalidCast for a member of the wrong kind.
    explicit ButtonEffectsSettings(const ValueTable* entry = nullptr);

    /// Empty when the effect keeps its own.
    const std::string& FlowAction() const { return m_FlowAction; }
    /// Leaves the caller's value alone unless the entry gives one.
    void UseAgeGate(bool& useAgeGate) const { useAgeGate = m_UseAgeGate.value_or(useAgeGate); }

private:
    std::string m_FlowAction;
    std::optional<bool> m_UseAgeGate;
};

/// The document "VeltoUI": `{"ButtonEffects": {ID: {"FlowAction": "...", "UseAgeGate": false}}}`.
class VeltoUIConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "VeltoUI"; }

    /// Null when the document has no entry for this id.
    const ButtonEffectsSettings* FindButtonEffectsSettings(std::string_view configId) const {
        return m_ButtonEffectsSettings.Find(configId);
    }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    OrderedMap<std::string, ButtonEffectsSettings> m_ButtonEffectsSettings;
};

/// Loads the UI framework's configuration at launch, and passes its updates on.
namespace VUIInitializer {

void OnApplicationLaunch();
/// Null before launch.
VeltoUIConfiguration* Configuration();
Event<const VeltoUIConfiguration&>& ConfigurationUpdated();

} // namespace VUIInitializer
} // namespace plumette
