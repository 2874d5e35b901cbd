#pragma once

// The app stores, as far as ratings go.

#include "base/OrderedMap.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <set>

namespace plumette {

class RateThisAppConfiguration;

/// A store that has a page for the app, and a way to ask for a rating.
class AppDistributionPlatform {
public:
    using Query = OrderedMap<std::string, std::string>;

    /// The store that this build is for, with the address that the configuration holds now.
    static std::unique_ptr<AppDistributionPlatform>
    Create(const std::shared_ptr<RateThisAppConfiguration>& config);
    /// "?a=1&b=2", or nothing at all. It escapes nothing.
    static std::string ToQueryString(const Query& parameters);
    /// The studio's own dialog, for a store that has none.
    static void ShowPrompt();

    explicit AppDistributionPlatform(std::string baseProductPageUri)
        : m_BaseProductPageUri(std::move(baseProductPageUri)) {}
    virtual ~AppDistributionPlatform() = default;

    const std::string& BaseProductPageUri() const { return m_BaseProductPageUri; }
    /// Throws for an empty identifier.
    virtual void OpenProductPage(const std::string& appIdentifier, Query parameters = {}) = 0;
    virtual void TriggerRating() = 0;

protected:
    void OpenWithIdentifier(std::string_view key, const std::string& appIdentifier, Query parameters) const;

private:
    static inline std::weak_ptr<RateThisAppConfiguration> m_Config;
    std::string m_BaseProductPageUri;
};

class GooglePlay : public AppDistributionPlatform {
public:
    using AppDistributionPlatform::AppDistributionPlatform;

    void OpenProductPage(const std::string& appIdentifier, Query parameters = {}) override {
        OpenWithIdentifier("id", appIdentifier, std::move(parameters));
    }
    void TriggerRating() override;
};

class AmazonAppStore : public AppDistributionPlatform {
public:
    using AppDistributionPlatform::AppDistributionPlatform;

    void OpenProductPage(const std::string& appIdentifier, Query parameters = {}) override {
        OpenWithIdentifier("p", appIdentifier, std::move(parameters));
    }
    void TriggerRating() override { ShowPrompt(); }
};

/// Its pages go by a number, which has to be looked up first.
class AppleAppStore : public AppDistributionPlatform {
public:
    using AppDistributionPlatform::AppDistributionPlatform;

    void OpenProductPage(const std::string& appIdentifier, Query parameters = {}) override;
    void TriggerRating() override;

private:
    static Routine LookUpAndOpen(std::string baseUri, std::string appIdentifier, Query parameters);

    static inline std::set<std::string> m_Opening;
};

} // namespace plumette
