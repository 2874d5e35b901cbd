/*
 * Gets the install referrer details from the store plug-in, keeps their JSON in the preferences
 * and logs them as one telemetry event. A request is answered from the stored details if they
 * could be parsed at construction; otherwise it connects, and the plug-in's response leads to
 * reading, storing and raising them. Both paths end in DetailsReceived, to which
 * GooglePlayTelemetry subscribes before it asks.
 */
#include "telemetry/producers/GooglePlayTelemetry.h"

#include "base/Format.h"
#include "base/Log.h"
#include "data/json/JsonConvert.h"
#include "platform/storage/Preferences.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {

// A field added to the struct must be listed here too, or code that walks the described members
// will not see it.
BOOST_DESCRIBE_STRUCT(GooglePlayInstallReferrerDetails, (),
                      (GooglePlayInstant, InstallBeginTimestampSeconds, InstallReferrer,
                       ReferrerClickTimestampSeconds))

namespace {

void LogResponse(ReferrerResponse response) {
    const auto write = [](LogLevel level, const std::string& name) {
        Log::Write(level, "InstallReferrerClient.InstallReferrerResponse." + name);
    };
    switch (response) {
    case ReferrerResponse::Ok: return write(LogLevel::Message, "OK");
    case ReferrerResponse::ServiceDisconnected: return write(LogLevel::Message, "SERVICE_DISCONNECTED");
    case ReferrerResponse::ServiceUnavailable: return write(LogLevel::Warning, "SERVICE_UNAVAILABLE");
    case ReferrerResponse::FeatureUnsupported: return write(LogLevel::Message, "FEATURE_NOT_SUPPORTED");
    case ReferrerResponse::DeveloperError: return write(LogLevel::Error, "DEVELOPER_ERROR");
    }
}

void OnInstallReferrerDetailsReceived(const GooglePlayInstallReferrerDetails& details) {
    VeltoTelemetry::LogEvent(
        "InstallReferral",
        {{"InstallBeginTimestampSeconds", std::to_string(details.InstallBeginTimestampSeconds)},
         {"InstallReferrer", details.InstallReferrer},
         {"ReferrerClickTimestampSeconds", std::to_string(details.ReferrerClickTimestampSeconds)}});
}

} // namespace

// The function-level try turns a parser exception into "no details", so text that cannot be read
// leads to a new request to the store instead of a failed constructor.
std::optional<GooglePlayInstallReferrerDetails>
GooglePlayInstallReferrerDetails::Parse(const std::string& json) try {
    return json.empty() ? std::nullopt
                        : JsonConvert::Deserialize<std::optional<GooglePlayInstallReferrerDetails>>(json);
} catch (const std::exception&) {
    return std::nullopt;
}

std::string GooglePlayInstallReferrerDetails::ToString() const {
    return fmt::format(
        R"("GooglePlayInstallReferrerDetails" (GooglePlayInstant="{}" InstallBeginTimestampSeconds="{}" )"
        R"x(InstallReferrer="{}" ReferrerClickTimestampSeconds="{}"))x",
        FormatBool(GooglePlayInstant), InstallBeginTimestampSeconds, InstallReferrer,
        ReferrerClickTimestampSeconds);
}

GooglePlayInstallReferrerClient::GooglePlayInstallReferrerClient()
    : m_Plugin({this, &GooglePlayInstallReferrerClient::OnResponse}),
      m_Details(GooglePlayInstallReferrerDetails::Parse(Preferences::GetString(kDetailsKey))) {}

void GooglePlayInstallReferrerClient::RequestDetails() {
    // Stored details are raised inside this call, so a caller must have subscribed beforehand.
    // Otherwise the exchange marks the connection as pending, and a second request before the
    // response does not connect again.
    if (m_Details)
        DetailsReceived.Raise(*m_Details);
    else if (!m_Plugin.IsConnected() && !std::exchange(m_IsConnecting, true))
        m_Plugin.Connect();
}

void GooglePlayInstallReferrerClient::OnResponse(ReferrerResponse response) {
    // Cleared for every response, not just Ok, so that a later RequestDetails can try again after
    // a failure.
    m_IsConnecting = false;
    LogResponse(response);
    if (response == ReferrerResponse::Ok) {
        // The details are read from the plug-in while it is still connected, hence before
        // Disconnect.
        RefreshReferrerDetails();
        m_Plugin.Disconnect();
    }
}

void GooglePlayInstallReferrerClient::RefreshReferrerDetails() {
    const std::string json = m_Plugin.GetReferrerDetailsJson();
    if (json.empty())
        return;
    // Kept as the store gave it; a start that cannot read it asks the store again.
    Preferences::SetString(kDetailsKey, json);
    // Text that does not parse leaves m_Details empty and raises nothing; the next RequestDetails
    // then goes to the store.
    m_Details = GooglePlayInstallReferrerDetails::Parse(json);
    if (m_Details)
        DetailsReceived.Raise(*m_Details);
}

void GooglePlayTelemetry::LogInstallReferrerDetails() {
    // Subscribing has to come first: with stored details RequestDetails raises the event before it
    // returns, and the handler would miss it.
    m_Client.DetailsReceived.AddOnce(&OnInstallReferrerDetailsReceived);
    m_Client.RequestDetails();
}

} // namespace plumette
