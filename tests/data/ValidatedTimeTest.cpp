/*
 * Checks how a clock decides between the device's time, a time server's answer and values kept in
 * the store. The fixture runs a small UDP server on loopback inside the frame loop, so stepping
 * frames drives the client and the server by turns. Launch starts the clock under chosen
 * conditions, and the tests then step time, switch the network or alter the server's reply before
 * reading time, trust, store and received requests. Settings and stored values have to be in place
 * before Launch starts the clock.
 */
#include "data/time/ValidatedTime.h"

#include "data/DataTest.h"
#include "data/server/DataServerRequest.h"
#include "data/time/NtpDatagram.h"
#include "data/time/ValidatedTimeConfiguration.h"
#include "platform/PlatformSettings.h"
#include "platform/device/Clock.h"
#include "platform/network/Network.h"
#include "toolkit/timing/UpdateRunner.h"

#include <netinet/in.h>
#include <unistd.h>

namespace plumette {
namespace {

const DateTime kDeviceTime(2026, 3, 2, 12);
// Two days is far more than the error margin, which the tests place between 5 and 7 hours, so the
// device's own time cannot pass for the server's.
const DateTime kServerTime = kDeviceTime.AddDays(2);

// Builds a datagram that is zero but for bytes 40 to 43, the whole seconds since 1900 of the
// transmit timestamp, high byte first. The narrowing cast keeps the low 32 bits, so a date past
// the wrap comes out as a real server would send it: 2040 is 4417977600 seconds, sent as
// 123010304.
std::string Reply(DateTime time) {
    const auto seconds = static_cast<std::uint64_t>((time - DateTime(1900, 1, 1)).TotalSeconds());
    std::string reply(NtpDatagram::kSize, '\0');
    for (int i = 0; i < 4; ++i)
        reply[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
    return reply;
}

/// A time server on loopback, which takes its turn in each frame.
class TimeServer : public Tracked {
public:
    // The address names no port, so bind picks a free one and getsockname reads it back. Launch
    // needs that number for the settings.
    TimeServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        World::AddSystem(Phase::Audio, {this, &TimeServer::Serve});
    }
    ~TimeServer() override { close(m_Socket); }

    // Goes to the sender of the last request received, so at least one must have arrived. Tests
    // also call it directly, to answer long after the request.
    void AnswerLatest(const std::string& bytes) {
        sendto(m_Socket, bytes.data(), bytes.size(), 0, &m_Client, sizeof m_Client);
    }

    int port = 0;
    /// Nothing keeps it silent.
    std::optional<std::string> reply;
    // Grows in step with requestSeconds: the same index in both means the same request.
    std::vector<std::string> requests;
    std::vector<double> requestSeconds;

private:
    // Takes at most one datagram a frame and does not wait for one, since the client runs in the
    // same frame loop and could not send while this blocked.
    void Serve() {
        char request[100];
        sockaddr client{};
        socklen_t size = sizeof client;
        const ssize_t length = recvfrom(m_Socket, request, sizeof request, MSG_DONTWAIT, &client, &size);
        if (length < 0)
            return;
        // Kept even when no reply is set, so that AnswerLatest can still reach the client later.
        m_Client = client;
        requests.emplace_back(request, length);
        requestSeconds.push_back(Clock::SecondsSinceStart());
        if (reply)
            AnswerLatest(*reply);
    }

    int m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr m_Client{};
};

class TrustedClock : public DataTest {
protected:
    // The 15 frames at the end are about half a second, which the time sums in the tests have to
    // include. Without withStore no store exists while the clock starts.
    void Launch(DateTime deviceTime, bool online, bool withStore = true) {
        if (withStore)
            Store();
        PlatformSettings::Set("timeServer.host", "127.0.0.1");
        PlatformSettings::Set("timeServer.port", std::to_string(m_Server.port));
        Clock::Set(deviceTime);
        Network::SetOnline(online);
        UpdateRunner::CreateInstance();
        ValidatedTime::PrewarmInstance();
        StepFrames(15);
    }

    // Positive when the validated time is ahead of the given one.
    static double SecondsFrom(DateTime time) { return (ValidatedTime::UtcTime() - time).TotalSeconds(); }

