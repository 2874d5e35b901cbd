/*
 * Counts rating requests and plays the part of the install referrer service. Connect only marks
 * the connection as pending; Respond settles it in the next frame, then calls the listener.
 */
#include "platform/plugins/StorePlugins.h"

#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/PlatformSettings.h"

namespace plumette {
namespace {

constexpr std::string_view kReferrerSetting = "device.installReferrer";

struct Store {
    int ratingRequests = 0;
    std::optional<ReferrerResponse> referrerResponse;
};

} // namespace

void RatingPlugin::TryRate() {
    ++PerRun<Store>().ratingRequests;
}

int RatingPlugin::RequestCount() {
    return PerRun<Store>().ratingRequests;
}

void InstallReferrerPlugin::SetResponse(ReferrerResponse response) {
    PerRun<Store>().referrerResponse = response;
}

void InstallReferrerPlugin::Connect() {
    m_State = State::Connecting;
    Platform::NextFrame(Callback<>(this, &InstallReferrerPlugin::Respond));
}

// The queued Respond still runs, but finds the state changed and stays silent.
void InstallReferrerPlugin::Disconnect() {
    m_State = State::Idle;
}

std::string InstallReferrerPlugin::GetReferrerDetailsJson() const {
    return IsConnected() ? PlatformSettings::Text(kReferrerSetting) : "";
}

void InstallReferrerPlugin::Respond() {
    // Of two Connect calls in one frame only the first Respond answers, unless the listener
    // connects again.
    if (m_State != State::Connecting)
        return;
    const bool hasDetails = !PlatformSettings::Text(kReferrerSetting).empty();
    // A response set through SetResponse goes before what the setting implies.
    const ReferrerResponse response = PerRun<Store>().referrerResponse.value_or(
        hasDetails ? ReferrerResponse::Ok : ReferrerResponse::FeatureUnsupported);
    // The state changes before the call, so the listener can already read the details.
    m_State = response == ReferrerResponse::Ok ? State::Connected : State::Idle;
    m_OnResponse(response);
}

} // namespace plumette
