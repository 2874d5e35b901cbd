#pragma once

#include <utility>

namespace plumette {

/// Runs a function when its scope is left, also by an exception.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F function) : m_Function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { m_Function(); }

private:
    F m_Function;
};

} // namespace plumette