    TimeServer m_Server;
};

TEST(NtpDatagram, ReadsFractionsAndTheYearsAfterItsSecondsWrap) {
    std::string reply = Reply(DateTime(2024, 1, 1));
    // Byte 44 is the top byte of the fraction, so 0x80 there is half a second, the 500 ms expected
    // below.
    reply[44] = '\x80';
    EXPECT_EQ(NtpDatagram::FromBytes(reply)->TransmitTime(), DateTime(2024, 1, 1, 0, 0, 0, 500));
    EXPECT_EQ(NtpDatagram::FromBytes(Reply(DateTime(2040, 1, 1)))->TransmitTime(), DateTime(2040, 1, 1));
    // One byte short of a whole datagram.
    EXPECT_FALSE(NtpDatagram::FromBytes(reply.substr(1)));
}

TEST_F(TrustedClock, FollowsTheDeviceUntilTheServerAnswers) {
    std::vector<bool> verdicts;
    ValidatedTime::TrustChanged.Add(&m_Server, [&](bool trusted) { verdicts.push_back(trusted); });
    m_Server.reply = Reply(kServerTime);
    Launch(kDeviceTime, false);
    EXPECT_NEAR(SecondsFrom(kDeviceTime), 0.5, 0.1);
    EXPECT_FALSE(ValidatedTime::IsTrusted());

    Network::SetOnline(true);
    ASSERT_TRUE(StepUntil(ValidatedTime::IsTrusted));
    // 0x23 is NTP version 4 in client mode. The other 47 bytes stay zero, and a single request was
    // enough.
    EXPECT_THAT(m_Server.requests, testing::ElementsAre("\x23" + std::string(47, '\0')));
    // In the frame of the answer the verdict still rests on the stored values, which trust nothing yet.
    EXPECT_THAT(verdicts, testing::IsEmpty());

    // Neither the device's clock nor an answer that is no newer moves it now.
    StepSeconds(10);
    Clock::Advance(TimeSpan::FromDays(30));
    World::NotifyPause(false);
    StepSeconds(1);
    // The second request was answered with the same kServerTime as the first. Taking it would have
    // set the clock back and left less than 10 + 1 = 11 seconds here, while following the device
    // would have added 30 days.
    EXPECT_EQ(m_Server.requests.size(), 2u);
    EXPECT_NEAR(SecondsFrom(kServerTime), 11, 0.2);
}

TEST_F(TrustedClock, AnAnswerIsJudgedByTheValuesStoredBeforeIt) {
    std::vector<bool> verdicts;
    ValidatedTime::TrustChanged.Add(&m_Server, [&](bool trusted) { verdicts.push_back(trusted); });
    // The stored time is an hour behind the coming answer, which is within the margin, but two
    // days less an hour ahead of the device. So the launch gives no trust and the answer does.
    Store().Save("UtcServerTime", kServerTime.AddHours(-1).ToString());
    Store().Save("SecondsSinceServerResponse", "0");
    m_Server.reply = Reply(kServerTime);
    Launch(kDeviceTime, false);
    EXPECT_FALSE(ValidatedTime::IsTrusted());

    Network::SetOnline(true);
    ASSERT_TRUE(StepUntil([] { return ValidatedTime::UtcTime() >= kServerTime; }));
    EXPECT_THAT(verdicts, testing::ElementsAre(true));
    // The older value is still stored in the frame of the answer, which shows what the verdict was
    // compared with. The new one is there three frames later.
    EXPECT_EQ(Store().Load("UtcServerTime", ""), kServerTime.AddHours(-1).ToString());
    StepFrames(3);
    EXPECT_EQ(Store().Load("UtcServerTime", ""), kServerTime.ToString());
    EXPECT_TRUE(ValidatedTime::IsTrusted());
}

TEST_F(TrustedClock, WithoutAStoreAnAnswerSetsTheTimeAndNoTrust) {
    m_Server.reply = Reply(kServerTime);
    Launch(kDeviceTime, true, false);
    EXPECT_TRUE(SaveManager::IsInstanceNull());
    StepSeconds(2);
    ASSERT_FALSE(m_Server.requests.empty());
    // The answer may arrive at any point of the launch or of the two seconds after it, so up to
    // about 2.5 seconds can have run since.
    EXPECT_NEAR(SecondsFrom(kServerTime), 0, 3);
    EXPECT_FALSE(ValidatedTime::IsTrusted());
    EXPECT_TRUE(SaveManager::IsInstanceNull());
}

TEST_F(TrustedClock, TrustOutlivesARunOnlyWithinTheMargin) {
    m_Server.reply = Reply(kServerTime);
    Launch(kDeviceTime, true);
    ASSERT_TRUE(StepUntil(ValidatedTime::IsTrusted));
    // The answer reaches the store some frames after it is taken, and the next runs have nothing
    // else to go by.
    StepFrames(5);
    // The runs are offline, so trust rests on the stored time against the device's: 5 hours is
    // within the margin, 7 is outside it in either direction.
    for (const auto& [hours, trusted] : {std::pair(5, true), {7, false}, {-7, false}}) {
        Quit();
        Launch(kServerTime.AddHours(hours), false);
        EXPECT_EQ(ValidatedTime::IsTrusted(), trusted) << hours;
    }
}

TEST_F(TrustedClock, RunningTimeUsesUpTrustEvenWhenTheDeviceClockIsHeldBack) {
    Store().Save("UtcServerTime", kServerTime.ToString());
    Store().Save("SecondsSinceServerResponse", "2900");
    Launch(kServerTime, false);
    // Sets the margin to 3600 seconds on the running instance, so it has to follow Launch.
    ValidatedTime::Instance().Configuration().OnDataServerResponse({R"({"ErrorMargin": {"Hours": 1}})"});
    // With the launch, 598.5 seconds have run here and 601.5 after the next step. The two steps
    // bracket the moment at which trust is used up, so change them together.
    StepSeconds(598);
    EXPECT_EQ(Store().Load("SecondsSinceServerResponse", ""), "3500");
    EXPECT_TRUE(ValidatedTime::IsTrusted());
    StepSeconds(3);
    EXPECT_FALSE(ValidatedTime::IsTrusted());
}

TEST_F(TrustedClock, AStoreThatComesUpLaterHoldsTheTwoKeysAsOrdinaryOnes) {
    Launch(kDeviceTime, false, false);
    EXPECT_TRUE(SaveManager::IsInstanceNull());
    for (const char* key : {"UtcServerTime", "SecondsSinceServerResponse"})
        EXPECT_FALSE(Store().ContainsKey(key)) << key;
}

TEST_F(TrustedClock, ASilentServerGetsFiveRequestsASecondApartAndALateAnswerIsIgnored) {
    Launch(kDeviceTime, true);
    StepSeconds(10);
    ASSERT_EQ(m_Server.requests.size(), 5u);
    // Five requests have four gaps of a second between them.
    EXPECT_NEAR(m_Server.requestSeconds[4] - m_Server.requestSeconds[0], 4, 0.2);
    m_Server.AnswerLatest(Reply(kServerTime));
    // Long enough to show that the late answer has no effect, yet short of the next round of
    // requests, which falls within the 15 seconds after it.
    StepSeconds(280);
    EXPECT_FALSE(ValidatedTime::IsTrusted());
    EXPECT_EQ(m_Server.requests.size(), 5u);

    m_Server.reply = Reply(kServerTime);
    EXPECT_TRUE(StepUntil(ValidatedTime::IsTrusted, 15));
}

TEST_F(TrustedClock, CallersShareOneRequestWhichBadAnswersEndEarly) {
    Launch(kDeviceTime, false);
    // The clock would send requests of its own and spoil the count below.
    Destroy(&ValidatedTime::Instance().Object());
    Network::SetOnline(true);
    m_Server.reply = std::string(NtpDatagram::kSize, '\0');
    NtpClient client;
    int timeouts = 0;
    const Callback<> first = [&] { timeouts += 1; }, second = [&] { timeouts += 10; };
    for (const auto& onTimeout : {first, second, first})
        client.RequestInternetTime([] { FAIL() << "a zero timestamp was accepted"; }, onTimeout, 60);
    StepSeconds(2);
    // 1 + 10: the callback handed in twice is called once, otherwise this would be 12.
    EXPECT_EQ(timeouts, 11);
    // All five tries fit into two seconds although each may wait 60, because an unusable answer
    // ends its try at once.
    EXPECT_EQ(m_Server.requests.size(), 5u);
}

// Offline is the game's ordinary state: a time server that cannot be found is a warning once a run, however
// often the clock asks, and none set is no line at all.
TEST_F(TrustedClock, ATimeServerThatCannotBeFoundIsOneWarningARunAndNoneSetIsNone) {
    Launch(kDeviceTime, false);
    Destroy(&ValidatedTime::Instance().Object());
    Network::SetOnline(true);
    // A headless run reaches loopback only, so the look-up of any other name fails.
    const std::pair<std::string, std::size_t> cases[] = {{"", 0}, {"time.invalid", 1}, {"time.invalid", 0}};
    // The third case repeats the second with a new client and expects no line, so the warning must
    // be remembered beyond the life of one client.
    for (const auto& [host, lines] : cases) {
        SCOPED_TRACE(host);
        PlatformSettings::Set("timeServer.host", host);
        m_Log.lines.clear();
        m_Log.errors.clear();
        NtpClient client;
        for (int request = 0; request < 3; ++request) {
            bool timedOut = false;
            client.RequestInternetTime([](DateTime) {}, [&] { timedOut = true; }, 1);
            // Five tries of one second each end within the 6 seconds allowed.
            EXPECT_TRUE(StepUntil([&] { return timedOut; }, 6));
        }
        EXPECT_THAT(m_Log.errors, testing::IsEmpty());
        EXPECT_EQ(std::ranges::count_if(m_Log.lines,
                                        [](std::string_view line) {
                                            return line.starts_with("Could not find the time server");
                                        }),
                  lines);
    }
    EXPECT_THAT(m_Server.requests, testing::IsEmpty());
}

} // namespace
} // namespace plumette
