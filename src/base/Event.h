#pragma once

// Callbacks that end with their owner, and events made of them.

#include "base/Ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace plumette {

/// Something to call later. Calling one that is empty, or whose owner is gone, does nothing.
///
///     Callback<int> a{this, &Shelf::OnPicked};           // equal to any other of this owner and method
///     Callback<int> b{this, [this](int i) { Pick(i); }}; // equal only to its copies
///     Callback<int> c = [total](int i) { ... };          // no owner: capture values only
///
/// A method or function that takes no arguments fits any callback.
template <class... Args>
class Callback {
    template <class F, class... Bound>
    static constexpr bool kFits =
        std::is_invocable_v<F&, Bound..., Args...> || std::is_invocable_v<F&, Bound...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && kFits<F>) Callback(F function) {
        Bind(nullptr, std::move(function));
    }

    template <class Owner, class F>
    requires(kFits<F> || kFits<F, Owner*>) Callback(Owner* owner, F function) {
        if (!owner)
            return;
        if constexpr (std::is_member_function_pointer_v<F>)
            Bind(AsTracked(*owner).GetLifetime(), function, owner);
        else
            Bind(AsTracked(*owner).GetLifetime(), std::move(function));
    }

    template <class Owner, class F>
    Callback(const Ref<Owner>& owner, F function) : Callback(owner.Get(), std::move(function)) {}

    explicit operator bool() const { return m_Target && (!m_Target->owner || *m_Target->owner); }

    void operator()(Args... args) const {
        // The call may overwrite or destroy this callback, so it holds its own share of the target.
        if (const auto target = m_Target; *this)
            target->function(std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Tracked& owner) const { return m_Target && m_Target->owner == owner.GetLifetime(); }

    bool operator==(const Callback& other) const {
        if (m_Target == other.m_Target)
            return true;
        return m_Target && other.m_Target && m_Target->identity != Identity{} &&
               m_Target->identity == other.m_Target->identity && m_Target->owner == other.m_Target->owner;
    }

private:
    /// The bytes of a method or function pointer; all zero for a lambda.
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;

    struct Target {
        std::function<void(Args...)> function;
        Lifetime owner;
        Identity identity{};
    };

    template <class F, class... Bound>
    void Bind(Lifetime owner, F function, Bound... bound) {
        m_Target = std::make_shared<Target>();
        m_Target->owner = std::move(owner);
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>)
            std::memcpy(m_Target->identity.data(), &function, sizeof function);
        m_Target->function = [function = std::move(function),
                              bound...]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<F&, Bound..., Args...>)
                std::invoke(function, bound..., std::forward<Args>(args)...);
            else
                std::invoke(function, bound...);
        };
    }

    std::shared_ptr<Target> m_Target;
};

/// A list of callbacks, called in the order they were added. One added twice is called twice.
/// Raising walks a snapshot, so subscribers may change the list or destroy the event.
template <class... Args>
class Event {
public:
    using Subscriber = Callback<Args...>;

    void Add(Subscriber subscriber) {
        if (subscriber)
            Edit().push_back(std::move(subscriber));
    }

    /// Removes an equal subscriber first, so that it is listed once, and last.
    void AddOnce(Subscriber subscriber) {
        Remove(subscriber);
        Add(std::move(subscriber));
    }

    /// Removes the last equal subscriber, if there is one.
    void Remove(const Subscriber& subscriber) {
        List& list = Edit();
        if (const auto found = std::find(list.rbegin(), list.rend(), subscriber); found != list.rend())
            list.erase(std::next(found).base());
    }

    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        Add(Subscriber(owner, std::move(function)));
    }
    template <class Owner, class F>
    void AddOnce(const Owner& owner, F method) {
        AddOnce(Subscriber(owner, method));
    }
    template <class Owner, class F>
    void Remove(const Owner& owner, F method) {
        Remove(Subscriber(owner, method));
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const Subscriber& subscriber) { return subscriber.IsOwnedBy(*owner); });
    }

    void Clear() { m_List.reset(); }

    bool Contains(const Subscriber& subscriber) const {
        return m_List && std::find(m_List->begin(), m_List->end(), subscriber) != m_List->end();
    }

    /// True when nobody alive is listening.
    bool IsEmpty() const {
        return !m_List || std::none_of(m_List->begin(), m_List->end(), [](const auto& s) { return bool(s); });
    }

    void Raise(Args... args) const {
        if (const auto snapshot = m_List) {
            for (const Subscriber& subscriber : *snapshot)
                subscriber(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    using List = std::vector<Subscriber>;

    // Copies on write, so that raising never allocates.
    List& Edit() {
        if (m_List.use_count() != 1)
            m_List = m_List ? std::make_shared<List>(*m_List) : std::make_shared<List>();
        std::erase_if(*m_List, [](const Subscriber& subscriber) { return !subscriber; });
        return *m_List;
    }

    std::shared_ptr<List> m_List;
};

} // namespace plumette
