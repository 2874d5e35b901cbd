/*
 * Tests the audio service by its output: a test asks for music, effects or speech, steps the time
 * on, and compares the captured level with the sum that the expected clips should give. The step
 * lengths are chosen to land before, within or after a fade or the end of a clip, so changing a
 * clip's length or a wait can change what a check proves. The last test feeds sample blocks
 * straight to the stereo filter, without the service.
 */
#include "media/audio/AudioManager.h"

#include "content/assets/SyncAddressableLoader.h"
#include "engine/audio/AudioSource.h"
#include "media/audio/AudioManagerInitializer.h"
#include "media/audio/SimulatedStereoAudio.h"
#include "support/SoundCapture.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

/// Each clip holds its own value, so the level of the output tells what is sounding, and how loudly.
class AudioManagerTest : public testing::Test {
protected:
    // Takes the last sample captured, so it tells the level at the end of the time and nothing of
    // what sounded on the way.
    float LevelAfter(float seconds) {
        StepSeconds(seconds);
        return heard.left.back();
    }

    // Clears the earlier peak first, so the result covers these seconds alone. It suits checks for
    // silence, where a sound that came and went would escape LevelAfter.
    float PeakOver(float seconds) {
        heard.TakePeak();
        StepSeconds(seconds);
        return heard.TakePeak();
    }

    // Includes the sources that the service holds from the start, so tests compare it with a count
    // taken before they play anything.
    size_t SourceCount() const { return audio.Object().GetComponents<AudioSource>().size(); }

    static constexpr float kMoment = 0.1f;
    SoundCapture heard;
    AudioManager& audio = AudioManager::Instance();
    const AudioClipPtr low = FlatClip("Low", 10, 0.1f);
    const AudioClipPtr high = FlatClip("High", 10, 0.4f);
};

TEST_F(AudioManagerTest, TheMenuLoopsAJinglePlaysOnceAndTheDesignTrackReturns) {
    AddTestClip("Audio/Music/Plumette_Nails_MUSIC_MenuMusic", 0.7f, 0.1f);
    AddTestClip("Audio/Music/Plumette_Nails_MUSIC_NailDesignMusic", 0.7f, 0.3f);
    AddTestClip("Audio/Music/Plumette_Nails_Jingle_InGame_GoldStarFinal", 2, 0.5f);
    audio.PlayMenuMusic();
    // Three seconds are more than four rounds of the 0.7 s clip, so only a looping track still
    // sounds here.
    EXPECT_FLOAT_EQ(LevelAfter(3), 0.1f);
    audio.PlayMenuMusic();
    EXPECT_FLOAT_EQ(LevelAfter(kMoment), 0.1f);

    audio.PlayInGameMusic();
    // Halfway through the one-second cross-fade, half of 0.1 and half of 0.3 add up to 0.2; the
    // tolerance allows for where the frames fall.
    EXPECT_NEAR(LevelAfter(0.5f), 0.2f, 0.015f);
    EXPECT_FLOAT_EQ(LevelAfter(0.6f), 0.3f);

    audio.PlayStepPayoffMusic();
    EXPECT_FLOAT_EQ(LevelAfter(1.5f), 0.5f);
    // The jingle lasts two seconds and this is at 2.5 s: it has not looped, and no track comes
    // back until one is asked for.
    EXPECT_EQ(LevelAfter(1), 0);
    audio.PlayInGameMusic();
    EXPECT_FLOAT_EQ(LevelAfter(3), 0.3f);
}

TEST_F(AudioManagerTest, AnEarlierFadeOutNeverStopsALaterTrack) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a hard switch", [&] { audio.PlayMusic(high), StepFrames(5), audio.PlayMusic(low, false); }},
        {"asking for it again", [&] { audio.PlayMusic(high), StepFrames(5), audio.PlayMusic(low); }},
        {"a stop", [&] { audio.StopMusic(), StepFrames(5), audio.PlayMusic(low); }},
    };
    // Each case starts from the low track at full volume, begins to fade it out, and asks for it
    // again five frames later, while the fade is still running. If the old fade lived on, it would
    // have silenced the track by the time of the check.
    for (const auto& [name, act] : cases) {
        audio.StopMusic(false);
        audio.PlayMusic(low, false);
        act();
        EXPECT_FLOAT_EQ(LevelAfter(2), 0.1f) << name;
    }
}

