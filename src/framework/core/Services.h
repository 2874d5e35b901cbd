#pragma once

#include "base/Ref.h"

#include <typeindex>
#include <unordered_map>

namespace plumette {

/// A table from a type to the one service registered under exactly that type. It shares in owning them.
class ServiceLocator {
public:
    /// Null when there is none.
    template <class T>
    std::shared_ptr<T> Get() const {
        const auto found = m_Services.find(typeid(T));
        return found == m_Services.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

    /// Null removes the entry.
    template <class T>
    void Set(std::shared_ptr<std::type_identity_t<T>> service) {
        m_Services[typeid(T)] = std::move(service);
    }

    /// For a service that something else owns, such as a component; it must remove its entry before it goes.
    template <class T>
    void SetUnowned(std::type_identity_t<T>* service) {
        Set<T>(std::shared_ptr<T>(std::shared_ptr<void>(), service));
    }

    void Clear() { m_Services.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_Services;
};

/// A locator that lasts for the whole run, one for each `Owner`.
template <class Owner>
class GlobalServices {
public:
    template <class T>
    static std::shared_ptr<T> Get() {
        return Locator().template Get<T>();
    }

    /// For a service that start-up always registers. Throws when it is missing.
    template <class T>
    static T& Require() {
        const auto service = Get<T>();
        if (!service)
            ThrowEmptyRef(typeid(T*));
        return *service;
    }

    template <class T>
    static void Set(std::shared_ptr<std::type_identity_t<T>> service) {
        Locator().template Set<T>(std::move(service));
    }

    static ServiceLocator& Locator() {
        static auto* locator = new ServiceLocator;
        return *locator;
    }
};

/// The framework's services.
class CoreServices : public GlobalServices<CoreServices> {};
/// The game's services.
class PlumetteServices : public GlobalServices<PlumetteServices> {};

} // namespace plumette
