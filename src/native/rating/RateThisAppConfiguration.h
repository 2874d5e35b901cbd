#pragma once

#include "data/config/ConfigurationRecords.h"
#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// When to ask for a store rating. Without a document the game never asks.
class RateThisAppConfiguration : public FilterableConfiguration {
public:
    RateThisAppConfiguration();

    std::string Key() const override { return "RateThisApp"; }
    /// The store's product page, without a query. Never empty.
    std::string Url() const;

    bool UseAgeGate = false;
    bool ShowToPaid = false;
    int MinLoopsSession = 0;
    int MinLoopsLifetime = 0;
    int MaxPerSession = 0;

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    PlatformSpecificUrl m_PlatformUrl;
};

} // namespace plumette
