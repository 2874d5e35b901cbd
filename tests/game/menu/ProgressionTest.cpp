/*
 * Tests how completed designs turn into levels, rewards, waiting times and guidance steps, and how
 * all of that survives a restart. The fixture builds the services over a simulated clock and feeds
 * them small documents in place of server responses. Completing a design advances the level and
 * starts a payoff; ending the payoff brings up the next design. Launch() rebuilds the services
 * from the save store, which is how a restart is imitated, while the fixture keeps collecting
 * telemetry events.
 */
#include "data/saving/SaveManager.h"
#include "data/server/DataServerRequest.h"
#include "framework/core/Services.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/menu/progression/RewardService.h"
#include "platform/device/Clock.h"
#include "support/TestPlatform.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/timing/UpdateRunner.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;
using Step = eFtuxStepsType;

constexpr std::string_view kRewards = R"({
    "Free": [{"Id": "f"}],
    "Onboarding": [{"Id": "o0"}, {"Id": "o1"}, {"Id": "o2"}],
    "Progression": [{"Id": "p0"}, {"Id": "p1"}, {"Id": "p2"}]})";

// A fragment without outer braces, so that Launch() can put options in front. Level C gives
// nothing, D leaves the number out and gets one reward, and E asks for more than are left.
constexpr std::string_view kLevels = R"("Levels": [
    {"ChallengeId": "A", "NbOfRewardsGiven": 2}, {"ChallengeId": "B", "NbOfRewardsGiven": 2},
    {"ChallengeId": "C", "NbOfRewardsGiven": -1}, {"ChallengeId": "D"}, {"ChallengeId": "E", "NbOfRewardsGiven": 5}])";

std::vector<std::string> Ids(const std::vector<Reward>& rewards) {
    const auto ids = rewards | std::views::transform(&Reward::Id);
    return {ids.begin(), ids.end()};
}

struct Progression : testing::Test {
    Progression() {
        UpdateRunner::CreateInstance();
        // Noon here is 08:00 in the progression's zone, the hour that the tests of saved times and
        // daily windows reckon with.
        Clock::Set(DateTime(2025, 3, 10, 12));
        VeltoTelemetry::EventLogged().Add(&m_Listener,
                                          [this](const sQueuedEvent& event) { events.push_back(event); });
        Launch();
    }

    /// Builds the services anew from what is saved, and gives them the small documents above.
    void Launch(std::string_view options = "") {
        ftux = std::make_shared<FtuxService>();
        PlumetteServices::Set<FtuxService>(ftux);
        const auto rewards = std::make_shared<RewardService>();
        rewards->Configuration().OnDataServerResponse({.Data = std::string(kRewards)});
        game = std::make_shared<ProgressionService>(rewards);
        PlumetteServices::Set<ProgressionService>(game);
        Serve(fmt::format("{{{}{}}}", options, kLevels));
    }

    void Serve(std::string document) {
        game->Configuration().OnDataServerResponse({.Data = std::move(document)});
    }

    // Ends each payoff as well, without which the next design would not be offered.
    void Complete(int designs = 1) {
        while (designs-- > 0) {
            game->ChallengeCompleted(false);
            game->SetIsInPayoff(false);
        }
    }

    // The frame after the clock's jump lets the services notice the new time.
    static void Pass(double minutes) {
        Clock::Advance(TimeSpan::FromMinutes(minutes));
        StepFrames();
    }

    // Lists the earned ids in the fixed order of the documents, each followed by a space, so
    // results compare as plain strings.
    std::string Earned() {
        game->RefreshRewardList();
        std::string earned;
        for (const std::string id : {"f", "o0", "o1", "o2", "p0", "p1", "p2"})
            earned += game->IsEarned(id) ? id + " " : "";
        return earned;
    }

    // Each event of this name must carry the parameter, as its value is read without a check.
    std::vector<std::string> Logged(std::string_view name, std::string_view parameter) const {
        std::vector<std::string> values;
        for (const sQueuedEvent& event : events) {
            if (event.EventName == name)
                values.push_back(event.Parameters.Find(parameter)->value());
        }
        return values;
    }

