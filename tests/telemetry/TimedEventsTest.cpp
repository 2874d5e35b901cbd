/*
 * Checks the timers that measure named events: how they add up frame time, when they are reported,
 * and what survives the end of a run. The fixture owns a manager and sees its reports in two
 * places, a handler that copies ended timers into a list and the log file that the manager's
 * logger writes. Time passes only when a test steps the world, so the expected durations follow
 * from the steps. A relaunch drops the manager and makes another on the saved data, which is how
 * unfinished timers come back.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "data/DataTest.h"
#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "framework/pause/PauseManager.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "telemetry/core/VeltoTelemetryWrapperConfiguration.h"
#include "telemetry/timed/TimedEventsManager.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {
namespace {

struct Report {
    std::string name, id, parameters;
    float time;
};

class TimedEvents : public DataTest {
protected:
    TimedEvents() { Start(); }

    void Start() {
        UpdateRunner::CreateInstance();
        m_Manager = std::make_unique<TimedEventsManager>();
        // This handler is added once the constructor has run, so timers that a new manager reports
        // while it is made do not get into m_Reports. Tests that relaunch read the log for those.
        m_Manager->OnEventEnded.Add([this](const TelemetryTimer& timer) {
            m_Reports.push_back(
                {timer.EventName(), timer.EventId(), timer.ParametersString(), timer.AccumulatedTime()});
        });
    }

    /// The app ends without a flush; the next run makes its manager again.
    void Relaunch() {
        m_Manager.reset();
        Kill();
        Start();
    }

    static std::vector<std::string> LogLines() {
        // Each entry ends with a newline, so Split adds an empty last element: one entry gives 2
        // lines, two entries give 3. A missing file gives none.
        const auto file = Files::Read(TimedEventsLogger(TimedEventsManager::DEFAULT_SAVE_KEY).LogFilePath());
        return file ? Split(*file, "\n") : std::vector<std::string>{};
    }

    std::unique_ptr<TimedEventsManager> m_Manager;
    std::vector<Report> m_Reports;
};

TEST(TelemetryTimers, ASavedTextKeyThatHoldsNoTextReadsAsNoneAndAMissingOneLeavesTheField) {
    TelemetryTimer timer("Painting", R"({"colour": "red"})");
    timer.SetEventId("7");
    // The id's key is present but holds a number, so the old "7" is cleared. The name and the
    // parameters have no key here and stay as they were.
    timer.FromHashtable(
        {{std::string(TelemetryTimer::EVENT_ID), 12}, {std::string(TelemetryTimer::ACCUMULATED_TIME), 2.5}});
    EXPECT_EQ(timer.EventName(), "Painting");
    EXPECT_EQ(timer.EventId(), "");
    EXPECT_EQ(timer.AccumulatedTime(), 2.5f);
    const ValueTable saved = timer.ToHashtable();
    EXPECT_TRUE(saved.Find(TelemetryTimer::EVENT_ID)->IsNull());
    EXPECT_EQ(saved.Find(TelemetryTimer::PARAMETERS_JSON)->As<std::string>(), R"({"colour": "red"})");
}

TEST_F(TimedEvents, RestartingARunningTimerReportsItAndStartsAFreshOneWithTheNextId) {
    TelemetryParameters parameters{{"tool", "brush"}, {"colour", "red"}};
    m_Manager->StartTimedEvent("Manicure", parameters);
    StepSeconds(2);
    // The timer is still running, so the first one is reported with its 2 seconds. The new one
    // takes over none of its parameters.
    m_Manager->StartTimedEvent("Manicure");
    StepSeconds(1);
    m_Manager->EndTimedEvent("Manicure");

    ASSERT_EQ(m_Reports.size(), 2u);
    EXPECT_NEAR(m_Reports[0].time, 2, 0.05);
    EXPECT_NEAR(m_Reports[1].time, 1, 0.05);
    // Sorted by key, not in the order given, and without the EVENT_ID that the caller's map now
    // holds.
    EXPECT_EQ(m_Reports[0].parameters, "colour: red; tool: brush");
    EXPECT_EQ(m_Reports[1].parameters, "");
    EXPECT_THAT(m_Manager->SessionId(), testing::MatchesRegex("[0-9A-F]{32}"));
    EXPECT_EQ(m_Reports[0].id, m_Manager->SessionId() + "_0");
    EXPECT_EQ(m_Reports[1].id, m_Manager->SessionId() + "_1");
    // The caller's own map is marked with the id.
    EXPECT_EQ(parameters["EVENT_ID"], m_Reports[0].id);
    EXPECT_TRUE(m_Manager->Timers().empty());

    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    // The hour runs from 01 to 12, with no mark for morning or afternoon.
    EXPECT_THAT(lines[0], testing::MatchesRegex(
                              R"("[0-9]{4}/[0-9]{2}/[0-9]{2}","(0[1-9]|1[0-2]):[0-5][0-9]:[0-5][0-9]",)"
                              R"("Manicure","[0-9.]+",")" +
                              m_Manager->SessionId() + R"(_0","colour: red; tool: brush")"));
    EXPECT_EQ(lines[2], "");
}

TEST_F(TimedEvents, QuotesInANameOrAParameterAreDoubledInTheLog) {
    m_Manager->StartTimedEvent("Say \"hi\"", {{"said", "a \"b\", c"}});
    m_Manager->EndTimedEvent("Say \"hi\"");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    // The fields stand in quotes, so the comma in the parameter does not split it. No frame has
    // passed, which makes the time 0.
    EXPECT_THAT(lines[0], testing::HasSubstr(R"(,"Say ""hi""","0",")"));
    EXPECT_THAT(lines[0], testing::EndsWith(R"(,"said: a ""b"", c")"));
}

TEST_F(TimedEvents, AThresholdReportsLongTimersAndKeepsShortOnesToResume) {
    m_Manager->SetFlushThreshold(30);
    m_Manager->StartTimedEvent("Play");
    StepSeconds(30.1f);
    // Passing 30 seconds reports the timer without an end call. It runs on with its time back near
    // 0.
    ASSERT_EQ(m_Reports.size(), 1u);
    EXPECT_GT(m_Reports[0].time, 30);
    EXPECT_LT(m_Manager->Timers().Find("Play")->AccumulatedTime(), 0.1);

    StepSeconds(10);
    // At about 10 seconds the timer is under the threshold, so ending it brings no report. It
    // stays in the list but stands still, and the next 5 seconds add nothing.
    m_Manager->EndTimedEvent("Play");
    StepSeconds(5);
    EXPECT_EQ(m_Reports.size(), 1u);
    m_Manager->StartTimedEvent("Play");
    StepSeconds(1);
    // About 10 seconds from before and 1 from now; a fresh timer would read 1.
    EXPECT_NEAR(m_Manager->Timers().Find("Play")->AccumulatedTime(), 11, 0.1);
    EXPECT_EQ(m_Reports.size(), 1u);
}

TEST_F(TimedEvents, ALongFrameAndAPauseAddNothing) {
    std::vector<std::string> logged;
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener,
                                      [&](const sQueuedEvent& event) { logged.push_back(event.EventName); });
    m_Manager->StartTimedEvent("Play");
    // One single frame of 1.5 seconds: it is left out of the time, and a debug event is logged for
    // it.
    World::Step(1.5f);
    EXPECT_EQ(m_Manager->Timers().Find("Play")->AccumulatedTime(), 0);
    EXPECT_THAT(logged, testing::Contains("DEBUG.Timer.DeltaTime"));

    m_Manager->SetPaused(true);
    StepSeconds(2);
    EXPECT_EQ(m_Manager->Timers().Find("Play")->AccumulatedTime(), 0);
    m_Manager->SetPaused(false);

    // The game's pause holds the manager while it follows it; its timers keep their own setting (off).
    m_Manager->SetHandlingPauseManager(true);
    m_Manager->StartTimedEvent("Draw");
    PauseManager::Instance().Pause();
    StepSeconds(2);
    EXPECT_EQ(m_Manager->Timers().Find("Draw")->AccumulatedTime(), 0);
    // The game is still paused, but the manager no longer follows it, so the next 2 seconds count.
    m_Manager->SetHandlingPauseManager(false);
    StepSeconds(2);
    EXPECT_NEAR(m_Manager->Timers().Find("Draw")->AccumulatedTime(), 2, 0.05);
    PauseManager::Instance().Resume();
}

TEST_F(TimedEvents, TimersOpenAtTheEndOfARunAreReportedOnceInTheNext) {
    m_Manager->StartTimedEvent("Play", {{"hand", "left"}});
    StepSeconds(6);
    const std::string id = m_Manager->SessionId() + "_0";
    Relaunch();
    // Reported as the manager is made, to the log that subscribes first.
    auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    // The timer ran for 6 seconds, but about 5 are reported: what passed after the last save is
    // lost with the run.
    EXPECT_THAT(lines[0],
                testing::MatchesRegex(R"(.*,"Play","(4\.99|5)[0-9.]*",")" + id + R"(","hand: left")"));
    EXPECT_TRUE(m_Manager->Timers().empty());
    // The timer was reported in the run before, so this one must find nothing to report, and the
    // log keeps its single entry.
    Relaunch();
    EXPECT_EQ(LogLines().size(), 2u);
}

TEST_F(TimedEvents, AStartParameterWithoutAValueIsSavedAsNullAndLeftOutOfTheLogWhereAnEmptyOneStays) {
    m_Manager->StartTimedEvent("Play", {{"reason", std::nullopt}, {"hand", ""}});
    const std::string id = m_Manager->SessionId() + "_0";
    const TelemetryTimer& timer = *m_Manager->Timers().Find("Play");
    const Value saved = VeltoJson::jsonDecode(timer.ParametersJson());
    // Checked on its own, so that a missing key cannot pass for one that holds null.
    ASSERT_TRUE(saved.As<ValueTable>().contains("reason"));
    EXPECT_TRUE(saved.Member("reason").IsNull());
    EXPECT_EQ(timer.ParametersDictionary(), (TelemetryParameters{{"hand", ""}, {"EVENT_ID", id}}));
    StepSeconds(6);
    Relaunch();
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::EndsWith(id + R"(","hand: ")"));
}

TEST_F(TimedEvents, EditedSavedTimersAreDroppedAndAbsentOnesAreNoFailure) {
    int failures = 0;
    const auto count = [&failures] { ++failures; };
    m_Manager->StartTimedEvent("Play");
    StepSeconds(6);
    m_Manager.reset();
    const std::string saved = Store().Load(TimedEventsManager::DEFAULT_SAVE_KEY, "");
    // The edited text is still well formed and just as long, so it takes a check of the content,
    // not a parse error, to turn it down.
    Store().Save(TimedEventsManager::DEFAULT_SAVE_KEY, Replace(saved, "\"Play\"", "\"Pray\""));

    EXPECT_TRUE(TimedEventsManager::LoadTimers(std::string(TimedEventsManager::DEFAULT_SAVE_KEY)).empty());
    Event<> failed;
    failed.Add(count);
    EXPECT_TRUE(
        TimedEventsManager::LoadTimers(std::string(TimedEventsManager::DEFAULT_SAVE_KEY), &failed).empty());
    // Only the second load was given the event. It fails like the first, so a failed load does not
    // remove the saved text; a key that is absent counts as no failure, as the last lines show.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(m_Log.Contains("Failed to load timed events."));

    EXPECT_TRUE(TimedEventsManager::LoadTimers("NeverSaved", &failed).empty());
    EXPECT_EQ(failures, 1);
}

TEST_F(TimedEvents, ATimerOverTheCutoffIsDroppedWithoutALine) {
    // A timer over this many seconds is thrown away when it ends: the 3 seconds here bring neither
    // a report nor a log entry, yet the timer still leaves the list.
    VeltoTelemetry::Configuration().TimerCutoff = 2;
    m_Manager->StartTimedEvent("Play");
    StepSeconds(3);
    m_Manager->EndTimedEvent("Play");
    EXPECT_TRUE(m_Reports.empty());
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(m_Manager->Timers().empty());
    EXPECT_TRUE(m_Log.Contains("Removed timed event Play (over cutoff: "));
}

} // namespace
} // namespace plumette
