#pragma once

#include "base/Value.h"

#include <filesystem>

namespace plumette {

/// The desktop form of the product-analytics client. It sends nothing anywhere. While `Logging` is on it
/// appends each call after Initialize as one line of JSON to a file in the data folder, which never grows
/// much beyond kLargestFile: a full one replaces the one before.
class AnalyticsClient {
public:
    static constexpr std::uintmax_t kLargestFile = 512 * 1024;

    static AnalyticsClient& Instance();
    static std::filesystem::path LogFile();

    void Initialize(std::string apiKey, std::optional<std::string> userId = std::nullopt);
    void SetOnceUserProperty(std::string_view key, const Value& value);
    void AddUserProperty(std::string_view key, const Value& amount);
    void AppendUserProperty(std::string_view key, const Value& value);
    void SetUserProperties(const ValueTable& properties);
    void LogEvent(std::string_view name, const ValueTable& properties = {});

    const std::string& ApiKey() const { return m_ApiKey; }
    const std::optional<std::string>& UserId() const { return m_UserId; }

    OrderedMap<std::string, bool> TrackingOptions;
    bool ChildDirectedControls = false;
    bool TrackSessionEvents = false;
    bool Logging = false;
    std::string ServerUrl;

private:
    void Record(std::string_view call, std::string_view name, const Value& value) const;

    bool m_IsInitialized = false;
    std::string m_ApiKey;
    std::optional<std::string> m_UserId;
    ValueTable m_UserProperties;
};

} // namespace plumette