    LogCapture log;
    TestPlatform platform;
    std::vector<sQueuedEvent> events;
    std::shared_ptr<FtuxService> ftux;
    std::shared_ptr<ProgressionService> game;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(Progression, EveryViewOfTheRewardsAgreesAcrossTheListsAndARestart) {
    // Levels draw on the onboarding list and then carry on into the progression list: B takes the
    // last onboarding reward and the first progression one. E asks for five but only p2 remains.
    const std::vector<std::string> gifts[] = {{"o0", "o1"}, {"o2", "p0"}, {}, {"p1"}, {"p2"}};
    std::string earned = "f ";
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(Ids(game->GetLevelRewards(level)), gifts[level]);
        game->ChallengeCompleted(false);
        EXPECT_THAT(game->NewRewards(), testing::ElementsAreArray(gifts[level]));
        for (const std::string& id : gifts[level])
            earned += id + " ";
        EXPECT_EQ(Earned(), earned);

        Launch();
        EXPECT_EQ(Earned(), earned);
        // The third onboarding reward comes with the second design, so onboarding is complete from
        // level index 1 on. The event below is logged once, with that count of designs, despite
        // the restarts.
        EXPECT_EQ(game->Rewards().OnboardingComplete(), level > 0);
    }
    // Level C unlocks nothing and so leaves no event.
    EXPECT_THAT(Logged("UnlockItem", "item_name"), ElementsAre("o0, o1", "o2, p0", "p1", "p2"));
    EXPECT_THAT(Logged("OnboardingComplete", "OnboardingComplete"), ElementsAre("2"));
}

TEST_F(Progression, ARewardListedTwiceIsEarnedOnceAndIsNewOnlyTheFirstTime) {
    const auto rewards = std::make_shared<RewardService>();
    rewards->Configuration().OnDataServerResponse({.Data = R"({
        "Free": [{"Id": "f", "Type": "STICKERS"}, {"Id": "f", "Type": "STICKERS"}],
        "Onboarding": [{"Id": "f", "Type": "STICKERS"}, {"Id": "o1", "Type": "STICKERS"}, {"Id": "o1", "Type": "STICKERS"}]})"});
    game = std::make_shared<ProgressionService>(rewards);
    PlumetteServices::Set<ProgressionService>(game);
    Serve(fmt::format("{{{}}}", kLevels));
    EXPECT_EQ(Ids(game->GetUnlockedRewardsOfType(eNailViewActivity::STICKERS)),
              std::vector<std::string>{"f"});

    game->ChallengeCompleted(false);
    // Level A gives two rewards, but f is already owned from the free list, so only o1 counts as
    // new.
    EXPECT_THAT(game->NewRewards(), ElementsAre("o1"));
    EXPECT_EQ(Ids(game->GetUnlockedRewardsOfType(eNailViewActivity::STICKERS)),
              (std::vector<std::string>{"f", "o1"}));
    EXPECT_THAT(Logged("UnlockItem", "item_name"), ElementsAre("o1"));
}

TEST_F(Progression, WithoutOnboardingRewardsTheFirstDesignEndsTheOnboardingThoughItGivesNothing) {
    const auto rewards = std::make_shared<RewardService>();
    rewards->Configuration().OnDataServerResponse(
        {.Data = R"({"Free": [], "Onboarding": [], "Progression": [{"Id": "p0"}]})"});
    game = std::make_shared<ProgressionService>(rewards);
    PlumetteServices::Set<ProgressionService>(game);
    Serve(
        R"({"Levels": [{"ChallengeId": "A", "NbOfRewardsGiven": 0}, {"ChallengeId": "B", "NbOfRewardsGiven": 1}]})");
    // An empty onboarding list does not count as finished until a first design is done.
    EXPECT_FALSE(game->Rewards().OnboardingComplete());
    Complete();
    EXPECT_TRUE(game->Rewards().OnboardingComplete());
    EXPECT_FALSE(game->IsOnboardingActive()) << "nothing makes the onboarding levels active";
    EXPECT_THAT(Logged("OnboardingComplete", "OnboardingComplete"), ElementsAre("1"));
}

