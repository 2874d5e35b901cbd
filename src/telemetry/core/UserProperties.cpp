/*
 * Stores user properties in two tables, fixed texts and functions, and merges them on request.
 * Functions are evaluated at each reading and their results are not kept, so callers see the
 * current state.
 */
#include "telemetry/core/UserProperties.h"

#include "base/Text.h"
#include "telemetry/core/DefaultUserProperties.h"

#include <fmt/format.h>

namespace plumette {

void UserProperties::LoadDefaults() {
    m_DynamicProperties = DefaultDynamicUserProperties::GetKeyValuePairs();
    m_StaticProperties = DefaultStaticUserProperties::GetKeyValuePairs();
}

void UserProperties::Set(std::string_view key, std::string_view value) {
    if (!key.empty())
        m_StaticProperties[key] = value;
}

void UserProperties::Set(std::string_view key, ValueFunction value) {
    // Calling an empty std::function throws, so one is replaced by a function that returns "null".
    if (!key.empty())
        m_DynamicProperties[key] = value ? std::move(value) : [] { return std::string(NULL_VALUE); };
}

std::optional<std::string> UserProperties::Get(std::string_view key) const {
    // Looking for the text first gives the same precedence as GetUserProperties, and spares the
    // function call.
    if (const std::string* value = m_StaticProperties.Find(key))
        return *value;
    const ValueFunction* function = m_DynamicProperties.Find(key);
    return function ? std::optional((*function)()) : std::nullopt;
}

void UserProperties::Remove(std::string_view key) {
    // Both tables are cleared of the key; erasing just the text would bring a function of the same
    // key back into view.
    m_DynamicProperties.erase(key);
    m_StaticProperties.erase(key);
}

UserPropertyValues UserProperties::EvaluateDynamicUserProperties() const {
    UserPropertyValues values;
    for (const auto& [key, function] : m_DynamicProperties)
        values.insert_or_assign(key, function());
    return values;
}

UserPropertyValues UserProperties::GetUserProperties() const {
    UserPropertyValues values = EvaluateDynamicUserProperties();
    // The texts go in second and overwrite. If the function for "LANGUAGE" gives "en" and the text
    // is "fr", the result is "fr", though the function has still run.
    for (const auto& [key, value] : m_StaticProperties)
        values.insert_or_assign(key, value);
    return values;
}

std::string UserProperties::ToString() const {
    // The doubled braces are fmt's way to write single ones.
    return fmt::format("UserProperties {{m_Properties=\"{}\"}}", ToString(GetUserProperties()));
}

std::string UserProperties::ToString(const UserPropertyValues& properties) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : properties)
        entries.push_back(fmt::format("{}: '{}'", key, value));
    return Join(entries, ", ");
}

} // namespace plumette