TEST_F(AudioManagerTest, MutingSilencesFadesAtOnceButNotTheNarrator) {
    int changes = 0;
    const Callback<bool> count = [&changes] { ++changes; };
    audio.OnMusicStatusChanged.Add(count);
    audio.OnMusicStatusChanged.Add(count);
    audio.OnSFXStatusChanged.Add(count);
    audio.OnSFXStatusChanged.Add(count);
    audio.PlayMusic(low, 0.5f);
    audio.PlayLoopingSFX("Brush", high, 1);
    StepSeconds(0.3f);

    audio.MuteMusic();
    audio.MuteMusic();
    audio.MuteSFX();
    audio.PlaySFX(FlatClip("Tap", 1));
    audio.PlayUISFX(FlatClip("Tap", 1));
    EXPECT_EQ(PeakOver(2), 0);
    // One change for the music and one for the effects: a callback added twice runs once, and
    // muting what is already muted reports nothing.
    EXPECT_EQ(changes, 2);
    audio.NarratorAudioSource()->PlayOneShot(FlatClip("Line", 0.2f, 0.2f));
    EXPECT_FLOAT_EQ(PeakOver(0.3f), 0.2f);

    audio.MuteMusic(false);
    // The track keeps its own volume through the mute, 0.1 at a half being 0.05. The brush then
    // adds its full 0.4, which makes 0.45.
    EXPECT_FLOAT_EQ(LevelAfter(kMoment), 0.05f);
    audio.MuteSFX(false);
    EXPECT_FLOAT_EQ(LevelAfter(kMoment), 0.45f);
    EXPECT_EQ(changes, 4);
}

TEST_F(AudioManagerTest, PausingHoldsBothSidesOfACrossFadeAndATrackAskedForMeanwhile) {
    audio.PlayMusic(low, false);
    audio.PlayMusic(high);
    StepSeconds(0.3f);
    // Falls 0.3 s into the cross-fade, while both tracks are sounding, so pausing only the newer
    // one would leave a level above zero.
    audio.PauseMusic();
    EXPECT_EQ(PeakOver(0.2f), 0);
    audio.PlayMusic();
    EXPECT_FLOAT_EQ(LevelAfter(1), 0.4f);

    audio.PauseMusic();
    // A track asked for during the pause stays silent until PlayMusic is called without a clip.
    audio.PlayMusic(low);
    EXPECT_EQ(PeakOver(0.2f), 0);
    audio.PlayMusic();
    EXPECT_FLOAT_EQ(LevelAfter(kMoment), 0.1f);
}

TEST_F(AudioManagerTest, OverlappingDuckingsReturnToTheFullVolume) {
    audio.PlayMusic(high, false);
    audio.DuckMusic(0.25f, 3, 2);
    EXPECT_FLOAT_EQ(LevelAfter(1), 0.1f);
    audio.DuckMusic(0.5f, 2, 2);
    // The second ducking takes the place of the first and is not multiplied with it: 0.4 at a half
    // is 0.2, where both together would give 0.05.
    EXPECT_FLOAT_EQ(LevelAfter(1), 0.2f);
    // Back to the full 0.4, not to the 0.1 that was in force when the second ducking began.
    EXPECT_FLOAT_EQ(LevelAfter(1.2f), 0.4f);
}

TEST_F(AudioManagerTest, BackgroundMusicPlaysAnIntroductionAndThenItsLoop) {
    AddTestClip("Audio/Music/Intro", 2, 0.1f);
    AddTestClip("Audio/Music/Loop", 10, 0.4f);
    EXPECT_THROW(audio.PlayTwoBackgroundMusic("Intro", "Loop", "loud", "1"), std::invalid_argument);
    audio.PlayTwoBackgroundMusicPercentAdjust("Intro", "Loop", "", "0.5");
    EXPECT_FLOAT_EQ(LevelAfter(1.5f), 0.1f);
    // At 3.5 s the two-second introduction is over, and the loop's 0.4 at half volume gives 0.2.
    EXPECT_FLOAT_EQ(LevelAfter(2), 0.2f);

    // A volume may be written in any number style, such as with its sign after it.
    audio.PlayTwoBackgroundMusic("Intro", "Loop", "1", "0.25+");
    // This is the loop's 0.4 at a quarter, not the introduction's own 0.1, which ended at two
    // seconds.
    EXPECT_FLOAT_EQ(LevelAfter(3.5f), 0.1f);
}