TEST_F(Progression, TheNextDesignIsOfferedOnceThePayoffIsOverOrAfterARestart) {
    const std::string first = game->CurrentChallengeId();
    game->ChallengeCompleted(false);
    EXPECT_TRUE(game->IsRewardInPayoff("o0"));
    // During the payoff the finished design stays the current one.
    EXPECT_EQ(game->CurrentChallengeId(), first);
    game->SetIsInPayoff(false);
    EXPECT_FALSE(game->IsRewardInPayoff("o0"));
    EXPECT_EQ(game->CurrentChallengeId(), "B");

    game->ChallengeCompleted(false);
    Launch();
    // The payoff itself is not resumed after a restart, but the completed level is, so the game
    // moves past B.
    EXPECT_FALSE(game->IsInPayoff());
    EXPECT_NE(game->CurrentChallengeId(), "B");
}

TEST_F(Progression, AWindowRunsFromItsFirstDesignAndHoldsOneDuringOnboardingThenThree) {
    int resets = 0;
    game->DailyResetAction.Add([&] { ++resets; });
    Complete();
    EXPECT_EQ(SaveManager::Instance().Load("PROGRESSION_LAST_RESET", ""), "03/10/2025 08:00:00");
    // The window lasts 720 minutes: at 719 nothing is left to play, at 721 one design is, the
    // allowance during onboarding.
    Pass(719);
    EXPECT_EQ(game->ChallengesLeft(), 0);
    Pass(2);
    EXPECT_EQ(game->ChallengesLeft(), 1);

    Pass(1000);
    // The idle 1000 minutes start no window; this design does. It also completes the onboarding,
    // so the allowance becomes three and two remain.
    Complete();
    EXPECT_EQ(game->ChallengesLeft(), 2);
    Pass(700);
    Complete(2);
    EXPECT_FALSE(game->AreChallengesLeft());
    // 700 + 21 = 721 minutes after that window's first design, a full set of three is back. The
    // two windows that ran out make two resets.
    Pass(21);
    EXPECT_EQ(game->ChallengesLeft(), 3);
    EXPECT_EQ(resets, 2);
}

TEST_F(Progression, TheGuidedDesignHoldsItsWindowUntilFreeStyleHasBeenIntroduced) {
    ftux->SetCurrentFtuxStep(Step::REWARD_PAYOFF);
    game->ChallengeCompleted(true);
    // Longer than a whole window, yet no design comes back while the guidance has not moved on.
    // The guided design also adds nothing to the total checked at the end.
    Pass(721);
    EXPECT_EQ(game->ChallengesLeft(), 0);
    ftux->MoveToNextStep();
    Pass(721);
    EXPECT_EQ(game->ChallengesLeft(), 1);
    EXPECT_EQ(game->TotalChallengesCompleted(), 0);
}

TEST_F(Progression, ADailyWindowStartsAtTheRechargeHourOfTheSameDate) {
    // It is 08:00 in the progression's zone.
    for (const auto& [hour, hoursLeft] : {std::pair{5, 21}, {10, 26}, {99, 39}, {-3, 16}}) {
        // Otherwise the window started by the previous hour would still be in force.
        SaveManager::Instance().ClearPreferences();
        Launch(fmt::format(R"("TimerType": 0, "RechargeHour": {},)", hour));
        Complete();
        EXPECT_NEAR(game->TimeUntilRefresh().TotalSeconds(), hoursLeft * 3600 - 1, 0.5) << hour;
    }
}

