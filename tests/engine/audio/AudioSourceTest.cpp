/*
 * Checks playback by rendering the mixer and comparing the very samples that come out. Most tests
 * pull blocks by hand through Mix or let stepped frames render them, and a capture collects the
 * output of both. The mixer is one shared instance whose clock runs on from test to test, so times
 * are taken relative to its present value. The last tests cover who moves that clock, an audio
 * device or the frames, and what happens when no device can be opened.
 */
#include "engine/audio/AudioSource.h"

#include "base/Files.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "support/SoundCapture.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

#include <thread>

namespace plumette {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;
using testing::Pointwise;

constexpr double kSample = 1.0 / Mixer::kSampleRate;

class AudioSourceTest : public testing::Test {
protected:
    // No device pulls the mixer after the test, whatever the test told it.
    ~AudioSourceTest() override { Mixer::Instance().SetPulledByDevice(false); }

    // Samples are interleaved by channel. At the default frequency one sample of the clip becomes
    // one mixed frame, which lets tests name exact values.
    void Load(std::vector<float> samples, int channels = 1, int frequency = Mixer::kSampleRate) {
        source->SetClip(AudioClip::FromSamples("Clip", std::move(samples), channels, frequency));
    }

    /// The left side of the next frames.
    std::vector<float> Mix(size_t frames) {
        // The block is there to be filled; the result comes from the capture, which keeps growing,
        // so its last entries are the ones just rendered. Each call moves the mixer's clock on by
        // that many frames.
        std::vector<float> block(frames * Mixer::kChannels);
        Mixer::Instance().Render(block);
        return {heard.left.end() - frames, heard.left.end()};
    }

