#pragma once

// Events that hold each of their handlers once.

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

/// An event to which a handler that is already there is not added again: it keeps the place of its first
/// subscription.
template <class... Args>
class FirstComeEvent : public Event<Args...> {
public:
    using Subscriber = typename Event<Args...>::Subscriber;

    void Add(Subscriber subscriber) {
        if (!this->Contains(subscriber))
            Event<Args...>::Add(std::move(subscriber));
    }
    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        Add(Subscriber(owner, std::move(function)));
    }
    void AddOnce(Subscriber subscriber) { Add(std::move(subscriber)); }
    template <class Owner, class F>
    void AddOnce(const Owner& owner, F method) {
        Add(Subscriber(owner, method));
    }
};

} // namespace plumette
