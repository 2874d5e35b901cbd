/*
 * Asks a time server for the time over UDP and shares one outcome among the callers waiting for
 * it. RequestInternetTime creates an NtpClientRequest and hooks Update to the frame runner. The
 * network's lambdas only note what came, and Update then sends the next packet, retries or ends
 * the exchange. At the end the callbacks for either the time or the timeout run.
 */
#include "data/time/NtpClient.h"

#include "base/Log.h"
#include "data/time/NtpDatagram.h"
#include "platform/PerRun.h"
#include "platform/PlatformSettings.h"
#include "platform/network/Udp.h"
#include "toolkit/timing/Timer.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {

namespace {

// Lives outside the request, because each request is a new object and would warn anew.
struct OfflineWarned {
    bool warned = false;
};

} // namespace

/// One exchange with its retries. The network's answers only record what happened; Update acts on it.
class NtpClientRequest {
public:
    NtpClientRequest(std::string hostName, int port, float timeoutSeconds)
        : m_HostName(std::move(hostName)), m_Port(port), m_Timer(timeoutSeconds) {
        Send();
    }

    std::optional<DateTime> Result() const { return m_Result; }
    // A result ends the exchange at once, and otherwise the fifth failed attempt does.
    bool IsOver() const { return m_Result || m_AttemptCount == kAttemptCountMax; }

    void Update() {
        m_Timer.Update();
        // Taken and reset before Send, which may set a new outcome right away: without a host name
        // it leaves BadAnswer for the next Update, so five Updates use up the attempts.
        const Outcome outcome = std::exchange(m_Outcome, Outcome::Waiting);
        if (outcome == Outcome::Resolved) {
            // A successful lookup costs no attempt. This Send goes on to the packet and restarts
            // the timer, so lookup and packet each get the full timeout.
            Send();
        } else if (!m_Result && (outcome == Outcome::BadAnswer || m_Timer.IsDone())) {
            if (++m_AttemptCount < kAttemptCountMax)
                Send();
        }
    }

private:
    static constexpr std::size_t kAttemptCountMax = 5;
    enum class Outcome { Waiting, Resolved, BadAnswer };

    /// Replacing the operation closes the socket of the attempt before, whose answer then never comes.
    void Send() {
        m_Timer.Restart();
        if (m_HostName.empty()) {
            // No time server is set: the attempt fails without touching the network.
            m_Outcome = Outcome::BadAnswer;
            return;
        }
        if (m_IpAddresses.empty()) {
            m_Operation =
                Udp::LookUpHost(m_HostName, [this](auto addresses) { OnResolved(std::move(addresses)); });
            return;
        }
        const NtpDatagram request(NtpDatagram::eMode::CLIENT, NtpDatagram::eVersion::V4,
                                  NtpDatagram::eLeapIndicator::NO_WARNING);
        // The attempt count picks the address, so retries go round the list: with two addresses,
        // counts 0, 1 and 2 use the first, the second and the first again.
        m_Operation = Udp::Exchange(m_IpAddresses[m_AttemptCount % m_IpAddresses.size()], m_Port,
                                    request.Bytes(), [this](const auto& reply) { OnReply(reply); });
    }

    void OnResolved(std::vector<std::string> addresses) {
        m_IpAddresses = std::move(addresses);
        // A lookup that finds nothing sets no outcome. The attempt fails only when its timer runs
        // out, which spaces the retries, and the next Send looks the host up again.
        if (!m_IpAddresses.empty())
            m_Outcome = Outcome::Resolved;
        else
            WarnOffline();
    }

    /// Offline is the game's ordinary state, and the clock asks again and again: a warning once a run says
    /// enough.
    void WarnOffline() const {
        if (!std::exchange(PerRun<OfflineWarned>().warned, true))
            Log::Warning("Could not find the time server \"{}\": the device may be offline", m_HostName);
    }

    void OnReply(const std::optional<std::string>& reply) {
        // No reply, a reply that is too short and a transmit time of zero all end as an empty
        // result, and so as a bad answer.
        const auto answer = reply ? NtpDatagram::FromBytes(*reply) : std::nullopt;
        m_Result = answer ? answer->TransmitTime() : std::nullopt;
        if (!m_Result)
            m_Outcome = Outcome::BadAnswer;
    }

    std::string m_HostName;
    int m_Port;
    Timer m_Timer;
    // Kept between attempts, so that no further lookup is made once one has succeeded.
    std::vector<std::string> m_IpAddresses;
    std::size_t m_AttemptCount = 0;
    // The pending lookup or exchange. Its lambdas capture this request, so it must not outlive it.
    Udp::Operation m_Operation;
    Outcome m_Outcome = Outcome::Waiting;
    std::optional<DateTime> m_Result;
};

// Defined here, where NtpClientRequest is a complete type, because the unique_ptr has to be able
// to delete it.
NtpClient::NtpClient() = default;

NtpClient::~NtpClient() = default;

void NtpClient::RequestInternetTime(Callback<DateTime> onResponse, Callback<> onTimeout,
                                    float timeoutSeconds) {
    m_ResponseReceived.AddOnce(std::move(onResponse));
    m_TimeoutElapsed.AddOnce(std::move(onTimeout));
    // The callbacks are already added, so a caller that joins hears the outcome, but the running
    // request keeps its own timeout.
    if (m_ActiveRequest)
        return;
    const int port = static_cast<int>(PlatformSettings::Number("timeServer.port").value_or(123));
    m_ActiveRequest =
        std::make_unique<NtpClientRequest>(PlatformSettings::Text("timeServer.host"), port, timeoutSeconds);
    UpdateRunner::UpdateCallback.AddOnce(this, &NtpClient::Update);
}

void NtpClient::ClearRequest() {
    UpdateRunner::UpdateCallback.RemoveAll(this);
    m_ResponseReceived.Clear();
    m_TimeoutElapsed.Clear();
    m_ActiveRequest.reset();
}

void NtpClient::Update() {
    if (!m_ActiveRequest)
        return;
    m_ActiveRequest->Update();
    if (!m_ActiveRequest->IsOver())
        return;

    // Cleared first, so that a callback can ask again.
    const auto result = m_ActiveRequest->Result();
    // Copies, since ClearRequest empties both events and destroys the request.
    const auto responseReceived = m_ResponseReceived;
    const auto timeoutElapsed = m_TimeoutElapsed;
    ClearRequest();
    if (result)
        responseReceived(*result);
    else
        timeoutElapsed();
}

} // namespace plumette
