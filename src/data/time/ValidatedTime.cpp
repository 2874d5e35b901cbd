/*
 * Runs the game's clock as a reference time plus the seconds passed since it was taken. Refresh
 * takes the reference from the device until a server's answer has been accepted, and asks the
 * server; OnServerTime then moves it to the server's time and saves that. IsTrusted weighs the
 * clock against the saved server time and its saved age, which OnFrame advances. Initialize
 * creates the configuration first, because both the verdict and the ticks read it.
 */
#include "data/time/ValidatedTime.h"

#include "base/Format.h"
#include "data/saving/SaveManager.h"
#include "data/time/ValidatedTimeConfiguration.h"
#include "framework/core/Veltolog.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/device/Clock.h"

namespace plumette {
namespace {

constexpr char kUtcServerTimeKey[] = "UtcServerTime";
constexpr char kSecondsSinceServerResponseKey[] = "SecondsSinceServerResponse";
// For each attempt, so five silent ones end a request after about five seconds.
constexpr float kAttemptSeconds = 1;

} // namespace

DateTime ValidatedTime::UtcTime() {
    if (IsInstanceNull())
        return Clock::UtcNow();
    const ValidatedTime& clock = Instance();
    // With a reference of 12:00:00 taken at second 100, second 160 gives 12:01:00.
    return clock.m_ReferenceTime.AddSeconds(Clock::SecondsSinceStart() - clock.m_ReferenceTimestamp);
}

DateTime ValidatedTime::LocalTime() {
    return Clock::ToLocal(UtcTime());
}

bool ValidatedTime::IsTrusted() {
    if (IsInstanceNull())
        return false;
    const ValidatedTime& clock = Instance();
    const TimeSpan margin = clock.Configuration().ErrorMargin();
    // Both tests must pass. With a margin of 6 hours and a server time of 12:00, a clock at 17:00
    // with an age of 18000 seconds is trusted; a clock at 18:30 is not, nor is an age of 21600.
    return (UtcTime() - clock.UtcServerTime()).Abs() <= margin &&
           clock.SecondsSinceServerResponse() < margin.TotalSeconds();
}

void ValidatedTime::Refresh() {
    ValidatedTime& clock = Instance();
    if (!clock.m_HasReceivedServerResponse)
        clock.SetUtcTime(Clock::UtcNow());
    // No callback is given for a timeout: the clock runs on as it is, and a later Refresh asks
    // again.
    if (VeltoInternetReachability::Instance().IsInternetReachable())
        clock.m_NtpClient.RequestInternetTime({&clock, &ValidatedTime::OnServerTime}, nullptr,
                                              kAttemptSeconds);
}

std::string ValidatedTime::ToString() const {
    return FormatText("IsTrusted=\"{0}\", LocalTime=\"{1}\", UtcTime=\"{2}\"", IsTrusted(),
                      LocalTime().ToString(), UtcTime().ToString());
}

void ValidatedTime::Initialize() {
    SingletonComponent::Initialize();
    m_Configuration = DynamicConfiguration::Create<ValidatedTimeConfiguration>();
    SetUtcTime(Clock::UtcNow());
    // A store that comes up later holds the two as ordinary keys for this run.
    if (!SaveManager::IsInstanceNull()) {
        // Both keys are registered before Refresh asks the server, whose answer writes them.
        SaveManager::Instance().AddEncryptedKey(kSecondsSinceServerResponseKey);
        SaveManager::Instance().AddEncryptedKey(kUtcServerTimeKey);
    }
    Refresh();
}

void ValidatedTime::OnEnable() {
    VeltoInternetReachability::Instance().RegisterCallback({this, &ValidatedTime::OnReachabilityChanged});
}

void ValidatedTime::OnDisable() {
    // The reachability object may be gone before the clock is disabled.
    if (!VeltoInternetReachability::IsInstanceNull())
        VeltoInternetReachability::Instance().UnRegisterCallback(
            {this, &ValidatedTime::OnReachabilityChanged});
}

void ValidatedTime::OnFrame() {
    if (!IsTickDue())
        return;
    // Added in 64 bits and capped, because an int near its top would overflow. With an interval of
    // 300, a stored 900 becomes 1200.
    const std::int64_t counted =
        std::int64_t{SecondsSinceServerResponse()} + m_Configuration->RefreshInterval();
    Write(kSecondsSinceServerResponseKey, std::to_string(std::min<std::int64_t>(counted, INT32_MAX)));
    // An untrusted clock asks again on each tick, while a trusted one leaves the server alone.
    if (!IsTrusted())
        Refresh();
}

void ValidatedTime::OnAppPause(bool paused) {
    if (!paused)
        Refresh();
}

void ValidatedTime::OnReachabilityChanged(bool reachable) {
    if (reachable)
        Refresh();
}

bool ValidatedTime::IsTickDue() {
    const int interval = m_Configuration->RefreshInterval();
    const auto second = static_cast<std::int64_t>(Clock::SecondsSinceStart());
    // With an interval of 300, ticks fall in seconds 0, 300, 600 and so on. Many frames share such
    // a second, and the exchange lets only the first through. Testing for 0 first also keeps the
    // remainder from dividing by zero.
    return interval == 0 || (second % interval == 0 && std::exchange(m_LastTickSecond, second) != second);
}

void ValidatedTime::SetUtcTime(DateTime time) {
    // The two change together: UtcTime adds the seconds since the timestamp to the time, so moving
    // one alone would shift the clock.
    m_ReferenceTime = time;
    m_ReferenceTimestamp = Clock::SecondsSinceStart();
}

void ValidatedTime::OnServerTime(DateTime time) {
    Veltolog::LogFormat("ValidatedTime", "NTP Time Received: {0}", time.ToString());
    // An answer that is not later than the saved server time changes nothing, neither the clock
    // nor the age.
    if (time <= UtcServerTime())
        return;
    // Taken before the clock moves, to be compared with the verdict after.
    const bool wasTrusted = IsTrusted();
    m_HasReceivedServerResponse = true;
    Write(kSecondsSinceServerResponseKey, "0");
    Write(kUtcServerTimeKey, time.ToString());
    SetUtcTime(time);
    // The verdicts differ here, so !wasTrusted is the new one.
    if (IsTrusted() != wasTrusted)
        TrustChanged(!wasTrusted);
}

DateTime ValidatedTime::UtcServerTime() const {
    // A missing or unreadable time reads as the earliest date, which lies far outside the default
    // margin and lets an answer pass as later.
    return DateTime::Parse(Read(kUtcServerTimeKey)).value_or(DateTime::Min());
}

int ValidatedTime::SecondsSinceServerResponse() const {
    return ParseInt(Read(kSecondsSinceServerResponseKey), NumberStyle::Any).value_or(0);
}

// Reads see a write only once the store's queue has applied it, some frames later, so the verdict taken in
// the frame of an answer still rests on the values stored before it.
std::string ValidatedTime::Read(std::string_view key) const {
    return SaveManager::IsInstanceNull() ? "" : SaveManager::Instance().Load(key, "");
}

void ValidatedTime::Write(const std::string& key, const std::string& text) {
    // Without a store an answer still moves the clock for this run, but IsTrusted finds no server
    // time to compare it with.
    if (!SaveManager::IsInstanceNull())
        SaveManager::Instance().SaveThreadSafe(key, text);
}

} // namespace plumette
