#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace plumette {

/// A flag that outlives an object and reads false once the object is gone.
using Lifetime = std::shared_ptr<const bool>;

/// Base of everything that a Ref may point to and that may own a callback.
class Tracked {
public:
    Tracked() = default;
    // A copy is another object, with a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    Lifetime GetLifetime() const { return m_Alive; }
    bool IsAlive() const { return *m_Alive; }

protected:
    /// Empties every Ref to this object now, ahead of its destructor.
    void Expire() { *m_Alive = false; }

private:
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

/// The Tracked behind `object`, which may be seen through an interface that is not Tracked itself.
template <class T>
const Tracked& AsTracked(const T& object) {
    if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
        return object;
    } else {
        static_assert(std::is_abstract_v<T> || std::has_virtual_destructor_v<T>,
                      "Derive this class from Tracked");
        return dynamic_cast<const Tracked&>(object);
    }
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle: false once its target is destroyed. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Alive(target ? AsTracked(*target).GetLifetime() : nullptr) {}

    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : m_Target(other.Get()),
                                                                      m_Alive(other.m_Alive) {}

    T* Get() const { return m_Target && *m_Alive ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get())
            ThrowEmptyRef(typeid(T*));
        return *m_Target;
    }

    /// The target seen as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class>
    friend class Ref;

    T* m_Target = nullptr;
    Lifetime m_Alive;
};

} // namespace plumette

// Lets the range algorithms look for a plain pointer in a list of Refs.
template <class T, class U>
struct std::common_type<plumette::Ref<T>, U*> : std::common_type<T*, U*> {};
template <class T, class U>
struct std::common_type<U*, plumette::Ref<T>> : std::common_type<T*, U*> {};
