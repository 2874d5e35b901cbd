/*
 * Runs voice lines through the controller, manager and mixer and checks which events, levels and
 * clips come out. Tests define settings and clips of constant level as assets, ask for them by
 * name and step time. Callbacks append to one shared event list, and the captured output tells
 * lines apart by their level. EventsOver empties that list, so an expectation covers what happened
 * since the last time it was emptied. The later tests look at the choice of clip by locale and at
 * the lines that play once only.
 */
#include "base/Files.h"
#include "content/localisation/LocalizationService.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "framework/metadata/Paths.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceoverCollections.h"
#include "media/voice/VoiceoverManager.h"
#include "media/voice/Voiceovers.h"
#include "platform/storage/Folders.h"
#include "support/SoundCapture.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A locale with the fallback chain that a test gives it.
class ChainedLocales : public LocalizationService {
public:
    const std::optional<Locale>& GetLocale() const override { return m_Locale; }
    std::vector<Locale> GetFallbacks(const Locale& /*locale*/) const override { return m_Chain; }

    // The first tag becomes the current locale and the whole list its chain, whichever locale
    // GetFallbacks is asked about. The list must not be empty, because front() is read.
    void Use(const std::vector<std::string>& tags) {
        m_Chain.clear();
        for (const std::string& tag : tags)
            m_Chain.push_back(Locale::Parse(tag).value());
        m_Locale = m_Chain.front();
    }

private:
    std::optional<Locale> m_Locale;
    std::vector<Locale> m_Chain;
};

class VoiceoverTest : public testing::Test {
    // The voice follows a stored preference.
    TestPlatform m_Platform;

protected:
    VoiceoverTest() { LoadTestScene("[]"); }
    // The manager is shared between tests, so lines left over would reach the next one. This body
    // runs before the members are destroyed, so a callback set off here still finds events alive.
    ~VoiceoverTest() override { VoiceoverManager::Instance().UnloadAllVoiceovers(false); }

    static void Define(const std::string& name, const std::string& yaml) {
        AddTestAsset("settings/Voiceovers/" + name + ".yaml", "{" + yaml + "}");
    }

    // The clip holds one constant value, which lets a test recognise the line in the output. Its
    // path repeats the name of the line, which is how the two are matched. With no fields the
    // settings end in a comma, which a YAML flow mapping allows.
    static void DefineLine(const std::string& name, float seconds, const std::string& fields = "",
                           float value = 0.1f) {
        AddTestClip("Audio/VO/" + name, seconds, value);
        Define(name, "type: Voiceover, " + fields);
    }

    void Play(const std::string& name, const std::string& locale = "") {
        // The callbacks run in later steps, when the caller's string may be gone, so the name is
        // copied into them. The pointer in what needs no copy, since it is given string literals
        // only.
        const auto note = [this, name](const char* what) {
            return [=, this] { events.push_back(name + what); };
        };
        VOController::Play(name, {note(" start"), note(" end"), note(" pause"), note(" resume"),
                                  note(" interrupt"), note(" ignore"), nullptr, locale});
    }

    std::vector<std::string> EventsOver(float seconds) {
        StepSeconds(seconds);
        return std::exchange(events, {});
    }

    /// The levels that the output has gone through, in tenths, without the silences.
    std::vector<long> LevelsHeard() const {
        std::vector<long> levels;
        for (const float sample : heard.left) {
            // A level of 0.1 rounds to 1. Silences are skipped before the comparison, so two plays
            // at the same level with a gap between them still give a single entry.
            if (const long level = std::lround(sample * 10);
                level != 0 && (levels.empty() || levels.back() != level))
                levels.push_back(level);
        }
        return levels;
    }

    static constexpr float kMoment = 0.1f;
    SoundCapture heard;
    std::vector<std::string> events;
};

