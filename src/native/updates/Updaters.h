#pragma once

// The app stores, as far as updates go.

#include "base/Version.h"

namespace plumette {

namespace VersionUtility {

/// "21" is 21.0. Anything unreadable is logged, and is 0.0.
Version TryParseVersion(std::string_view text);

} // namespace VersionUtility

class IUpdater {
public:
    virtual ~IUpdater() = default;

    virtual Version GetOperatingSystemVersion() const = 0;
    /// Opens the app's store page.
    virtual void RequestUpdate() = 0;
};

/// The system's version is its API level.
class AndroidUpdater : public IUpdater {
public:
    Version GetOperatingSystemVersion() const override;
    void RequestUpdate() override;
    virtual std::string GetStoreUrl() const = 0;
};

class GoogleUpdater : public AndroidUpdater {
public:
    std::string GetStoreUrl() const override;
};

class AmazonUpdater : public AndroidUpdater {
public:
    std::string GetStoreUrl() const override;
};

/// That store itself keeps updates from systems that are too old, so every system qualifies.
class AppleUpdater : public IUpdater {
public:
    Version GetOperatingSystemVersion() const override;
    void RequestUpdate() override;
};

} // namespace plumette