TEST_F(Progression, AfterTheLastLevelAnyDesignButTheLastIsOfferedWithNoWait) {
    Complete(5);
    Pass(721);
    std::set<std::string> offered;
    for (int i = 0; i < 60; ++i) {
        game->ChallengeCompleted(false);
        StepFrames();
        // Once all levels are done, designs no longer use up the allowance, and no payoff has to
        // be ended between them.
        ASSERT_EQ(game->ChallengesLeft(), 3);
        offered.insert(game->CurrentChallengeId());
    }
    // E, the last level's design, is not among those offered again.
    EXPECT_THAT(offered, ElementsAre("A", "B", "C", "D"));
    EXPECT_EQ(game->CurrentLevel(), 5);
    EXPECT_FALSE(game->IsInPayoff());
}

TEST_F(Progression, DocumentsWithoutLevelsAreRefusedAndAShorterOneEndsTheGame) {
    Complete(3);
    Serve(R"({"Levels": []})");
    Serve(R"({"RechargeHour": 4})");
    // Both documents are refused with one error each, and the five levels from before stay in use.
    EXPECT_EQ(game->MaxLevel(), 5);
    EXPECT_EQ(log.errors.size(), 2u);

    Serve(R"({"Levels": [{"ChallengeId": "Only"}]})");
    Complete();
    EXPECT_EQ(game->CurrentChallengeId(), "Only");
    // Rewards are worked out anew from the levels served: a single level without a number gives
    // one reward, so o1 and the later ones are no longer earned although more designs were
    // completed.
    EXPECT_EQ(Earned(), "f o0 ");
}

TEST_F(Progression, TheWindowSurvivesARestartUnlessItsStartCannotBeRead) {
    Complete(3);
    Clock::Set(DateTime(2025, 3, 20, 12));
    for (const auto& [start, played] :
         {std::pair{"03/20/2025 07:00:00", 3}, {"20.03.2025 07:00:00", 3}, {"yesterday", 0}}) {
        SaveManager::Instance().Save("PROGRESSION_LAST_RESET", start);
        Launch();
        EXPECT_EQ(game->CompletedDailyChallenges(), played) << start;
    }
}

TEST_F(Progression, GuidanceResumesAtItsMajorStepAndEndsOnce) {
    for (int i = 0; i < 3; ++i) {
        ftux->MoveToNextStep();
        ftux->MoveToNextFreestyleStep();
    }
    EXPECT_EQ(ftux->CurrentFtuxStep(), Step::FIRST_DAILY_MANI);
    EXPECT_EQ(SaveManager::Instance().Load("FtuxSaveKey", ""),
              R"({"m_CurrentFtuxStep":20,"m_CurrentFreestyleFtuxStep":22,"CurrentMainFtuxStep":20})");

    Launch();
    // A restart goes back to the intro that precedes the step reached, not to that step itself.
    EXPECT_EQ(ftux->CurrentFtuxStep(), Step::FIRST_DAILY_MANI_INTRO);
    ftux->ForceNextStep();
    // Forcing skips the minor step in between and lands on the next intro.
    EXPECT_EQ(ftux->CurrentFtuxStep(), Step::FREESTYLE_INTRO);

    int completions = 0;
    ftux->FtuxCompletedAction.Add([&] { ++completions; });
    ftux->StartFtuxTimer();
    StepSeconds(3);
    // Moves of both kinds that come after the end must not complete the guidance a second time.
    for (int i = 0; i < 6; ++i) {
        ftux->MoveToNextStep();
        ftux->MoveToNextFreestyleStep();
    }
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Logged("FTUXComplete", "duration"), ElementsAre("3"));
}

TEST_F(Progression, UnreadableGuidanceStartsOver) {
    SaveManager::Instance().Save("FtuxSaveKey", R"({"m_CurrentFtuxStep":990,)");
    // The saved text is cut off in the middle, and a new service reads it when constructed.
    EXPECT_EQ(FtuxService().CurrentFtuxStep(), Step::MAIN_MENU_INTRO);
}

} // namespace
} // namespace plumette
