#pragma once

#include "platform/plugins/StorePlugins.h"

namespace plumette {

/// Through which link the game was installed.
struct GooglePlayInstallReferrerDetails {
    /// Nothing unless the text is a JSON object that fits.
    static std::optional<GooglePlayInstallReferrerDetails> Parse(const std::string& json);
    std::string ToString() const;

    bool GooglePlayInstant = false;
    std::int64_t InstallBeginTimestampSeconds = 0;
    std::string InstallReferrer;
    std::int64_t ReferrerClickTimestampSeconds = 0;
};

/// Fetches the details from the store once, and keeps them in the preferences.
class GooglePlayInstallReferrerClient : public Tracked {
public:
    static constexpr std::string_view kDetailsKey = "ReferrerDetailsJson";

    GooglePlayInstallReferrerClient();

    /// Answers at once with stored details, later with fetched ones, and never when the store has none.
    void RequestDetails();

    Event<const GooglePlayInstallReferrerDetails&> DetailsReceived;

private:
    void OnResponse(ReferrerResponse response);
    void RefreshReferrerDetails();

    InstallReferrerPlugin m_Plugin;
    std::optional<GooglePlayInstallReferrerDetails> m_Details;
    bool m_IsConnecting = false;
};

/// Logs the details as "InstallReferral".
class GooglePlayTelemetry {
public:
    void LogInstallReferrerDetails();

private:
    GooglePlayInstallReferrerClient m_Client;
};

} // namespace plumette
