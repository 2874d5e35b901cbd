#pragma once

#include "data/config/DynamicConfiguration.h"

namespace plumette {

class ConfigurationFilter;

/// A configuration whose document may override its own root values, on devices that meet some condition:
///
///     "Filters": {"RegionFilter": {"Priority": 1, "Content": [{"Countries": ["FR"], "Overrides": {...}}]}}
///
/// The filter with the highest priority has the last word. The kinds are in ConfigurationFilter.cpp.
class FilterableConfiguration : public DynamicConfiguration {
public:
    FilterableConfiguration();
    ~FilterableConfiguration() override;

    /// Evaluates the current document's filters again, without raising Updated. A value that an earlier
    /// evaluation replaced is not restored.
    virtual void ReloadOverrides();
    /// Adds to the overrides of the evaluation that is running.
    void SetOverrides(const ValueTable& overrides);

protected:
    void Preprocess(JSONFile& document) override;
    /// Writes the overrides over the document's root values, and reads the fields from it.
    virtual void ApplyOverrides(JSONFile& document, const ValueTable& overrides);

private:
    void ProcessFilters(const JSONFile& document);

    ValueTable m_Overrides;
    /// Those of the last evaluation. They are kept because one may be waiting for a device check.
    std::vector<std::unique_ptr<ConfigurationFilter>> m_Filters;
};

/// The base of most modules' configurations. It is where a second source of remote values would be merged
/// in; this game has none.
class SwrveDynamicConfiguration : public FilterableConfiguration {
public:
    /// Applies the current document again.
    void OnSwrveResourcesUpdated() { Reload(m_Configuration.value_or(JSONFile())); }
    /// The version of the remote values to merge; there is none.
    std::string GetResourceVersion() const { return {}; }

    bool UseVersionedResources = true;

protected:
    /// After the filters, lets the remote values be merged in, and marks the document's origin when they
    /// changed it.
    void Preprocess(JSONFile& document) override;
};

/// Lets any part of the game have every filterable configuration evaluate its filters again.
namespace FilterStatusHandler {

void RegisterCallback(Callback<> callback);
void DeregisterCallback(const Callback<>& callback);
void UpdateFilterStatuses();

} // namespace FilterStatusHandler
} // namespace plumette
