#pragma once

#include "engine/scene/Component.h"
#include "platform/network/Network.h"

namespace plumette {

/// Whether the internet can be reached, as last reported by the reachability plugin. It starts offline.
class VeltoInternetReachability : public Component {
public:
    using OnReacheabiltyChanged = Callback<bool>;

    static void Describe(Fields<VeltoInternetReachability>& fields);
    static VeltoInternetReachability& Instance();
    static bool IsInstanceNull();

    bool IsInternetReachable() const { return m_IsInternetReachable; }
    NetworkReachability GetNetworkReachability() const { return Network::Reachability(); }

    /// Registering twice leaves one entry, at the end.
    void RegisterCallback(OnReacheabiltyChanged callback) { m_Changed.AddOnce(std::move(callback)); }
    void UnRegisterCallback(const OnReacheabiltyChanged& callback) { m_Changed.Remove(callback); }

    /// The plugin's message. Only the exact text "true" means reachable.
    void InternetIsReachableCallback(std::string_view isReachable);

protected:
    void OnCreate() override;

private:
    bool m_IsInternetReachable = false;
    Event<bool> m_Changed;
};

} // namespace plumette
