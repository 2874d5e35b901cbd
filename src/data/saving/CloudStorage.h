#pragma once

#include "base/Value.h"
#include "framework/core/Observer.h"

namespace plumette {

/// A key/value store that an operating system syncs between a player's devices. Values are booleans,
/// ints, floats or texts.
class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;

    virtual void Init() = 0;
    virtual bool IsCloudAvailable() const = 0;
    virtual bool Sync() = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;
    virtual void Save(std::string_view key, const Value& value) = 0;
    virtual Value Load(std::string_view key, const Value& defaultValue) const = 0;
    virtual void ClearCloudAccount() = 0;
};

/// This platform's store of that kind. It has none, so nothing is kept. (Saving to the studio's accounts
/// is another matter: see ICloudSaving.)
class CloudStorage final : public ICloudStorageService {
public:
    void Init() override {}
    bool IsCloudAvailable() const override { return false; }
    bool Sync() override { return false; }
    bool ContainsKey(std::string_view) const override { return false; }
    void Save(std::string_view, const Value&) override {}
    Value Load(std::string_view, const Value& defaultValue) const override { return defaultValue; }
    void ClearCloudAccount() override {}
};

/// Asks the save store to push its cloud values at each change of screen, once it is allowed to.
class CloudSyncListener : public Observer {
public:
    void OnNotify(ISubject& subject, const Value& args) override;

    bool AllowPushCloudValues = false;

protected:
    void OnStart() override;
    void OnDestroy() override;
};

/// A marker without behaviour.
class CloudStorageDebugButtons : public Component {};

} // namespace plumette