TEST_F(VoiceoverTest, ASecondLineInterruptsWaitsOrIsIgnored) {
    // A star stands for the name of the second line and is replaced in the loop below.
    const std::vector<std::string> interrupts{"First interrupt", "First end", "* start", "* end"};
    // An ignored request is answered with start and end at once, ahead of the end of First, so a
    // caller that waits for its line goes on.
    const std::vector<std::string> ignored{"* ignore", "* start", "* end", "First end"};
    const std::vector<std::string> waits{"First end", "* start", "* end"};
    const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
        {"High", "m_Priority: HIGH", interrupts},
        {"Forced", "m_Priority: LOW, m_IsForced: true", interrupts},
        {"Equal", "", ignored},
        {"Queued", "m_Priority: HIGH, m_IsQueueable: true", waits},
    };
    DefineLine("First", 1);
    // Taken by copy, because the stars in expected are replaced in place.
    for (auto [name, fields, expected] : cases) {
        DefineLine(name, 1, fields);
        Play("First");
        EXPECT_THAT(EventsOver(0.3f), ElementsAre("First start"));
        Play(name);
        for (std::string& event : expected) {
            if (event.starts_with('*'))
                event.replace(0, 1, name);
        }
        // Three seconds cover the 0.7 s left of First and the whole second line, so no case runs
        // into the next.
        EXPECT_EQ(EventsOver(3), expected);
    }
}

TEST_F(VoiceoverTest, AnInterruptionLeavesTheQueueWaiting) {
    DefineLine("First", 1, "", 0.1f);
    DefineLine("Queued", 1, "m_IsQueueable: true", 0.2f);
    DefineLine("Urgent", 1, "m_Priority: HIGH", 0.3f);
    int emptied = 0;
    // The manager outlives this test but emptied does not. The handler hangs on listener, which is
    // declared later and so destroyed first.
    const Tracked listener;
    VoiceoverManager::Instance().OnQueueEmpty.Add(&listener, [&emptied] { ++emptied; });
    for (const char* name : {"First", "Queued", "Urgent"}) {
        Play(name);
        StepSeconds(kMoment);
    }
    StepSeconds(3);
    // Urgent cuts First off at level 1 and plays at 3, and only then does Queued get its turn at
    // 2.
    EXPECT_THAT(LevelsHeard(), ElementsAre(1, 3, 2));
    EXPECT_EQ(emptied, 1);
}

TEST_F(VoiceoverTest, AskingForThePlayingLineLeavesItAlone) {
    DefineLine("A", 1, "", 0.1f);
    DefineLine("B", 1, "", 0.2f);
    Define("Tale", "type: VoiceoverSequence, m_DisableDuration: 5, m_Voiceovers: [Voiceovers/A, "
                   "Voiceovers/B, Voiceovers/A]");
    Play("A");
    Play("A");
    // Two requests before the first step give a single start, and a single end later on. A request
    // made while the line sounds is answered at once with ignore, start and end, and the last "A
    // end" belongs to the line itself.
    EXPECT_THAT(EventsOver(0.3f), ElementsAre("A start"));
    Play("A");
    EXPECT_THAT(EventsOver(0.3f), ElementsAre("A ignore", "A start", "A end"));
    EXPECT_THAT(EventsOver(1), ElementsAre("A end"));

    // The second request does not cut the sequence short, but its own disable duration holds back every
    // line after the first, and each of them is reported as ignored.
    heard.left.clear();
    Play("Tale");
    StepSeconds(0.3f);
    Play("Tale");
    // The list reads in groups: the start of the first line, three events that answer the second
    // request, the end of the first line, then ignore, start and end for B and again for the
    // second A.
    EXPECT_THAT(EventsOver(4),
                ElementsAre("Tale start", "Tale ignore", "Tale start", "Tale end", "Tale end", "Tale ignore",
                            "Tale start", "Tale end", "Tale ignore", "Tale start", "Tale end"));
    // B would have been heard as level 2.
    EXPECT_THAT(LevelsHeard(), ElementsAre(1));
    // Drops the peak so far, so that the next reading covers only the request that follows.
    heard.TakePeak();
    // Only 4.3 s have passed since the sequence was first asked for, so its disable duration of 5
    // s still holds.
    Play("Tale");
    StepSeconds(1);
    EXPECT_EQ(heard.TakePeak(), 0);
}

