#pragma once

#include "data/time/NtpClient.h"
#include "framework/core/Singleton.h"

namespace plumette {

class ValidatedTimeConfiguration;

/// The time that the game's rules go by: the time server's once it has answered, the device's until then.
/// It is trusted while it stays near the last server time, which is saved from run to run.
class ValidatedTime : public SingletonComponent<ValidatedTime> {
public:
    // Before the clock has come up these give the device's time, untrusted.
    static DateTime UtcTime();
    static DateTime LocalTime();
    static bool IsTrusted();

    /// Reads the device's clock again unless the server has answered, and asks the server when online.
    static void Refresh();

    std::string ToString() const;
    ValidatedTimeConfiguration& Configuration() const { return *m_Configuration; }

    /// Raised when a server's answer changes the verdict.
    static inline Event<bool> TrustChanged;

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

private:
    void SetUtcTime(DateTime time);
    void OnServerTime(DateTime time);
    void OnReachabilityChanged(bool reachable);
    bool IsTickDue();

    DateTime UtcServerTime() const;
    int SecondsSinceServerResponse() const;
    std::string Read(std::string_view key) const;
    void Write(const std::string& key, const std::string& text);

    NtpClient m_NtpClient;
    std::shared_ptr<ValidatedTimeConfiguration> m_Configuration;
    bool m_HasReceivedServerResponse = false;
    DateTime m_ReferenceTime;
    /// Seconds since start-up at the reference time.
    double m_ReferenceTimestamp = 0;
    std::int64_t m_LastTickSecond = -1;
};

} // namespace plumette
