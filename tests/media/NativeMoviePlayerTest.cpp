/*
 * Tests the movie player's worker functions and its single instance on a test platform, without
 * the game's launch. Most tests call the worker directly and read back its state, and one plays a
 * generated file and inspects the video player that this creates.
 */
#include "media/video/movies/NativeMoviePlayer.h"

#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestPlatform.h"
#include "support/TestVideo.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

namespace Worker = NativeMoviePlayerWorker_Android;

TEST(NativeMoviePlayer, PlaysAnAddressWithTheVideosOwnSound) {
    TestPlatform platform;
    LoadTestScene("- {name: Receiver}");
    const std::filesystem::path file = AddTestVideo("Address", 2);
    Worker::PlayURL(file.string(), "Receiver");
    StepSeconds(0.5f);
    const auto players = Scenes::FindComponents<VideoPlayer>();
    ASSERT_EQ(players.size(), 1u);
    const VideoPlayer& player = *players.front();
    EXPECT_EQ(player.Url, file);
    // No separate sound file is set, so the sound is left to the video's own track.
    EXPECT_TRUE(player.SoundFile.empty());
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_GT(player.Seconds(), 0.3);
}

TEST(NativeMoviePlayer, KeepsTheWatermarkChoiceAndSaysThatItHasNoEffect) {
    TestPlatform platform;
    LogCapture log;
    Worker::SetShowWatermark(true);
    EXPECT_TRUE(Worker::ShowWatermark());
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(
                               "NativeMoviePlayerWorker_Android: SetShowWatermark is not implmented!")));
    // With no movie playing, these queries answer with zero.
    EXPECT_EQ(Worker::Duration(), 0);
    EXPECT_EQ(Worker::PlaybackTime(), 0);
    EXPECT_EQ(Worker::Resolution(), Vec2(0));
}

TEST(NativeMoviePlayer, StartsWithOnlyTheSkipItsButtonAndTheSeparateSoundOn) {
    TestPlatform platform;
    // Goes through the values from zero up to UseSkipButton; one added after it would not be
    // checked.
    for (int variable = 0; variable <= static_cast<int>(MoviePlayerVariables::UseSkipButton); ++variable) {
        const auto which = static_cast<MoviePlayerVariables>(variable);
        const bool on = which == MoviePlayerVariables::SkipEnabled ||
                        which == MoviePlayerVariables::UseSkipButton ||
                        which == MoviePlayerVariables::UseSeparateAudioFile;
        EXPECT_EQ(Worker::Variable(which), on) << variable;
    }
    EXPECT_EQ(Worker::Volume(), 1);
    EXPECT_EQ(Worker::ScaleType(), MovieScale::NONE);
    EXPECT_EQ(Worker::SkipDelay(), 0);
}

TEST(NativeMoviePlayer, MakesItsInstanceOnAnObjectOfItsOwnAtTheFirstCall) {
    TestPlatform platform;
    LoadTestScene("[]");
    // This question does not create the instance, so it has to come before the first call to
    // Instance, which does.
    EXPECT_TRUE(NativeMoviePlayer::IsInstanceNull());
    NativeMoviePlayer& player = NativeMoviePlayer::Instance();
    EXPECT_EQ(player.Object().Name(), "NativeMoviePlayer");
    EXPECT_EQ(&NativeMoviePlayer::Instance(), &player);
    EXPECT_FALSE(NativeMoviePlayer::IsInstanceNull());
}

} // namespace
} // namespace plumette