    SoundCapture heard;
    Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioSourceTest, AScheduledClipStartsAndEndsOnItsVerySamples) {
    source->SetClip(FlatClip("Tone", 1, 0.5f));
    // The mixer's clock runs on from the tests before in the process.
    const double start = Mixer::Instance().DspTime();
    source->PlayScheduled(start + 3001 * kSample);
    source->SetScheduledEndTime(start + 7777 * kSample);
    EXPECT_TRUE(source->IsPlaying());
    // Half a second is less than the clip's full second, so the silence at the end comes from the
    // scheduled end and not from the clip running out.
    StepSeconds(0.5f);

    EXPECT_EQ(std::ranges::find(heard.left, 0.5f) - heard.left.begin(), 3001);
    // The end is exclusive: samples 3001 to 7776 sound, 4776 in all.
    EXPECT_EQ(std::ranges::count(heard.left, 0.5f), 7777 - 3001);
    EXPECT_EQ(heard.left, heard.right);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(Mixer::Instance().DspTime(), start + 0.5, 2 * kSample);
}

TEST_F(AudioSourceTest, PausingKeepsThePositionAndEndingRewinds) {
    Load({0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    // Playing from index 1, two frames bring the position to 3. The pause holds it there through
    // nine silent frames, and the last two samples then end the clip and set it back to 0.
    source->SetTimeSamples(1);
    source->Play();
    EXPECT_THAT(Mix(2), ElementsAre(0.2f, 0.3f));

    source->Pause();
    EXPECT_THAT(Mix(9), Each(0));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 3);

    source->Play();
    EXPECT_THAT(Mix(2), ElementsAre(0.4f, 0.5f));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
}

TEST_F(AudioSourceTest, APauseHoldsTheWaitForADelayedStart) {
    Load({0.1f});
    source->PlayDelayed(4 * kSample);
    // Two of the four frames of delay pass here. The 50 mixed during the pause do not count, so
    // two silent frames remain before the sample.
    Mix(2);
    source->Pause();
    Mix(50);
    source->UnPause();
    EXPECT_THAT(Mix(4), ElementsAre(0, 0, 0.1f, 0));
}

TEST_F(AudioSourceTest, ResamplesAcrossTheSeamOfALoop) {
    // Two stereo frames at half the mixer's rate: left 0 and 0.4, right a steady -0.1 that would
    // show any mix-up of the sides. Each output frame moves half a source frame, so the fourth
    // value, 0.2, lies between the last frame and the first of the next round.
    Load({0, -0.1f, 0.4f, -0.1f}, 2, Mixer::kSampleRate / 2);
    source->SetLooping(true);
    source->Play();
    EXPECT_THAT(Mix(6), Pointwise(FloatEq(), {0.0f, 0.2f, 0.4f, 0.2f, 0.0f, 0.2f}));
    EXPECT_THAT(heard.right, Each(-0.1f));

    // Doubling the pitch makes the step one whole source frame. Six half steps have led to
    // position 3, which is 1 in a loop of two, so 0.4 comes first.
    source->SetPitch(2);
    EXPECT_THAT(Mix(3), ElementsAre(0.4f, 0, 0.4f));
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutClippingUntilStopped) {
    const auto clip = FlatClip("Tap", 1, 0.3f);
    source->SetVolume(0.5f);
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    EXPECT_TRUE(source->IsPlaying());
    // Two taps at 0.3 times the volume of 0.5 add up to 0.3.
    EXPECT_THAT(Mix(4), Each(FloatEq(0.3f)));

    for (int i = 0; i < 20; ++i)
        source->PlayOneShot(clip);
    // 22 taps would add up to 3.3. The bounds, 0.901 to 0.999, ask for a loud sum that still stays
    // below full scale.
    EXPECT_THAT(Mix(4), Each(FloatNear(0.95f, 0.049f)));

    source->Stop();
    EXPECT_THAT(Mix(4), Each(0));
}

TEST_F(AudioSourceTest, AFilterActsWhileItIsEnabled) {
    struct Invert : AudioFilter {
        void Filter(std::span<float> block, int) override {
            for (float& sample : block)
                sample = -sample;
        }
    };
    source->SetClip(FlatClip("Tone", 1));
    source->Play();
    const auto filter = source->Object().AddComponent<Invert>();
    EXPECT_THAT(Mix(2), Each(-0.1f));
    // Removes the filter at once, so the very next block is unfiltered.
    DestroyNow(filter);
    EXPECT_THAT(Mix(2), Each(0.1f));
    source->Object().SetActive(false);
    EXPECT_THAT(Mix(2), Each(0));
}

TEST_F(AudioSourceTest, StreamedMusicLoopsSampleForSample) {
    const auto clip = Resources::Load<AudioClip>("Audio/Music/Plumette_Nails_MUSIC_MenuMusic");
    ASSERT_TRUE(clip);
    source->SetClip(clip);
    source->SetLooping(true);
    source->Play();
    const std::vector<float> opening = Mix(5000);
    // Leaves exactly 3000 frames before the seam, so the block after them has to match the opening
    // without a lost or doubled sample.
    source->SetTimeSamples(clip->Samples() - 3000);
    Mix(3000);
    EXPECT_EQ(Mix(5000), opening);
    EXPECT_EQ(source->TimeSamples(), 5000);
}

TEST_F(AudioSourceTest, ADamagedFileGivesNoClip) {
    const LogCapture log;
    // The text starts with the mark of an Ogg page, so the failure comes from what follows it.
    AddTestAsset("audio/Broken.ogg", "OggS and nothing more");
    EXPECT_FALSE(Resources::Load<AudioClip>("Broken"));
    EXPECT_TRUE(log.Contains("Broken.ogg"));
}

TEST_F(AudioSourceTest, ADeviceTakesTheClockOverFromTheFrames) {
    // SDL reads the driver's name when audio is opened, so this precedes the device. The dummy
    // driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    source->SetClip(FlatClip("Tone", 0.05f));
    source->Play();
    const AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    // No frames are stepped here, so the clip can end only if the device's thread pulls it. The
    // wait gives up after about 10 seconds.
    for (int i = 0; i < 1000 && source->IsPlaying(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(source->IsPlaying());

    // With the device's thread held off, only a frame could move the clock.
    const auto lock = Mixer::Instance().Lock();
    const auto frame = Mixer::Instance().Frame();
    StepFrames(3);
    EXPECT_EQ(Mixer::Instance().Frame(), frame);
}

TEST_F(AudioSourceTest, ADeviceThatAsksForNothingLeavesTheClockToTheFramesUntilItAsksAgain) {
    Mixer& mixer = Mixer::Instance();
    // Claims a device that does not exist, which stands for one that has stopped asking.
    mixer.SetPulledByDevice(true);
    source->SetClip(FlatClip("Tone", 1));
    source->Play();
    const auto silentFrom = mixer.Frame();
    StepSeconds(0.4f);
    EXPECT_EQ(mixer.Frame(), silentFrom) << "a device may wait this long between two blocks";
    // The clip lasts one second, so for it to end within these 1.9 seconds the frames must have
    // taken over the clock.
    StepSeconds(1.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_GT(mixer.Frame(), silentFrom);

    std::vector<float> block(256 * Mixer::kChannels);
    // A render from outside the frames counts as the device asking again, and the frames leave the
    // clock alone once more.
    mixer.Render(block);
    const auto pulled = mixer.Frame();
    StepFrames(3);
    EXPECT_EQ(mixer.Frame(), pulled);
}

TEST(AudioDevice, WhatTheSoundLibrarySaysOfAMissingCardGoesIntoTheLogAlone) {
    // A configuration of its own, so that the card is missing on any machine.
    const TempFolder folder;
    Files::Write(folder / "asound.conf", "pcm.!default {type hw card \"missing\"}\n");
    setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const LogCapture log;
    testing::internal::CaptureStderr();
    {
        const AudioDevice device;
        // The device closes at the end of this block, before the captured output is read, so
        // messages from closing it are covered too.
        EXPECT_FALSE(device.IsOpen());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(log.Contains("The sound library:")) << testing::PrintToString(log.lines);
}

} // namespace
} // namespace plumette