TEST(VoiceoverSequenceItems, NeighboursWrapOnlyAtTheEndsOfALoopingList) {
    const std::vector<std::string> abc{"a", "b", "c"};
    struct Case {
        int index;
        bool isLooping;
        std::string next, previous;
    };
    // An index just outside the list still has the neighbour on its inner side: -1 is followed by
    // "a" and 3 is preceded by "c". Looping wraps from a valid index only, so 3 has no next item
    // even then, and 4 has neither neighbour.
    for (const auto& [index, isLooping, next, previous] :
         {Case{0, false, "b", ""}, Case{0, true, "b", "c"}, Case{2, false, "", "b"}, Case{2, true, "a", "b"},
          Case{3, true, "", "c"}, Case{4, true, "", ""}, Case{-1, false, "a", ""}, Case{-1, true, "a", ""}}) {
        SCOPED_TRACE(testing::Message() << index << (isLooping ? " looping" : ""));
        EXPECT_EQ(VoiceoverSequence::GetNextItem(abc, index, isLooping), next);
        EXPECT_EQ(VoiceoverSequence::GetPreviousItem(abc, index, isLooping), previous);
    }
    // With nothing to wrap to, a looping list that is empty also answers with an empty string.
    EXPECT_EQ(VoiceoverSequence::GetNextItem(std::vector<std::string>(), 0, true), "");
    EXPECT_EQ(VoiceoverSequence::GetPreviousItem(std::vector<std::string>(), 0, true), "");
}

TEST_F(VoiceoverTest, ASequenceIsSetToTheFirstCopyOfALineAndIgnoresOthers) {
    DefineLine("A", 1);
    DefineLine("B", 1);
    DefineLine("C", 1);
    // A stands at index 0 and index 2, so the checks below can tell which copy was chosen.
    Define("Tale", "type: VoiceoverSequence, m_IsLooping: true, m_Voiceovers: [Voiceovers/A, Voiceovers/B, "
                   "Voiceovers/A]");
    const auto tale = Resources::Load<VoiceoverSequence>("Voiceovers/Tale");
    const auto a = Resources::Load<VoiceoverResource>("Voiceovers/A");
    const auto b = Resources::Load<VoiceoverResource>("Voiceovers/B");
    tale->SetCurrent(b);
    EXPECT_EQ(tale->Current(), b);
    EXPECT_EQ(tale->GetNextVoiceover(), a);
    // C is not in the list, so the position stays on B.
    tale->SetCurrent(Resources::Load<VoiceoverResource>("Voiceovers/C"));
    EXPECT_EQ(tale->Current(), b);
    tale->SetCurrent(a);
    EXPECT_TRUE(tale->IsCurrentFirst());
    // From index 0 the loop wraps back to index 2, which is the second copy of A.
    EXPECT_EQ(tale->GetPreviousVoiceover(), a);
}

TEST_F(VoiceoverTest, DelaysGapsAndRestsAreKept) {
    DefineLine("Slow", 1, "m_DelayDuration: 1, m_PostPlaybackDelayDuration: 1, m_DisableDuration: 3");
    DefineLine("Next", 0.1f);
    Play("Slow");
    EXPECT_THAT(EventsOver(0.9f), IsEmpty());
    // Slow starts at 1 s, after its delay, and ends at 2 s. The clock now stands at 2.2 s.
    EXPECT_THAT(EventsOver(1.3f), ElementsAre("Slow start", "Slow end"));
    Play("Next");
    // The gap after Slow lasts until 3 s, and this step ends at 2.9 s. Next then starts and ends
    // within the following half second.
    EXPECT_THAT(EventsOver(0.7f), IsEmpty());
    EXPECT_THAT(EventsOver(0.5f), ElementsAre("Next start", "Next end"));
    Play("Slow");
    // Asked for at 3.4 s, within the 3 s of rest, so the request is ignored but still gets its
    // start and end.
    EXPECT_THAT(EventsOver(1.3f), ElementsAre("Slow ignore", "Slow start", "Slow end"));
    Play("Slow");
    EXPECT_THAT(EventsOver(2.3f), ElementsAre("Slow start"));
}

