#pragma once

#include "base/Event.h"
#include "base/Value.h"

namespace plumette {

/// Opens an app's page in a store, tagged with the campaign values of `parameters`: "utm_campaign",
/// "utm_medium" and "utm_source".
class IAppDistributor {
public:
    virtual ~IAppDistributor() = default;

    /// `appIdentifier` is the app's store key. A missing campaign value throws std::invalid_argument.
    virtual void OpenProductPage(const std::string& appIdentifier, const ValueTable& parameters) = 0;
    virtual void OpenPreloadedProductPage(const std::string& appIdentifier, const ValueTable& parameters) = 0;
    virtual void PreloadProductPage(const std::string& appIdentifier, const ValueTable& parameters) = 0;
    virtual bool StoreViewActive() const = 0;
    virtual Event<bool>& StoreViewOpened() = 0;
};

class AppDistributor : public IAppDistributor {
public:
    bool StoreViewActive() const override { return false; }
    /// One for every opener. No opener of this platform raises it.
    Event<bool>& StoreViewOpened() override { return m_StoreViewOpened; }
    void OpenPreloadedProductPage(const std::string& appIdentifier, const ValueTable& parameters) override {
        OpenProductPage(appIdentifier, parameters);
    }
    void PreloadProductPage(const std::string&, const ValueTable&) override {}

    static void OpenUrl(std::string_view url);

private:
    static inline Event<bool> m_StoreViewOpened;
};

// The openers. Their names are those of the rating prompt's store platforms too, hence a namespace of their
// own.
namespace Distribution {

/// The opener of this platform.
class GooglePlay : public AppDistributor {
public:
    /// The details page, with each value percent-encoded.
    static std::string BuildLink(const std::string& appIdentifier, const ValueTable& parameters);

    void OpenProductPage(const std::string& appIdentifier, const ValueTable& parameters) override;
};

/// Never chosen here: its store has no plugin in this build.
class AmazonAppStore : public AppDistributor {
public:
    void OpenProductPage(const std::string& appIdentifier, const ValueTable& parameters) override;
};

} // namespace Distribution
} // namespace plumette
