#pragma once

#include "base/DateTime.h"
#include "base/Event.h"

namespace plumette {

class NtpClientRequest;

/// Asks the time server for the time, in up to five attempts. Outcomes come on the main thread.
class NtpClient : public Tracked {
public:
    NtpClient();
    ~NtpClient() override;

    /// A caller that comes while a request is running shares its outcome. `timeoutSeconds` is for each
    /// attempt.
    void RequestInternetTime(Callback<DateTime> onResponse, Callback<> onTimeout, float timeoutSeconds);
    /// Abandons the running request; its callers hear nothing.
    void ClearRequest();

private:
    void Update();

    Event<DateTime> m_ResponseReceived;
    Event<> m_TimeoutElapsed;
    std::unique_ptr<NtpClientRequest> m_ActiveRequest;
};

} // namespace plumette
