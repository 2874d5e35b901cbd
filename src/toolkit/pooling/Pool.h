#pragma once

#include "base/Event.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace plumette {

/// A stack of idle objects that makes new ones when it runs dry. It holds them by Ref and owns none.
template <class T>
class Pool {
public:
    using Action = Callback<T&>;

    /// Without a factory the pool hands out empty references.
    explicit Pool(std::function<Ref<T>()> factory = {}, Action onCreate = {}, Action onGet = {},
                  Action onRelease = {})
        : m_FactoryFunction(std::move(factory)) {
        ActionOnCreate.Add(std::move(onCreate));
        ActionOnGet.Add(std::move(onGet));
        ActionOnRelease.Add(std::move(onRelease));
    }

    int CountAll() const { return m_CountAll; }
    int CountInactive() const { return static_cast<int>(m_Instances.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

    void Create() {
        const Ref<T> instance = m_FactoryFunction ? m_FactoryFunction() : nullptr;
        m_Instances.push_back(instance);
        ++m_CountAll;
        if (instance)
            ActionOnCreate(*instance);
    }

    Ref<T> Get() {
        if (m_Instances.empty())
            Create();
        const Ref<T> instance = m_Instances.back();
        m_Instances.pop_back();
        if (instance)
            ActionOnGet(*instance);
        return instance;
    }

    std::vector<Ref<T>> Get(int count) {
        std::vector<Ref<T>> instances;
        for (int i = 0; i < count; ++i) {
            if (const Ref<T> instance = Get())
                instances.push_back(instance);
        }
        return instances;
    }

    /// Releasing the same object twice running throws; any other object that is idle already is ignored.
    void Release(T* instance) {
        if (!instance)
            return;
        if (!m_Instances.empty() && m_Instances.back() == instance)
            throw std::logic_error("Attempted to release an object that is already released to Pool.");
        if (std::ranges::find(m_Instances, instance, &Ref<T>::Get) != m_Instances.end())
            return;
        const Ref<T> released = instance;
        ActionOnRelease(*instance);
        m_Instances.push_back(released);
    }

    void Release(const std::vector<Ref<T>>& instances) {
        for (const Ref<T>& instance : instances)
            Release(instance);
    }

    /// Leaves at least `count` objects idle.
    void Fill(int count) { Release(Get(count)); }
    /// Forgets the idle objects without touching them.
    void Clear() { m_Instances.clear(); }

    Event<T&> ActionOnCreate, ActionOnGet, ActionOnRelease;

private:
    std::function<Ref<T>()> m_FactoryFunction;
    std::vector<Ref<T>> m_Instances;
    int m_CountAll = 0;
};

} // namespace plumette
