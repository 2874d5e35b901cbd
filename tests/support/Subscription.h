#pragma once

#include "base/Event.h"

#include <utility>

namespace plumette {

/// A subscriber to an event that outlives a test, such as a static one, removed again when this goes out of
/// scope: a later test's raising would otherwise call into locals or a fixture that are gone.
///
///     const Subscription failed(Provider::DownloadFailed, [&](auto& request) { errors.push_back(...); });
template <class... Args>
class [[nodiscard]] Subscription {
public:
    template <class F>
    Subscription(Event<Args...>& event, F subscriber) : m_Event(event), m_Subscriber(std::move(subscriber)) {
        m_Event.Add(m_Subscriber);
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { m_Event.Remove(m_Subscriber); }

private:
    Event<Args...>& m_Event;
    // A copy of a subscriber that has no owner is equal to it alone, so removing it removes this one.
    Callback<Args...> m_Subscriber;
};

template <class... Args, class F>
Subscription(Event<Args...>&, F) -> Subscription<Args...>;

} // namespace plumette
