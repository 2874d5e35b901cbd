#pragma once

#include "base/OrderedMap.h"
#include "base/Ref.h"

#include <optional>

namespace plumette {

/// A parameter's text, or none: a parameter that is sent without a value, which is not the empty text.
using TelemetryValue = std::optional<std::string>;
using TelemetryParameters = OrderedMap<std::string, TelemetryValue>;

/// One named analytics event with its parameters.
class TelemetryEvent : public Tracked {
public:
    /// A unique event displaces those that a context holds when it is added.
    explicit TelemetryEvent(std::string eventName, bool isUniqueEvent = false)
        : m_EventName(std::move(eventName)), m_IsUniqueEvent(isUniqueEvent) {}

    const std::string& EventName() const { return m_EventName; }
    bool IsUniqueEvent() const { return m_IsUniqueEvent; }
    const TelemetryParameters& GetParameters() const { return m_Parameters; }

    /// Replaces an earlier value.
    void AddParameter(std::string_view key, std::string_view value) { m_Parameters[key] = value; }
    /// Takes a value of none as it stands.
    template <class T>
    requires std::same_as<T, TelemetryValue> || std::same_as<T, std::nullopt_t>
    void AddParameter(std::string_view key, const T& value) { m_Parameters[key] = value; }
    /// Writes a count in decimal, and a truth value as "True" or "False".
    template <std::integral T>
    void AddParameter(std::string_view key, T value) {
        if constexpr (std::is_same_v<T, bool>)
            AddParameter(key, value ? "True" : "False");
        else
            AddParameter(key, std::to_string(value));
    }
    void RemoveParameter(std::string_view key) { m_Parameters.erase(key); }
    void ClearParameters() { m_Parameters.clear(); }

private:
    std::string m_EventName;
    bool m_IsUniqueEvent;
    TelemetryParameters m_Parameters;
};

/// An event as it waits to be sent: a copy, which its producer can no longer change.
struct sQueuedEvent {
    std::string EventName;
    TelemetryParameters Parameters;

    bool operator==(const sQueuedEvent&) const = default;
};

} // namespace plumette
