/*
 * Plays generated test videos and checks what the player shows, sounds and reports. The test video
 * is red in its first second and blue in its second, and so on in turn, with sound during the
 * blue, so one pixel and the sound level tell the position in the clip. Playing records the
 * player's events in order for the tests of control, while VideoOutput takes screen shots to see
 * where the picture lands. The last two tests cover the fitting arithmetic alone and the camera
 * feed, which can read a video file in place of a device.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/CameraFeed.h"
#include "support/PixelTest.h"
#include "support/SoundCapture.h"
#include "support/TestVideo.h"

#include <sys/stat.h>

namespace plumette {
namespace {

using testing::ElementsAre;

// One pixel stands for the whole picture. The test pictures are 64 by 32, so this one lies in the
// middle column, near an edge.
bool IsBlue(const Image& picture) {
    return picture.At(32, 4).b > 200;
}

class Playing : public testing::Test {
protected:
    Playing() {
        // The video has to exist under its name before the clip of that name is loaded.
        AddTestVideo("Test", 4);
        m_Player->Clip = Resources::Load<VideoClip>("Test");
        // The handlers write into one list, so a test can check the order of the events as well as
        // their number.
        m_Player->Prepared.Add([this] { m_Events.push_back("prepared"); });
        m_Player->Started.Add([this] { m_Events.push_back("started"); });
        m_Player->SeekCompleted.Add([this] { m_Events.push_back("sought"); });
        m_Player->EndReached.Add([this] { m_Events.push_back("end"); });
        m_Player->Failed.Add([this] { m_Events.push_back("failed"); });
    }

    bool ShowsBlue() { return IsBlue(m_Player->GetTexture()->Pixels()); }

    Ref<VideoPlayer> m_Player = Spawn<VideoPlayer>();
    SoundCapture m_Sound;
    std::vector<std::string> m_Events;
};

TEST_F(Playing, PicturesAndSoundChangeInTheSameFrameAcrossSeeks) {
    m_Player->Play();
    StepFrames();
    // The starts fall into red and blue seconds alike, and the order goes both forward and back.
    for (const double start : {0.0, 2.5, 0.7, 1.5}) {
        m_Player->Seek(start);
        int blueFrames = 0, framesOutOfStep = 0;
        // The run must be long enough to meet both colours: from 0.0 the blue begins a whole
        // second later, and at least 5 frames of it are wanted.
        for (int frame = 0; frame < 35; ++frame) {
            StepFrames();
            blueFrames += ShowsBlue();
            // Blue and sound belong together, so a frame is out of step when just one of the two
            // is there. Half the English level is the line between sound and silence.
            framesOutOfStep += ShowsBlue() != (m_Sound.TakePeak() > kEnglishLevel / 2);
        }
        EXPECT_GE(blueFrames, 5) << start;
        EXPECT_LE(blueFrames, 31) << start;
        // One at each change of colour at most, and there are two at most.
        EXPECT_LE(framesOutOfStep, 2) << start;
    }
}

TEST_F(Playing, PausesResumesEndsAndStartsOver) {
    // The second track has a level of its own, which lets the sound check below tell which track
    // is heard.
    m_Player->AudioTrack = 1;
    m_Player->Prepare();
    StepSeconds(1);
    // Preparing alone does not start the clip, however long it is left.
    EXPECT_FALSE(m_Player->IsPlaying());
    m_Player->Play();
    // One and a half seconds at 30 pictures a second is frame 45, in a blue second, where there is
    // sound.
    StepSeconds(1.5f);
    EXPECT_NEAR(m_Sound.TakePeak(), kFrenchLevel, 0.08);

    m_Player->Pause();
    const auto frame = m_Player->Frame();
    EXPECT_NEAR(frame, 45, 1);
    StepSeconds(1);
    EXPECT_EQ(m_Player->Frame(), frame);
    // The peak was taken before the pause, so what is measured here is the paused second alone.
    EXPECT_EQ(m_Sound.TakePeak(), 0);

    m_Player->Play();
    StepSeconds(3);
    // The clip has 4 × 30 = 120 pictures, numbered from 0. Playing runs past its end, and the
    // player stays on the last one, 119.
    EXPECT_EQ(m_Player->Frame(), 119);
    // Each start is reported, the one after the pause too, but the clip is prepared once.
    EXPECT_THAT(m_Events, ElementsAre("prepared", "started", "started", "end"));
    // Playing again after the end begins at the first picture, which is red, while the last one
    // was blue.
    m_Player->Play();
    StepFrames(2);
    EXPECT_FALSE(ShowsBlue());
}

TEST_F(Playing, LoopsAtItsSpeed) {
    m_Player->IsLooping = true;
    m_Player->Speed = 2;
    m_Player->Play();
    // At double speed 4.75 seconds cover 9.5 seconds of a 4 second clip. It ends at 4 and at 8 and
    // is then at 1.5, in a blue second.
    StepSeconds(4.75f);
    EXPECT_THAT(m_Events, ElementsAre("prepared", "started", "end", "end"));
    EXPECT_TRUE(m_Player->IsPlaying());
    EXPECT_TRUE(ShowsBlue());
}

TEST_F(Playing, WhatCannotBePlayedFailsAtOnce) {
    const TempFolder folder;
    const std::string whole = *Files::Read(m_Player->Clip->file);
    Files::Write(folder / "cut.mp4", whole.substr(0, whole.size() / 2));
    // A playlist under a video's name. The file that it names is there and can be played, so a
    // failure means that the list itself was refused.
    Files::Write(folder / "list.mp4", "ffconcat version 1.0\nfile real.mp4\n");
    Files::Write(folder / "real.mp4", whole);
    // Opening a pipe to read from it waits until someone writes, and nobody does here. A player
    // that simply opened it would hang instead of failing within two frames.
    mkfifo((folder / "pipe.mp4").c_str(), 0600);

    m_Player->Source = VideoSource::Url;
    for (const char* name : {"missing.mp4", "cut.mp4", "list.mp4", "pipe.mp4"}) {
        m_Player->Url = folder / name;
        m_Player->Play();
        StepFrames(2);
        // Taking the events out leaves the list empty for the next name.
        EXPECT_THAT(std::exchange(m_Events, {}), ElementsAre("failed")) << name;
    }
    // The same player recovers from the failures, and the whole file plays, here through a file
    // address.
    m_Player->Url = "file://" + (folder / "real.mp4").string();
    m_Player->Play();
    StepFrames(2);
    EXPECT_TRUE(m_Player->IsPlaying());
}

class VideoOutput : public PixelTest {
protected:
    /// A looping test video drawn on a camera's near plane, once its first picture shows.
    Ref<VideoPlayer> PlayingOnACamera() {
        auto player = Spawn<VideoPlayer>();
        player->Source = VideoSource::Url;
        player->Url = AddTestVideo("Test", 1);
        player->IsLooping = true;
        player->RenderMode = VideoRenderMode::CameraNearPlane;
        player->TargetCamera = Spawn<Camera>();
        player->Play();
        // With a window open the player does not wait for its threads, so this takes real time.
        for (int frame = 0; frame < 2000 && PixelAt(Shot(), {0, 0}).r < 200; ++frame) {
        }
        return player;
    }
};

TEST_F(VideoOutput, IsFittedUprightOnACameraOrIntoATexture) {
    const auto player = PlayingOnACamera();
    const Image screen = Shot();
    // Red below and white above show that the picture is upright, as a flipped one would have red
    // at 220. The point at 300 lies outside the fitted picture and stays black.
    EXPECT_THAT(PixelAt(screen, {0, -200}), IsColor("#FF0000", 8));
    EXPECT_THAT(PixelAt(screen, {0, 220}), IsColor("#FFFFFF", 8));
    EXPECT_THAT(PixelAt(screen, {0, 300}), IsColor("#000000"));

    player->RenderMode = VideoRenderMode::RenderTexture;
    // Covering a 40 by 40 texture scales the 64 by 32 picture by 1.25 to 80 by 40, so even the
    // corner is red. Fitted inside, it would be 40 by 20 and miss the corner.
    player->AspectRatio = VideoAspectRatio::FitOutside;
    player->TargetTexture = RenderTexture::Create(40, 40);
    // Taking the shot also runs the frame that draws into the texture, so it comes before the
    // pixels are read. The camera no longer shows the video.
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#000000"));
    EXPECT_THAT(player->TargetTexture->ReadPixels().At(0, 0), IsColor("#FF0000", 8));
}

// The GPU keeps the picture alone once it is uploaded, and frames that bring no new picture still show it.
TEST_F(VideoOutput, HoldsItsPictureOnTheGpuAlone) {
    const auto player = PlayingOnACamera();
    // Four bytes a pixel, which makes 8192 for 64 by 32. A copy kept in main memory would raise
    // the size above that.
    const std::size_t onGpu = static_cast<std::size_t>(player->GetTexture()->Width()) *
                              static_cast<std::size_t>(player->GetTexture()->Height()) * 4;
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_THAT(PixelAt(Shot(), {0, -200}), IsColor("#FF0000", 8)) << frame;
        EXPECT_EQ(player->GetTexture()->MemorySize(), onGpu) << frame;
    }
}

TEST(FitVideo, FollowsEachRuleAndShowsNothingWhereARuleWouldDivideByNoLength) {
    using enum VideoAspectRatio;
    // Picture size, rule and expected size in a box of 1000 by 1000. For example, 1920 by 1080
    // fitted inside is scaled by 1000 / 1920, which gives a height of 562.5. Where a rule would
    // have to divide by a side of zero, the result is zero by zero; rules that need no such
    // division still give a size.
    const std::tuple<Vec2, VideoAspectRatio, Vec2> cases[] = {
        {{1920, 1080}, FitInside, {1000, 562.5f}},
        {{1920, 1080}, FitOutside, {1777.778f, 1000}},
        {{1920, 1080}, FitVertically, {1777.778f, 1000}},
        {{1080, 1920}, FitHorizontally, {1000, 1777.778f}},
        {{0, 1080}, NoScaling, {0, 1080}},
        {{0, 0}, Stretch, {1000, 1000}},
        {{1920, 0}, FitInside, {1000, 0}},
        {{0, 1080}, FitInside, {0, 1000}},
        {{1920, 0}, FitVertically, {0, 0}},
        {{0, 1080}, FitHorizontally, {0, 0}},
        {{1920, 0}, FitOutside, {0, 0}},
    };
    for (const auto& [picture, mode, expected] : cases) {
        const Vec2 fitted = FitVideo(picture, {1000, 1000}, mode);
        EXPECT_NEAR(fitted.x, expected.x, 0.01f) << EnumName(mode) << " of " << picture.x << "x" << picture.y;
        EXPECT_NEAR(fitted.y, expected.y, 0.01f) << EnumName(mode) << " of " << picture.x << "x" << picture.y;
    }
}

TEST(CameraFeed, LoopsAVideoFileAndOutlivesADeviceThatIsNoCamera) {
    CameraFeed feed(AddTestVideo("Test", 2));
    // The looks come at 0.5, 1.5 and 2.5 seconds. The file is 2 seconds long, so the third is at
    // 0.5 again and shows red.
    for (const bool isBlue : {false, true, false}) {
        StepSeconds(0.5f);
        EXPECT_EQ(IsBlue(feed.TakeFrame().value()), isBlue);
        // A picture is handed out once, so asking again before time moves on gives nothing.
        EXPECT_FALSE(feed.TakeFrame());
        StepSeconds(0.5f);
    }
    // The device can be opened but is no camera. The feed is still made and simply has no frame to
    // give.
    EXPECT_FALSE(CameraFeed("/dev/null").TakeFrame());
}

} // namespace
} // namespace plumette
