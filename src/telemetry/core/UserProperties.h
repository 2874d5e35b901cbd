#pragma once

#include "telemetry/core/TelemetryEvent.h"

#include <functional>
#include <optional>

namespace plumette {

/// Each user property's text.
using UserPropertyValues = OrderedMap<std::string, std::string>;

/// What describes the player and the device, and goes with every event. A property is a fixed text or a
/// function; where a key has both, the text wins.
class UserProperties {
public:
    using ValueFunction = std::function<std::string()>;

    static constexpr std::string_view NULL_VALUE = "null";

    /// Replaces all with the properties that every run starts with.
    void LoadDefaults();

    // An empty key is ignored.
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, ValueFunction value);
    std::optional<std::string> Get(std::string_view key) const;
    void Remove(std::string_view key);

    UserPropertyValues EvaluateDynamicUserProperties() const;
    UserPropertyValues GetUserProperties() const;

    void ClearDynamic() { m_DynamicProperties.clear(); }
    void ClearStatic() { m_StaticProperties.clear(); }
    void ClearAll() { *this = {}; }

    std::string ToString() const;
    /// "A: '1', B: '2'"
    static std::string ToString(const UserPropertyValues& properties);

private:
    OrderedMap<std::string, ValueFunction> m_DynamicProperties;
    UserPropertyValues m_StaticProperties;
};

} // namespace plumette
