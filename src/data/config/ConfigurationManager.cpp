/*
 * Serves tuning values by key from one of two documents, the main one and a custom one. Initialize
 * creates both and loads the main one; the typed getters all go through Get, which reads whichever
 * document m_CurrentConfiguration points to. Every change of the main document points reading back
 * at it and resets the custom one, before listeners are told.
 */
#include "data/config/ConfigurationManager.h"

#include "framework/core/Veltolog.h"
#include "framework/extensions/Lookups.h"
#include "platform/PerRun.h"

namespace plumette {
namespace {

std::unique_ptr<ConfigurationManager>& InstanceSlot() {
    return PerRun<std::unique_ptr<ConfigurationManager>>();
}

} // namespace

const ValueTable& ConfigurationManagerConfiguration::Values() const {
    // Lets a reference be returned when there is no document; being static, it outlives every
    // caller.
    static const ValueTable kNoValues;
    return m_Configuration ? m_Configuration->Values() : kNoValues;
}

// Parses straight into the current document without going through Reload, so no filters run and
// Updated is not raised.
void ConfigurationManagerConfiguration::FromJsonString(std::string_view json) {
    if (m_Configuration)
        m_Configuration->ParseFromString(json);
}

ConfigurationManager& ConfigurationManager::Instance() {
    if (IsInstanceNull())
        InstanceSlot() = std::make_unique<ConfigurationManager>();
    return *InstanceSlot();
}

// Only looks, whereas Instance would create the manager.
bool ConfigurationManager::IsInstanceNull() {
    return !InstanceSlot();
}

void ConfigurationManager::Initialize() {
    // A repeated call makes and loads nothing new; it only returns to the main document and resets
    // the custom one.
    if (!m_Configuration) {
        m_CustomConfiguration = DynamicConfiguration::Create<ConfigurationManagerConfiguration>();
        m_Configuration = DynamicConfiguration::Create<ConfigurationManagerConfiguration>();
        // Subscribed before Load, which can apply the local copy and raise Updated before it
        // returns.
        m_Configuration->Updated.Add(this, &ConfigurationManager::OnConfigurationUpdated);
        m_Configuration->Load();
    }
    // Needed although OnConfigurationUpdated does the same: if Load applied no document, nothing
    // was raised and no configuration would be selected.
    UseCustomConfigFile(false);
    ResetCustomConfigFile();
}

void ConfigurationManager::OnConfigurationUpdated() {
    UseCustomConfigFile(false);
    ResetCustomConfigFile();
    // Raised last, so that listeners already read the new values.
    m_OnConfigManagerInitialized();
}

template <class T>
T ConfigurationManager::Get(std::string_view key, T defaultValue) const {
    try {
        return m_CurrentConfiguration ? GetValue(m_CurrentConfiguration->Values(), key, defaultValue)
                                      : defaultValue;
    } catch (const InvalidCast& failure) {
        Veltolog::LogWarningFormat("ConfigurationManager", "Ignored the value of \"{0}\": {1}", key,
                                   failure.what());
        return defaultValue;
    }
}

std::string ConfigurationManager::GetStringValue(std::string_view key, std::string_view defaultValue) const {
    // Get takes its result type from the default, so the view has to become a string first.
    return Get(key, std::string(defaultValue));
}

int ConfigurationManager::GetIntValue(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float ConfigurationManager::GetFloatValue(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

bool ConfigurationManager::GetBoolValue(std::string_view key, bool defaultValue) const {
    return Get(key, defaultValue);
}

Value ConfigurationManager::GetObjectValue(std::string_view key, Value defaultValue) const {
    return Get(key, std::move(defaultValue));
}

void ConfigurationManager::UseCustomConfigFile(bool enabled) {
    // Only the pointer moves, so later edits to the selected document show up in the getters at
    // once.
    m_CurrentConfiguration = enabled ? m_CustomConfiguration : m_Configuration;
}

// Select the custom document first if the main one is to stay as it is.
void ConfigurationManager::UpdateCustomFile(std::string_view json) {
    if (m_CurrentConfiguration)
        m_CurrentConfiguration->FromJsonString(json);
}

void ConfigurationManager::ResetCustomConfigFile() {
    // Checking the main document covers both, since Initialize creates the custom one before it.
    // The copy has no effect while the custom configuration holds no document of its own.
    if (m_Configuration)
        m_CustomConfiguration->FromJsonString(m_Configuration->ToJsonString());
}

std::string ConfigurationManager::ToString() const {
    return m_CurrentConfiguration ? m_CurrentConfiguration->ToJsonString() : "";
}

} // namespace plumette