TEST_F(VoiceoverTest, ARepeatIsIgnoredUntilTheStepAfterTheLineAndItsRestAreOver) {
    // Half a second of line and 0.5167 s of rest make 30.5 steps. A line that a request starts counts from
    // the step after; one that the end of another starts from the queue counts the step of its start too.
    DefineLine("Rest", 0.5f, "m_DisableDuration: 0.5167, m_IsQueueable: true");
    DefineLine("Before", 0.2f);
    for (const auto& [queued, expectedSteps] : {std::pair(false, 32), {true, 31}}) {
        if (queued) {
            Play("Before");
            StepFrames();
        }
        Play("Rest");
        for (int frames = 0; std::ranges::count(events, "Rest start") == 0; ++frames) {
            StepFrames();
            // Makes a line that never starts fail the test instead of hanging it.
            ASSERT_LT(frames, 100);
        }
        // The 30.5 steps are over after the 31st. Without the queue the loop counts those 31 and
        // the 32nd request is taken. From the queue, the step of the start was already the first
        // of them, so the 31st request is taken.
        int steps = 0;
        do {
            // Only the answer to this one request may decide whether the loop goes on.
            events.clear();
            Play("Rest");
            StepFrames();
            ASSERT_LT(++steps, 100);
        } while (std::ranges::count(events, "Rest ignore") > 0);
        EXPECT_THAT(events, ElementsAre("Rest start")) << queued;
        EXPECT_EQ(steps, expectedSteps) << queued;
        // Line and rest take just over one second together, so the next case begins with neither
        // running.
        StepSeconds(2);
        events.clear();
    }
}