TEST_F(AudioManagerTest, ThePoolReusesAnIdleSourceAndCutsOffTheFirstOfEleven) {
    const size_t fixed = SourceCount();
    for (int i = 0; i < 3; ++i) {
        audio.PlaySFX(FlatClip("Tap", 0.05f));
        StepSeconds(kMoment);
    }
    // Each tap lasts 0.05 s and the next comes after 0.1 s, so the one source added for the first
    // is idle again for the others.
    EXPECT_EQ(SourceCount(), fixed + 1);

    audio.PlaySFX(high);
    for (int i = 0; i < 10; ++i)
        audio.PlaySFXatVolume(low, 0.5f);
    EXPECT_EQ(SourceCount(), fixed + 10);
    // Ten low clips at half volume give 10 x 0.05 = 0.5, so the high clip, which came first, is
    // the one cut off. Had it stayed in place of a low one, the level would be 0.85.
    EXPECT_NEAR(LevelAfter(kMoment), 0.5f, 1e-5);
}

TEST_F(AudioManagerTest, OnlyTheLatestDelayedEffectPlays) {
    AddTestClip("Audio/SFX/Chime", 5, 0.2f);
    audio.PlaySFX(high, 0.3f);
    audio.PlaySFX("Chime", false, 0.6f);
    audio.PlaySFX("Audio/SFX/Chime", false, 0, 0.5f);
    audio.PlaySFX("Missing");
    // Only the chime at half volume sounds. The high clip was due at 0.3 s, but the later delayed
    // request replaced it, and the unknown name adds nothing.
    EXPECT_FLOAT_EQ(LevelAfter(0.5f), 0.1f);
    // The chime delayed by 0.6 s has joined in at its full 0.2, on top of the 0.1.
    EXPECT_FLOAT_EQ(LevelAfter(0.5f), 0.3f);
}

TEST_F(AudioManagerTest, ALoopPlaysItsBeginningItsMiddleAndItsEnd) {
    audio.PlayLoopingSFX("Brush", FlatClip("Begin", 0.5f, 0.2f), FlatClip("Loop", 0.1f, 0.3f),
                         FlatClip("End", 0.5f, 0.4f), 1, false);
    EXPECT_FLOAT_EQ(LevelAfter(0.3f), 0.2f);
    audio.PauseAllLoopingSFX();
    EXPECT_EQ(PeakOver(1), 0);
    audio.ResumeAllLoopingSFX();
    // The pause used up none of the beginning: its last 0.2 s play first, and then the loop gives
    // the peak.
    EXPECT_FLOAT_EQ(PeakOver(1), 0.3f);

    audio.StopLoopingSFX("Brush", false);
    EXPECT_FLOAT_EQ(LevelAfter(0.3f), 0.4f);
    // The name counts as playing until the half-second end clip has run out, not just until the
    // stop is asked for.
    EXPECT_TRUE(audio.IsLoopingSFXPlaying("Brush"));
    EXPECT_EQ(LevelAfter(0.4f), 0);
    EXPECT_FALSE(audio.IsLoopingSFXPlaying("Brush"));
}

TEST_F(AudioManagerTest, AHundredStrokesLeaveNoSourceHoweverTheyEnd) {
    const LogCapture quiet;
    const size_t fixed = SourceCount();
    for (int stroke = 0; stroke < 100; ++stroke) {
        audio.PlayLoopingSFX("Brush", high, 1);
        const float level = LevelAfter(kMoment);
        // A level well below the clip's 0.4 shows that the stroke does not take over the volume of
        // the one before.
        ASSERT_TRUE(level > 0 && level < 0.1f) << "stroke " << stroke << " fades in from silence: " << level;
        // The strokes take turns at the three ways to end: an immediate stop, a fade-out, and the
        // stop of all loops. Only one frame follows, so after a fade-out the next stroke starts
        // while the old one is still fading.
        if (stroke % 3 == 2)
            audio.StopAllLoopingSFX();
        else
            audio.StopLoopingSFX("Brush", stroke % 3 == 1);
        StepFrames();
    }
    EXPECT_EQ(LevelAfter(kMoment), 0);
    EXPECT_EQ(SourceCount(), fixed);

    // A fade-out that a new request has cut short must not block the next stop.
    audio.PlayLoopingSFX("Brush", high, 1, false);
    audio.StopLoopingSFX("Brush", true);
    audio.PlayLoopingSFX("Brush", high, 1, false);
    EXPECT_FLOAT_EQ(LevelAfter(2), 0.4f);
    audio.StopLoopingSFX("Brush", true);
    EXPECT_EQ(LevelAfter(1.2f), 0);
    EXPECT_EQ(SourceCount(), fixed);
}

