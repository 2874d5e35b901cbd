/*
 * Checks the records that one advertisement request leaves behind: the queue, the status listener
 * of a service with its time-out, and the clock functions. The listener joins these parts: a
 * status sent to it is stored, raised to subscribers and may end the running timer. Time passes
 * only when a test steps frames or moves the clock, so the limits can be checked closely.
 */
#include "ads/records/AdRequest.h"
#include "ads/records/AdService.h"
#include "ads/records/AdUtils.h"
#include "platform/device/Clock.h"
#include "support/TestPlatform.h"
#include "toolkit/timing/UpdateRunner.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;
using Status = eAdvertisementServiceStatus;
using TimerType = AdvertisementTimerTracker::eTimerType;

class AdRecords : public testing::Test {
protected:
    // The platform member is built before this body runs, so the runner is created on top of it.
    AdRecords() { UpdateRunner::CreateInstance(); }

    TestPlatform m_Platform;
};

TEST_F(AdRecords, TheQueueHandsRequestsOutInTheirOrder) {
    AdRequestQueue queue;
    EXPECT_EQ(queue.Get(), nullptr);
    EXPECT_EQ(queue.Count(), 0u);
    // The first request is read in full below, to show the values that a request has when its
    // maker gives only location, number and prefix.
    for (const char* location : {"MainMenu", "InGame"})
        queue.Add(std::make_shared<AdRequest>(std::make_shared<Advertisement>(location, 0.0f, "Nail"),
                                              AdRequest::eType::SHOW_AD));
    const auto first = queue.Get();
    EXPECT_EQ(std::tuple(first->Ad()->Location(), first->Ad()->LocationPrefix(),
                         first->Ad()->IgnoreTimersValue(), first->ViewLocation()),
              std::tuple("MainMenu", "Nail", false, std::nullopt));
    EXPECT_EQ(queue.Get()->Ad()->Location(), "InGame");
    EXPECT_EQ(queue.Get(), nullptr);
}

TEST_F(AdRecords, EveryStatusIsRecordedAndRaisedToEachSubscriberOnce) {
    AdStatusListener listener("IRONSOURCE");
    EXPECT_EQ(listener.Status(), Status::UNKNOWN);
    EXPECT_EQ(listener.AdInfo().ServiceName, "IRONSOURCE");
    // This list is shared between records, so a test that added a location to it would change what
    // is expected here.
    EXPECT_THAT(*listener.AdInfo().LocationsServed, ElementsAre("DEFAULT"));

    std::vector<Status> heard;
    const Callback<AdStatusListener&> callback = [&heard](AdStatusListener& record) {
        // Reads the status back from the record, so the test holds only if the status is stored
        // before subscribers are called.
        heard.push_back(record.Status());
    };
    listener.Subscribe(callback);
    // The same callback is added twice on purpose; each status must still be heard once. Keeping
    // it in one variable also lets Unsubscribe find it.
    listener.Subscribe(callback);
    for (const Status status : {Status::AD_CACHE_REQUESTED, Status::AD_DISPLAYED, Status::AD_DISMISSED})
        listener.SendServiceStatus(status);
    EXPECT_THAT(heard, ElementsAre(Status::AD_CACHE_REQUESTED, Status::AD_DISPLAYED, Status::AD_DISMISSED));
    listener.Unsubscribe(callback);
    listener.SendServiceStatus(Status::UNKNOWN);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(EnumName(Status::AD_CACHE_TIME_OUT), "AD_CACHE_TIME_OUT");
}

TEST_F(AdRecords, EveryRecordSharesOneServedList) {
    AdStatusListener first("IRONSOURCE"), second("VELTONETWORKHUB");
    // These are pointers, so equality means the very same list and not just equal contents.
    EXPECT_EQ(first.AdInfo().LocationsServed, second.AdInfo().LocationsServed);
    EXPECT_EQ(first.AdInfo().LocationsServed, AdService::Info::Empty().LocationsServed);
}

TEST_F(AdRecords, ATimeOutCountsUnscaledFramesAndSkipsTheFrameOfAResume) {
    AdStatusListener listener("IRONSOURCE");
    listener.StartAdvertisementTimer(TimerType::AD_CACHING, 1);
    // Held by the test, because the listener lets go of a tracker that is stopped or replaced.
    const auto tracker = listener.RunningTimer();
    ASSERT_TRUE(tracker && tracker->IsRunning());
    EXPECT_EQ(tracker->Type(), TimerType::AD_CACHING);
    StepSeconds(0.9f);
    EXPECT_TRUE(tracker->IsRunning());
    // The next frame after a resume is not counted, so the time left stays as it is. About 0.1
    // seconds remain then, and the 0.2 below use them up.
    listener.ResumeTimer();
    const float left = tracker->TimeLeft();
    StepFrames(1);
    EXPECT_EQ(tracker->TimeLeft(), left);
    StepSeconds(0.2f);
    EXPECT_FALSE(tracker->IsRunning());

    // A replaced tracker runs on; a stopped one does not.
    listener.StartAdvertisementTimer(TimerType::AD_CACHING, 1);
    const auto replaced = listener.RunningTimer();
    listener.StartAdvertisementTimer(TimerType::AD_DISPLAY, 5);
    StepSeconds(0.5f);
    EXPECT_LT(replaced->TimeLeft(), 1);
    listener.StopAdvertisementTimer();
    EXPECT_EQ(listener.RunningTimer(), nullptr);
    // The replaced tracker has now seen 0.5 and 1 seconds against its limit of 1, although the
    // listener no longer has any timer.
    StepSeconds(1);
    EXPECT_FALSE(replaced->IsRunning());
}

TEST_F(AdRecords, ADisplayEndsTheRunningTimeOut) {
    AdStatusListener listener("IRONSOURCE");
    listener.StartAdvertisementTimer(TimerType::AD_DISPLAY, 10);
    const auto tracker = listener.RunningTimer();
    // No frame is stepped in this test, so the timer cannot run out by itself: the request leaves
    // it running, and only the display stops it.
    listener.SendServiceStatus(Status::AD_DISPLAY_REQUESTED);
    EXPECT_TRUE(tracker->IsRunning());
    listener.SendServiceStatus(Status::AD_DISPLAYED);
    EXPECT_FALSE(tracker->IsRunning());
    EXPECT_EQ(listener.RunningTimer(), nullptr);
}

TEST_F(AdRecords, ClockFunctionsCountWholeSeconds) {
    Clock::Set(DateTime(2026, 3, 2, 12));
    const double now = AdUtils::GetUnixTimestamp();
    EXPECT_EQ(now, 1772452800);
    EXPECT_EQ(AdUtils::FromUnixTimeStamp(now), DateTime(2026, 3, 2, 12));
    // The fraction is dropped and not rounded: 90.7 seconds count as 90, also when the start lies
    // half a second later.
    Clock::Advance(TimeSpan::FromSeconds(90.7));
    EXPECT_EQ(AdUtils::GetSecondsSinceDisplayed(now), 90);
    EXPECT_EQ(AdUtils::GetSecondsSinceInitialization(now + 0.5), 90);
    EXPECT_EQ(AdUtils::GetUnixTimestamp(), now + 90);
    EXPECT_GT(AdUtils::GetValidatedUnixTimestamp(), 0);
}

} // namespace
} // namespace plumette