TEST_F(VoiceoverTest, ARandomSetPlaysEachTakeWholeAndNeverTwiceInARow) {
    DefineLine("One", 0.2f, "", 0.1f);
    DefineLine("Two", 0.4f, "", 0.2f);
    DefineLine("Three", 0.6f, "", 0.3f);
    Define("Set", "type: RandomVoiceover, m_DisableDuration: 0.1, "
                  "m_Voiceovers: [Voiceovers/One, Voiceovers/Two, Voiceovers/Three]");
    std::vector<long> takes;
    for (int play = 0; play < 20; ++play) {
        Play("Set");
        // This step puts "Set start" at the end of events. Without it the wait below would be met
        // at once by the "Set end" of the previous play.
        StepFrames();
        const double start = Mixer::Instance().DspTime();
        ASSERT_TRUE(StepUntil([&] { return events.back() == "Set end"; }));
        takes.push_back(std::lround(heard.TakePeak() * 10));
        // The level also tells the length: the take at level 3 lasts 3 * 0.2 = 0.6 s. A take that
        // is cut short or runs on misses that time.
        EXPECT_NEAR(Mixer::Instance().DspTime() - start, takes.back() * 0.2, 0.05);
        // Outlasts the disable duration of 0.1 s, so the next request is not ignored.
        StepSeconds(0.2f);
    }
    // The first three plays use up all three takes before one comes back.
    EXPECT_THAT(std::span(takes).first(3), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(std::ranges::adjacent_find(takes), takes.end());
}

TEST_F(VoiceoverTest, LosingFocusHoldsTheLineEvenWhenNoFramesRun) {
    DefineLine("Line", 1);
    Play("Line");
    StepSeconds(0.5f);
    World::NotifyFocus(false);
    std::vector<float> twoSeconds(2 * Mixer::kSampleRate * Mixer::kChannels);
    // Draws two seconds of output without stepping a frame. A line that went on here would be over
    // before the focus returns.
    Mixer::Instance().Render(twoSeconds);
    World::NotifyFocus(true);
    EXPECT_THAT(EventsOver(0.3f), ElementsAre("Line start", "Line pause", "Line resume"));
    EXPECT_THAT(EventsOver(0.4f), ElementsAre("Line end"));
    // One second of line gives kSampleRate samples at its level, so the pause neither lost nor
    // repeated more than two. The exact comparison relies on the output passing 0.1 through
    // unchanged.
    EXPECT_NEAR(std::ranges::count(heard.left, 0.1f), Mixer::kSampleRate, 2);
}

TEST_F(VoiceoverTest, ACallerIsNeverLeftWaitingUnlessItStopsTheLineOrNamesNone) {
    const LogCapture log;
    DefineLine("Line", 5);
    // Has settings but no clip, while "Unknown" below has no settings either and so sets off no
    // callback at all.
    Define("Mute", "type: Voiceover");
    VoiceoverManager& manager = VoiceoverManager::Instance();

    manager.SetIsEnabled(false);
    Play("Line");
    // The line lasts 5 s, so an end within a tenth of a second shows that the disabled manager
    // answers without playing.
    EXPECT_THAT(EventsOver(kMoment), ElementsAre("Line start", "Line end"));
    EXPECT_EQ(heard.TakePeak(), 0);
    manager.SetIsEnabled(true);

    Play("Mute");
    Play("Unknown");
    EXPECT_THAT(EventsOver(kMoment), ElementsAre("Mute ignore", "Mute start", "Mute end"));
    EXPECT_FALSE(VOController::IsVOAvailable("Mute"));

    Play("Line");
    StepSeconds(kMoment);
    // StopCurrent still brings the end callback, whereas Stop further down brings none. That is
    // why the second start in the expected list has no end.
    manager.StopCurrent();
    Play("Line");
    StepSeconds(kMoment);
    manager.Stop();
    heard.TakePeak();
    // Six seconds are longer than the line, so one that was still running would report its end
    // here.
    EXPECT_THAT(EventsOver(6), ElementsAre("Line start", "Line end", "Line start"));
    EXPECT_EQ(heard.TakePeak(), 0);
}

TEST_F(VoiceoverTest, ACallbackMayStopEverythingOrAskForMore) {
    DefineLine("First", 0.2f);
    DefineLine("Second", 0.2f);
    // Stop is called from the start callback of First and also drops Second, which was asked for
    // before any step and gets no callback.
    VOController::Play("First", [] { VoiceoverManager::Instance().Stop(); });
    Play("Second");
    EXPECT_THAT(EventsOver(1), IsEmpty());
    // Here the request comes from the end callback, while First is being finished, and is played
    // as usual.
    VOController::Play("First", nullptr, [this] { Play("Second"); });
    EXPECT_THAT(EventsOver(1), ElementsAre("Second start", "Second end"));
}

TEST_F(VoiceoverTest, ALocaleOverrideIsUsedWhereItHasAClip) {
    DefineLine("Hello", 0.2f, "", 0.1f);
    AddTestClip("Audio/VO/fr/Hello", 0.2f, 0.2f);
    for (const char* locale : {"fr", "de"}) {
        Play("Hello", locale);
        StepSeconds(0.5f);
    }
    // "fr" has a clip of its own at level 2. "de" has none and falls back to the clip without a
    // locale at level 1.
    EXPECT_THAT(LevelsHeard(), ElementsAre(2, 1));
}

TEST_F(VoiceoverTest, ALineTriesEachLocaleOfTheChainAndKeepsTheClipWithoutALocaleOnceItFallsBack) {
    const auto locales = std::make_shared<ChainedLocales>();
    CoreServices::Set<ILocalizationService>(locales);
    DefineLine("Hello", 0.2f);
    AddTestClip("Audio/VO/es/Hello", 0.2f, 0.2f);
    AddTestClip("Audio/VO/fr/Hello", 0.2f, 0.3f);
    // One object serves all the cases, and the clip it took before affects what it gives next, so
    // the order of the cases matters.
    const auto line = std::dynamic_pointer_cast<Voiceover>(VOController::GetVOResource("Hello"));
    ASSERT_TRUE(line);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"es-419", "es"}, "Audio/VO/es/Hello"},
        {{"de"}, "Audio/VO/Hello"},
        // The clip without a locale, once taken, is kept for any locale.
        {{"fr"}, "Audio/VO/Hello"},
    };
    for (const auto& [chain, path] : cases) {
        locales->Use(chain);
        EXPECT_EQ(line->GetAudioClip(), Resources::Load<AudioClip>(path)) << chain.front();
    }
}

