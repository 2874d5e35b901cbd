#pragma once

#include "base/DateTime.h"
#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// How far the clock may stray from the last server time and still be trusted, and how often it checks.
class ValidatedTimeConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "ValidatedTime"; }

    TimeSpan ErrorMargin() const { return m_ErrorMargin; }
    /// In seconds; 0 means every frame.
    int RefreshInterval() const { return m_RefreshInterval; }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    static constexpr TimeSpan kDefaultErrorMargin = TimeSpan::FromHours(6);
    static constexpr int kDefaultRefreshInterval = 300;

    TimeSpan m_ErrorMargin = kDefaultErrorMargin;
    int m_RefreshInterval = kDefaultRefreshInterval;
};

} // namespace plumette
