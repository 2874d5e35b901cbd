#pragma once

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/SettingsAsset.h"

namespace plumette {

/// Loads the catalogue's synchronous keys, such as voice lines, inside the call. It holds one use of each
/// key, however often it is asked. Every failure throws.
class SyncAddressableLoader {
public:
    /// Runs after the first scene has loaded.
    static void Init();
    static bool Ready() { return m_Initialized; }

    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& key) {
        if (auto held = Held(key).As<T>())
            return held;
        return Store(AssetCatalogue::Load(key, AssetTypeOf<T>()), "LoadAsset",
                     "failed to load in a sync way!")
            .Result.template As<T>();
    }

    static Ref<SceneObject> Instantiate(const std::string& key, SceneObject* parent = nullptr,
                                        bool instantiateInWorldSpace = false);
    /// For everyone who loaded the key.
    static void Release(const std::string& key);

private:
    static AnyAsset Held(const std::string& key);
    static KeyedRequest& Store(const std::shared_ptr<KeyedRequest>& request, std::string_view operation,
                               std::string_view whenPending);

    static inline bool m_Initialized = false;
};

/// Labels by which a content build picks catalogue entries.
class AddressableSettingsAsset : public SettingsAsset {
public:
    static void Describe(Fields<AddressableSettingsAsset>& fields) {
        fields.Add("m_Labels", &AddressableSettingsAsset::m_Labels);
    }

    const std::vector<std::string>& Labels() const { return m_Labels; }

private:
    std::vector<std::string> m_Labels;
};

} // namespace plumette