TEST_F(AudioManagerTest, TheGamesPauseHoldsEffectsAndLosingFocusHoldsEverything) {
    LoadTestScene("[]");
    SettingsAsset::Create<AudioManagerInitializer>()->Initialize();
    audio.PlayMusic(low, false);
    audio.PlaySFX(FlatClip("Chime", 1, 0.2f));
    audio.PlayLoopingSFX("Brush", high, 1, false);
    EXPECT_FLOAT_EQ(LevelAfter(0.3f), 0.7f);

    PauseManager::Instance().Pause();
    audio.PlaySFX(high);
    // Only the music goes on. The effect asked for during the pause is dropped, not put off: after
    // the resume the level is 0.7 again, not 1.1.
    EXPECT_FLOAT_EQ(LevelAfter(2), 0.1f);
    PauseManager::Instance().Resume();
    EXPECT_FLOAT_EQ(LevelAfter(0.3f), 0.7f);

    const auto position = audio.PlayingMusicAudioSource().TimeSamples();
    World::NotifyFocus(false);
    EXPECT_EQ(PeakOver(2), 0);
    World::NotifyFocus(true);
    EXPECT_EQ(audio.PlayingMusicAudioSource().TimeSamples(), position);
    EXPECT_FLOAT_EQ(LevelAfter(0.3f), 0.7f);
    // The one-second chime has now had four spells of 0.3 s, with neither pause counted, so it has
    // ended and leaves 0.1 + 0.4.
    EXPECT_FLOAT_EQ(LevelAfter(0.3f), 0.5f);
}

TEST_F(AudioManagerTest, TheVoiceChannelHoldsOneLineAndObeysItsSwitch) {
    LoadTestScene("[]");
    SyncAddressableLoader::Init();
    StepFrames(2);
    AddTestClip("Audio/VO/Hello", 0.5f, 0.2f);
    audio.UseAddressableVO = true;
    audio.PlayVOSFX(high);
    audio.PlayVOSFX("Hello");
    int stops = 0;
    audio.VOSFXComplete = [&stops] { ++stops; };
    // A peak of 0.2 shows that the new line cut off the high clip at once, as any overlap would be
    // louder.
    EXPECT_FLOAT_EQ(PeakOver(1), 0.2f);
    EXPECT_EQ(stops, 1);

    audio.PlayVOSFX(high);
    audio.EnableVO(false);
    audio.PlayVOSFX(low);
    audio.EnableVO(true);
    // Switching the voice off ends the line in progress and drops the one asked for meanwhile;
    // switching it on again brings back neither.
    EXPECT_EQ(PeakOver(kMoment), 0);
    // The callback refers to a local variable, so it must not stay with the service after the test
    // returns.
    audio.VOSFXComplete = nullptr;
}

TEST_F(AudioManagerTest, TheServiceDoesNotComeBackAfterTheQuit) {
    World::NotifyQuit();
    EXPECT_TRUE(AudioManager::IsInstanceNull());
    // After the quit the service is refused, not made afresh as at a first call.
    EXPECT_ANY_THROW(AudioManager::Instance());
}

TEST(SimulatedStereoAudio, DelaysTheRightSideByABlockOfAnyLength) {
    const auto filter = Spawn<SimulatedStereoAudio>();
    // Takes the block by value because the filter writes its result into it.
    const auto pass = [&](std::vector<float> block) {
        filter->Filter(block, 2);
        return block;
    };
    EXPECT_THAT(pass({1, 2}), testing::ElementsAre(1, 2));
    EXPECT_THAT(pass({3, 4}), testing::ElementsAre(3, 2));
    // The held block has another length, so this one passes unchanged, but its right samples 6 and
    // 8 are kept and come out with the next block.
    EXPECT_THAT(pass({5, 6, 7, 8}), testing::ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(pass({0, 0, 0, 0}), testing::ElementsAre(0, 6, 0, 8));

    filter->SetIsEnabled(false);
    EXPECT_THAT(pass({1, 2, 3, 4}), testing::ElementsAre(1, 2, 3, 4));
    filter->SetIsEnabled(true);
    // The block passed while the filter was off was not stored: the right side gives the zeros
    // from before, not 2 and 4.
    EXPECT_THAT(pass({5, 6, 7, 8}), testing::ElementsAre(5, 0, 7, 0));
}

} // namespace
} // namespace plumette
