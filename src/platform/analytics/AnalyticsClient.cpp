/*
 * Writes each analytics call to a local file as one line of JSON. The public recording calls all
 * end in Record, which drops them until Initialize has run and while Logging is off.
 * SetUserProperties alone filters first, against the values kept in m_UserProperties, and may then
 * record nothing.
 */
#include "platform/analytics/AnalyticsClient.h"

#include "base/Files.h"
#include "base/Log.h"
#include "platform/PerRun.h"
#include "platform/device/Clock.h"
#include "platform/storage/Folders.h"

#include <nlohmann/json.hpp>

namespace plumette {
namespace {

using Json = nlohmann::ordered_json;

/// Nothing is written as null, and everything else but a table as text.
Json ToJson(const Value& value) {
    if (value.IsNull())
        return nullptr;
    if (!value.Is<ValueTable>())
        return value.ToString();
    Json object = Json::object();
    for (const auto& [key, member] : value.As<ValueTable>())
        object[key] = ToJson(member);
    return object;
}

} // namespace

AnalyticsClient& AnalyticsClient::Instance() {
    return PerRun<AnalyticsClient>();
}

std::filesystem::path AnalyticsClient::LogFile() {
    return Folders::Data() / "analytics.jsonl";
}

void AnalyticsClient::Initialize(std::string apiKey, std::optional<std::string> userId) {
    m_IsInitialized = true;
    m_ApiKey = std::move(apiKey);
    m_UserId = std::move(userId);
}

void AnalyticsClient::SetOnceUserProperty(std::string_view key, const Value& value) {
    Record("setOnce", key, value);
}

void AnalyticsClient::AddUserProperty(std::string_view key, const Value& amount) {
    Record("add", key, amount);
}

void AnalyticsClient::AppendUserProperty(std::string_view key, const Value& value) {
    Record("append", key, value);
}

void AnalyticsClient::SetUserProperties(const ValueTable& properties) {
    // All of them come again before each event, so only the changes are written.
    ValueTable changed;
    for (const auto& [key, value] : properties) {
        // The exchange stores the new value and hands back the old one in one step. A property set
        // to 3, 3 and then 4 is left out by the second call and recorded again by the third.
        if (std::exchange(m_UserProperties[key], value) != value)
            changed[key] = value;
    }
    if (!changed.empty())
        Record("set", "", changed);
}

void AnalyticsClient::LogEvent(std::string_view name, const ValueTable& properties) {
    Record("event", name, properties);
}

void AnalyticsClient::Record(std::string_view call, std::string_view name, const Value& value) const {
    if (!m_IsInitialized || !Logging)
        return;
    const Json line{
        {"time", Clock::UtcNow().ToIso8601()}, {"call", call}, {"name", name}, {"value", ToJson(value)}};
    try {
        // The size is tested before the append, so a file one byte short of 524288 still takes a
        // whole line.
        if (Files::Exists(LogFile()) && std::filesystem::file_size(LogFile()) >= kLargestFile)
            std::filesystem::rename(LogFile(), LogFile().concat(".old"));
        // Text that is not valid UTF-8 gets replacement characters; dump would otherwise throw an
        // error that the catch below does not cover. Line breaks inside strings are escaped, so a
        // record stays on one line.
        Files::Append(LogFile(), line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const std::system_error& error) {
        Log::Warning("The analytics file was not written: {}", error.what());
    }
}

} // namespace plumette
