#pragma once

#include "framework/core/Singleton.h"

namespace plumette {

/// The settings of one framework module.
class ModuleSettings : public SettingsAsset {
public:
    static void Describe(Fields<ModuleSettings>& fields) {
        fields.Add("m_IsEnabled", &ModuleSettings::m_IsEnabled);
    }

    bool IsEnabled() const { return m_IsEnabled; }

private:
    bool m_IsEnabled = true;
};

/// Base of the settings that hold PlatformSpecific values.
class PlatformSpecificModuleSettings : public ModuleSettings {};

/// One value for each store that the game is built for. This build is Google Play's.
/// In data: a map of `m_Amazon`, `m_Apple`, `m_GooglePlay` and `m_Standalone`, or one value for all.
template <class T>
struct PlatformSpecific {
    PlatformSpecific(const T& all = {}) : Amazon(all), Apple(all), GooglePlay(all), Standalone(all) {}

    const T& GetValue() const { return GooglePlay; }
    void SetValue(T value) { GooglePlay = std::move(value); }

    T Amazon, Apple, GooglePlay, Standalone;
};

using PlatformSpecificString = PlatformSpecific<std::string>;

template <class T>
struct Codec<PlatformSpecific<T>> : PlainCodec<PlatformSpecific<T>> {
    static void Read(PlatformSpecific<T>& value, const DataNode& node, const ReadContext& context) {
        if (!node.IsMap()) {
            value = ReadAs<T>(node, context);
            return;
        }
        node.AllowKeys({"m_Amazon", "m_Apple", "m_GooglePlay", "m_Standalone"});
        const auto read = [&](std::string_view key, T& store) {
            if (const DataNode* given = node.Find(key))
                Codec<T>::Read(store, *given, context);
        };
        read("m_Amazon", value.Amazon);
        read("m_Apple", value.Apple);
        read("m_GooglePlay", value.GooglePlay);
        read("m_Standalone", value.Standalone);
    }
};

/// The settings of every module, in one asset.
class FrameworkSettings : public ScriptableSingleton<FrameworkSettings> {
public:
    static constexpr std::string_view kResourcePath = "Initialization/FrameworkSettings";
    static void Describe(Fields<FrameworkSettings>& fields) {
        fields.Add("m_Settings", &FrameworkSettings::m_Settings);
    }

    const std::vector<std::shared_ptr<ModuleSettings>>& Settings() const { return m_Settings; }

    /// The first that is a T; null when there is none.
    template <class T>
    std::shared_ptr<T> Get() const {
        for (const auto& settings : m_Settings) {
            if (auto match = std::dynamic_pointer_cast<T>(settings))
                return match;
        }
        return nullptr;
    }

    /// The listed settings of type T, or else a new T with its defaults.
    template <class T>
    static std::shared_ptr<T> GetOrDefault() {
        const auto all = Instance();
        const auto listed = all ? all->Get<T>() : nullptr;
        return listed ? listed : SettingsAsset::Create<T>();
    }

private:
    std::vector<std::shared_ptr<ModuleSettings>> m_Settings;
};

} // namespace plumette