TEST_F(VoiceoverTest, ABundledLineTakesTheBundleOfTheLocalesChainUntilTheLocaleChanges) {
    const auto locales = std::make_shared<ChainedLocales>();
    CoreServices::Set<ILocalizationService>(locales);
    const auto folder = Folders::PersistentData() / "Bundles" / PlatformDirectoryResolver::GetPlatformName();
    const auto clipOf = [](std::string_view id) { return fmt::format("Audio/VO/{}/Bundled", id); };
    for (const char* id : {"es", "fr"}) {
        // A bundle here is a text file that maps the key of a line to the path of its clip. Only
        // es and fr get one, so es-419 has to pass on to es.
        Files::Write(folder / fmt::format("voiceovers.{}.bundle", id),
                     fmt::format("[{{key: Hello, path: {}}}]", clipOf(id)));
        AddTestClip(clipOf(id), 0.2f);
    }
    Define("Hello", "type: AssetBundleVoiceover");
    const auto line = std::dynamic_pointer_cast<AssetBundleVoiceover>(VOController::GetVOResource("Hello"));
    ASSERT_TRUE(line);
    // A bundle's line has no override of its locale.
    line->LocaleOverride = "fr";
    locales->Use({"es-419", "es"});
    EXPECT_EQ(line->GetAudioClip(), Resources::Load<AudioClip>(clipOf("es")));
    locales->Use({"fr"});
    EXPECT_EQ(line->GetAudioClip(), Resources::Load<AudioClip>(clipOf("fr")));
}

TEST_F(VoiceoverTest, OnceOnlyLinesReturnWithANewVisitButNotWithinARun) {
    DefineLine("Line", 1);
    EXPECT_TRUE(VOController::PlaySingleSessionVO("Line"));
    // The session and the loop are recorded apart: the session play does not use up the loop play,
    // and ClearLoopVOs renews only the latter.
    EXPECT_TRUE(VOController::PlaySingleLoopVO("Line"));
    EXPECT_FALSE(VOController::PlaySingleLoopVO("Line"));
    VOController::ClearLoopVOs();
    EXPECT_TRUE(VOController::PlaySingleLoopVO("Line"));
    EXPECT_FALSE(VOController::PlaySingleSessionVO("Line"));
}

TEST_F(VoiceoverTest, EachFreestyleInstructionPlaysOnceOnAFingerOfItsOwn) {
    for (int design = 0; design < 10; ++design) {
        VOController::ClearLoopVOs();
        VOController::BuildFreestyleInstructions();
        std::set<eNailViewActivity> activities;
        std::set<eFingerType> fingers;
        // The test does not know which finger an activity was given, so it tries the pairs one by
        // one and collects those that play.
        for (const auto& activity : Enumerators<eNailViewActivity>()) {
            for (const auto& finger : Enumerators<eFingerType>()) {
                if (!VOController::PlayFreestyleInstruction(activity.value, finger.value))
                    continue;
                activities.insert(activity.value);
                fingers.insert(finger.value);
                EXPECT_FALSE(VOController::PlayFreestyleInstruction(activity.value, finger.value));
            }
        }
        EXPECT_EQ(activities.size(), 4);
        // Two activities that shared a finger would leave fewer than four here.
        EXPECT_EQ(fingers.size(), 4);
    }
}

} // namespace
} // namespace plumette
