#pragma once

// An event that holds each of its handlers once.

#include "base/Event.h"

namespace plumette {

/// An event to which adding a handler first removes an equal one, so that a handler subscribed twice is
/// called once, in the place of its last subscription.
template <class... Args>
class DistinctEvent : public Event<Args...> {
public:
    using Subscriber = typename Event<Args...>::Subscriber;

    void Add(Subscriber subscriber) { this->AddOnce(std::move(subscriber)); }
    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        this->AddOnce(Subscriber(owner, std::move(function)));
    }
};

} // namespace plumette
