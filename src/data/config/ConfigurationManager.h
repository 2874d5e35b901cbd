#pragma once

#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// The document of the game's own tuning values: an open set of keys, each read with its caller's default.
class ConfigurationManagerConfiguration : public FilterableConfiguration {
public:
    std::string Key() const override { return "Configurations"; }

    /// Empty without a document.
    const ValueTable& Values() const;
    std::string ToJsonString() const { return m_Configuration ? m_Configuration->ToJson() : ""; }
    /// Replaces the values of the current document, if there is one.
    void FromJsonString(std::string_view json);

protected:
    void LoadFromJsonFile(const JSONFile&) override {}
};

/// Reads the game's tuning values, from their document or from a custom copy made for experiments.
class ConfigurationManager : public Tracked {
public:
    static ConfigurationManager& Instance();
    static bool IsInstanceNull();

    /// Loads the document. Until then every getter gives its default.
    void Initialize();

    // A value that does not convert is logged, and gives the default.
    std::string GetStringValue(std::string_view key, std::string_view defaultValue) const;
    int GetIntValue(std::string_view key, int defaultValue) const;
    float GetFloatValue(std::string_view key, float defaultValue) const;
    bool GetBoolValue(std::string_view key, bool defaultValue) const;
    Value GetObjectValue(std::string_view key, Value defaultValue = {}) const;

    ConfigurationManagerConfiguration* CurrentConfiguration() const { return m_CurrentConfiguration.get(); }
    bool IsUsingCustomFile() const {
        return m_CurrentConfiguration && m_CurrentConfiguration != m_Configuration;
    }
    /// Holds until the main document changes.
    void UseCustomConfigFile(bool enabled);
    /// Replaces the values of whichever document is being read.
    void UpdateCustomFile(std::string_view json);
    /// Copies the main document into the custom one.
    void ResetCustomConfigFile();
    std::string ToString() const;

    /// Raised after every change of the main document, not only the first.
    static inline Event<> m_OnConfigManagerInitialized;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void OnConfigurationUpdated();

    std::shared_ptr<ConfigurationManagerConfiguration> m_Configuration;
    std::shared_ptr<ConfigurationManagerConfiguration> m_CustomConfiguration;
    std::shared_ptr<ConfigurationManagerConfiguration> m_CurrentConfiguration;
};

} // namespace plumette
