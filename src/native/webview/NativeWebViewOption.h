/*
 * Carries the settings for one web view as pairs of a kind and a value, and keeps callbacks by
 * key. The factory functions pair each kind with the right type of value, and the reader must ask
 * OptionAs for that same type. CallbackHandler is independent of the options and works with any
 * key that std::map can order.
 */
#pragma once

#include "base/Event.h"

#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace plumette {

/// One wish about how a web view behaves.
struct NativeWebViewOption {
    enum class eType {
        CloseCallback,
        TimeoutCallback,
        PageLoadedCallback,
        Javascript,
        IsScrollable,
        IsZoomable
    };

    static NativeWebViewOption OnClose(Callback<> onClose) {
        return {eType::CloseCallback, std::move(onClose)};
    }
    static NativeWebViewOption OnTimeout(Callback<> onTimeout) {
        return {eType::TimeoutCallback, std::move(onTimeout)};
    }
    /// Accepted, but this platform never reports a loaded page.
    static NativeWebViewOption OnPageLoad(Callback<> onPageLoaded) {
        return {eType::PageLoadedCallback, std::move(onPageLoaded)};
    }
    static NativeWebViewOption Javascript(std::string javascriptSource) {
        return {eType::Javascript, std::move(javascriptSource)};
    }
    static NativeWebViewOption SetScrollable(bool isScrollable) {
        return {eType::IsScrollable, isScrollable};
    }
    static NativeWebViewOption SetZoomable(bool isZoomable) { return {eType::IsZoomable, isZoomable}; }

    /// Throws when the value is of another kind.
    template <class T>
    const T& OptionAs() const {
        return std::get<T>(OptionValue);
    }

    eType OptionType;
    // Holds a callback for the first three kinds, a string for Javascript and a bool for the last
    // two.
    std::variant<bool, std::string, Callback<>> OptionValue;
};

/// At most one callback for each key.
template <class TKey>
class CallbackHandler {
public:
    void Register(TKey key, Callback<> callback) {
        // On a duplicate key emplace keeps the first callback. Unregister or Clear must come
        // before a replacement.
        if (!m_Callbacks.emplace(key, std::move(callback)).second)
            throw std::invalid_argument("A callback is registered under this key already");
    }
    void Unregister(TKey key) { m_Callbacks.erase(key); }
    void Clear() { m_Callbacks.clear(); }

    void Invoke(TKey key) const {
        // A key without a callback is ignored. The callback runs from inside the map, so it must
        // not remove its own key while it runs.
        if (const auto found = m_Callbacks.find(key); found != m_Callbacks.end())
            found->second();
    }

private:
    std::map<TKey, Callback<>> m_Callbacks;
};

} // namespace plumette
