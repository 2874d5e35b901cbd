#pragma once

// What a phone's app store offers to an installed game. A desktop copy came from no store.

#include "base/Event.h"

#include <optional>
#include <string>

namespace plumette {

/// A store decides for itself whether to ask for a rating, and reports nothing back. This one never asks.
namespace RatingPlugin {

void TryRate();
int RequestCount();

} // namespace RatingPlugin

enum class ReferrerResponse {
    Ok,
    ServiceDisconnected,
    ServiceUnavailable,
    FeatureUnsupported,
    DeveloperError
};

/// A connection to the service that knows which link the game was installed through. It answers
/// FeatureUnsupported, unless the setting "device.installReferrer" holds the details as JSON.
class InstallReferrerPlugin : public Tracked {
public:
    explicit InstallReferrerPlugin(Callback<ReferrerResponse> onResponse)
        : m_OnResponse(std::move(onResponse)) {}

    /// Replaces the answer to every later Connect, for tests.
    static void SetResponse(ReferrerResponse response);

    /// Answers in the next frame.
    void Connect();
    void Disconnect();
    bool IsConnected() const { return m_State == State::Connected; }
    /// Empty unless connected.
    std::string GetReferrerDetailsJson() const;

private:
    enum class State { Idle, Connecting, Connected };

    void Respond();

    Callback<ReferrerResponse> m_OnResponse;
    State m_State = State::Idle;
};

} // namespace plumette
