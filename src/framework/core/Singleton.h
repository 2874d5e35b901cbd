#pragma once

// The three kinds of singleton: a component, a plain object and a settings asset.

#include "engine/assets/SettingsAsset.h"
#include "framework/core/Observer.h"

namespace plumette {

/// The part of SingletonComponent that does not depend on the type.
class SingletonComponentBase : public SubjectObserver {
public:
    /// Called on destruction. Overrides call their base.
    virtual void Clear() = 0;

protected:
    /// Called on creation. Overrides call their base first.
    virtual void Initialize() = 0;

    void OnCreate() override { Initialize(); }
    void OnDestroy() override;

    /// Finds or makes the object named after the type, and keeps it across scene loads.
    static Component& FindOrCreate(const TypeInfo& type);
};

/// The one component of type T, made on first use. A newer one takes over from an older.
template <class T>
class SingletonComponent : public SingletonComponentBase {
public:
    static T& Instance() {
        PrewarmInstance();
        return *m_Instance;
    }
    static bool IsInstanceNull() { return !m_Instance; }
    static void PrewarmInstance() {
        if (IsInstanceNull())
            m_Instance = static_cast<T*>(&FindOrCreate(TypeOf<T>()));
    }

    void Clear() override {
        if (m_Instance == static_cast<T*>(this))
            m_Instance = nullptr;
    }

protected:
    void Initialize() override { m_Instance = static_cast<T*>(this); }

private:
    static inline Ref<T> m_Instance;
};

/// The one plain object of type T, made on first use and then given one Initialize call.
/// It is never destroyed at exit, when what it depends on may be gone.
template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() {
        PrewarmInstance();
        return *m_Instance;
    }
    static bool IsInstanceNull() { return !m_Instance; }
    static void PrewarmInstance() {
        if (!IsInstanceNull())
            return;
        m_Instance = new T;
        static_cast<Singleton*>(m_Instance)->Initialize();
    }

    /// Destroys the instance, so an override calls it last. The next use makes a new one.
    virtual void Clear() { delete std::exchange(m_Instance, nullptr); }

protected:
    virtual void Initialize() {}

private:
    static inline T* m_Instance = nullptr;
};

/// The one settings asset of type T, loaded from the path that T declares as `kResourcePath`.
template <class T>
class ScriptableSingleton : public SettingsAsset {
public:
    /// Null when the asset is missing.
    static std::shared_ptr<T> Instance() {
        auto asset = m_Instance.lock();
        if (!asset)
            m_Instance = asset = Resources::Load<T>(T::kResourcePath);
        return asset;
    }
    static bool IsInstanceNull() { return m_Instance.expired(); }

private:
    static inline std::weak_ptr<T> m_Instance;
};

} // namespace plumette
