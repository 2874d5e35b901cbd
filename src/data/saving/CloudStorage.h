#pragma once

#include "base/Value.h"
#include "framework/core/Observer.h"

#include <memory>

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
class CloudStorageService_Android final : public ICloudStorageService {
public:
    void Init() override {}
    bool IsCloudAvailable() const override { return false; }
    bool Sync() override { return false; }
    bool ContainsKey(std::string_view) const override { return false; }
    void Save(std::string_view, const Value&) override {}
    Value Load(std::string_view, const Value& defaultValue) const override { return defaultValue; }
    void ClearCloudAccount() override {}
};

/// A store that says it is there and in sync, yet keeps nothing either.
class CloudStorageService_Default final : public ICloudStorageService {
public:
    void Init() override {}
    bool IsCloudAvailable() const override { return true; }
    bool Sync() override { return true; }
    bool ContainsKey(std::string_view) const override { return false; }
    void Save(std::string_view, const Value&) override {}
    Value Load(std::string_view, const Value& defaultValue) const override { return defaultValue; }
    void ClearCloudAccount() override {}
};

/// Passes every call to this platform's store.
class CloudStorage final : public ICloudStorageService {
public:
    void Init() override { m_CloudStorage->Init(); }
    bool IsCloudAvailable() const override { return m_CloudStorage->IsCloudAvailable(); }
    bool Sync() override { return m_CloudStorage->Sync(); }
    bool ContainsKey(std::string_view key) const override { return m_CloudStorage->ContainsKey(key); }
    void Save(std::string_view key, const Value& value) override { m_CloudStorage->Save(key, value); }
    Value Load(std::string_view key, const Value& defaultValue) const override {
        return m_CloudStorage->Load(key, defaultValue);
    }
    void ClearCloudAccount() override { m_CloudStorage->ClearCloudAccount(); }

private:
    std::unique_ptr<ICloudStorageService> m_CloudStorage = std::make_unique<CloudStorageService_Android>();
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
