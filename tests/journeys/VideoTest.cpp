/*
 * Runs video playback inside the real game, first the movies of the launch and then the player
 * screen opened from the gallery. The movie tests let the launch go its way and judge it by the
 * view it reaches, the movie's clock, the captured sound and the stored view counts. The screen
 * tests share a fixture that opens one generated clip and notes how it ended. Files that the
 * launch itself reads have to be added before the driver is made.
 */
#include "content/localisation/ILocalizationService.h"
#include "drive/Driver.h"
#include "engine/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/video/VideoPlayer.h"
#include "framework/flow/FlowManager.h"
#include "media/audio/AudioManager.h"
#include "media/video/VeltoVideoPlayer.h"
#include "media/video/VideoPlayerControls.h"
#include "media/video/VideoTargets.h"
#include "media/video/ViewCounts.h"
#include "media/video/movies/MovieResources.h"
#include "media/video/movies/NativeMoviePlayer.h"
#include "support/SoundCapture.h"
#include "support/TestVideo.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

constexpr float kAudible = 0.01f;

void AddFrench() {
    AddTestAsset("configs/Configs/Localization.json", R"({"SupportedLocales": ["en", "fr"]})");
}

// Looks the screen up anew at each call, because one movie's screen gives way to the next; it
// needs a movie to be showing.
double MovieSeconds(Driver& game) {
    return game.Find("MovieScreen")->GetComponent<VideoPlayer>()->Seconds();
}

TEST(Movies, AreHeardUntilSkippedAndAreSilentWhileTheMusicIsOff) {
    Driver game;
    ViewCounts::Set("VeltoSplashScreen", 1);
    SoundCapture sound;
    game.WaitView("NATIVE_MOVIE_PLAYER");
    game.Wait(0.7f);
    EXPECT_GT(sound.TakePeak(), kAudible);

    AudioManager::Instance().MuteMusic();
    game.ExpectDrawn("MovieScreen/Skip");
    game.Tap("MovieScreen/Skip");
    game.Step(2);
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped);
    // Throws away the peak gathered up to the skip, so that the check below hears only what came
    // after it.
    sound.TakePeak();
    game.Wait(3);
    // The next movie's clock has run for most of the three seconds, so the silence is not that of
    // a movie standing still.
    EXPECT_GT(MovieSeconds(game), 2.5);
    EXPECT_LT(sound.TakePeak(), 0.0001f);
}

TEST(Movies, StartOverASecondAfterTheBackground) {
    Driver game;
    game.WaitView("NATIVE_MOVIE_PLAYER");
    game.Wait(1.5f);
    game.LeaveAndReturn();
    game.Wait(1.3f);
    // Of the 1.3 s since the return, about one passes before the movie starts over, which leaves
    // some 0.3 s on its clock. Had it gone on from where it was, the clock would show more than
    // 1.5 s.
    EXPECT_LT(MovieSeconds(game), 0.5);
    game.WaitView("MAIN_MENU");
    EXPECT_EQ(ViewCounts::Get("VeltoSplashScreen"), 1);
}

TEST(Movies, ThatAreDamagedOrMissingDoNotHoldUpTheLaunch) {
    // The splash is a file that cannot be decoded and the intro names a file that does not exist,
    // so one launch meets both failures.
    AddTestAsset("movies/NativeMoviePlayer/VeltoSplashScreen.mp4", "not a movie");
    AddTestAsset("settings/Movies/Intro.yaml", "{type: StreamingAssetsVideoResource, m_VideoFileName: Gone, "
                                               "m_OnSkipOrCompleteAction: GO_TO_LAUNCH_NOTICES}");
    Driver game;
    game.WaitView("NATIVE_MOVIE_PLAYER");
    // The short limit is the point of the test: both failures together must not use up the time
    // that a movie would take.
    game.WaitView("MAIN_MENU", 1.9f);
    EXPECT_EQ(ViewCounts::Get("VeltoSplashScreen"), 0);
}

TEST(Movies, StopLeadsOnWithoutCountingAViewing) {
    Driver game;
    game.WaitView("NATIVE_MOVIE_PLAYER");
    game.Wait(1);
    const auto players = Scenes::FindComponents<VideoPlayer>();
    ASSERT_FALSE(players.empty());
    // Kept as a Ref to the object, so that the wait below can see when it has gone.
    const Ref<SceneObject> splash = &players.front()->Object();
    NativeMoviePlayer::Stop(true);
    // The player is not told: it closes with the movie screen that the follow-up action takes away.
    game.WaitUntil([&] { return !splash; }, "the splash's player closes", 1);
    game.WaitView("MAIN_MENU");
    EXPECT_EQ(ViewCounts::Get("VeltoSplashScreen"), 0);
    // The intro was left to run to its end and is counted, unlike the splash that was stopped.
    EXPECT_EQ(ViewCounts::Get("Intro"), 1);
}

TEST(Movies, TakeTheirSoundByLanguageAndTheirScalingByScreen) {
    AddTestAsset("movies/NativeMoviePlayer/Intro_fr.mp3", "");
    AddFrench();
    Driver game;
    game.WaitView("NATIVE_MOVIE_PLAYER");
    const auto intro = Resources::Load<StreamingAssetsVideoResource>("Movies/Intro");
    EXPECT_EQ(intro->GetAudioPath(), "NativeMoviePlayer/Intro.mp3");
    // Only "en" and "fr" are supported, so the Canadian region has to fall back on its language to
    // find the French sound.
    CoreServices::Require<ILocalizationService>().SetLocale(*Locale::Parse("fr-CA"));
    EXPECT_EQ(intro->GetAudioPath(), "NativeMoviePlayer/Intro_fr.mp3");

    // The ratios act as lower bounds, 16:9 being about 1.78 and 4:3 about 1.33. A screen of 2
    // reaches both and takes the wider one's scale, 1.5 reaches only 4:3, and 1.2 reaches neither
    // and is left with FIT_HEIGHT.
    intro->AspectRatioScales = {{{16, 9}, MovieScale::FIT_WIDTH}, {{4, 3}, MovieScale::FULLSCREEN}};
    EXPECT_EQ(intro->ScaleTypeFor(1.2f), MovieScale::FIT_HEIGHT);
    EXPECT_EQ(intro->ScaleTypeFor(1.5f), MovieScale::FULLSCREEN);
    EXPECT_EQ(intro->ScaleTypeFor(2), MovieScale::FIT_WIDTH);
}

class VideoScreen : public testing::Test {
protected:
    // The members are ready before this body runs, so the game is already going when the French
    // locale and the clip are added.
    VideoScreen() {
        AddFrench();
        AddTestVideo("Test", 12);
        m_Video->SetClip(Resources::Load<VideoClip>("Test"));
        m_Game.WaitView("GALLERY");
    }

    // Opens the clip and waits until its picture is drawn. The callbacks write down the view that
    // is current when they run, so an ending "on GALLERY" proves that the player screen had closed
    // before its caller was told.
    void Open() {
        const auto note = [this](std::string what) {
            // Copies the word, since the callback runs long after this lambda's argument is gone.
            return [this, what] { m_Ending = what + " on " + m_Game.CurrentView(); };
        };
        VeltoVideoPlayer::TriggerVideoView(
            m_Video, {.PlaybackCompleted = note("completed"), .PlaybackSkipped = note("skipped")});
        m_Game.WaitView("VIDEO_PLAYER");
        m_Game.ExpectDrawn("VideoPlayer/Screen/Picture");
    }

    VeltoVideoPlayer& Player() {
        return *m_Game.Find("VideoPlayer/Player")->GetComponent<VeltoVideoPlayer>();
    }
    bool ShowsControls() {
        return m_Game.Find("VideoPlayer/Screen")->GetComponent<VideoPlayerControls>()->AreControlsVisible();
    }

    Driver m_Game{{.scene = "GalleryThumbnails"}};
    VeltoVideoPlayer::Resource m_Video = SettingsAsset::Create<videos::VideoResource>();
    std::string m_Ending;
};

TEST_F(VideoScreen, PausesSeeksAndClosesBeforeTellingItsCaller) {
    m_Video->UIControlsMask = 15;
    // The argument is only a default for a video without a stored count; once a count is set, it
    // no longer matters.
    EXPECT_EQ(m_Video->GetViewCount(5), 5);
    m_Video->SetViewCount(1);
    EXPECT_EQ(m_Video->GetViewCount(5), 1);
    Open();
    m_Game.Wait(0.3f);
    // The clip is red near its start and blue near its end, so the colour on screen tells which
    // part is showing.
    EXPECT_GT(Screen::Capture().At(512, 384).r, 240);
    m_Game.Tap("512,384");
    // The controls hide by themselves about three seconds after the tap: they are still there at
    // 2.7 s and gone at 3.3 s.
    m_Game.Wait(2.7f);
    EXPECT_TRUE(ShowsControls());
    m_Game.Wait(0.6f);
    EXPECT_FALSE(ShowsControls());

    m_Game.Tap("512,384");
    m_Game.Tap("Screen/Pause");
    m_Game.Drag("Travel/Knob", "Position/Travel@0.8,0.5");
    m_Game.Wait(0.5f);
    EXPECT_TRUE(Player().IsPaused());
    EXPECT_NEAR(Player().GetNormalizedTime(), 0.8, 0.02);
    EXPECT_GT(Screen::Capture().At(512, 384).b, 240);

    m_Game.Tap("Screen/Pause");
    m_Game.Step();
    EXPECT_TRUE(Player().VideoPlaying());
    m_Game.Tap("Screen/Pause");
    EXPECT_TRUE(Player().IsPaused());
    // Coming back to the game resumes the video, even one that was paused.
    Application::SetFocused(false);
    Application::SetFocused(true);
    m_Game.Step();
    EXPECT_TRUE(Player().VideoPlaying());
    // The seek to 0.8 of the twelve seconds left about 2.4 s to play, so the end comes within this
    // limit.
    m_Game.WaitView("GALLERY", 3);
    EXPECT_EQ(m_Ending, "completed on GALLERY");
    // The count of one set at the start, plus this completed viewing.
    EXPECT_EQ(m_Video->ViewCount(), 2);
}

TEST_F(VideoScreen, SpeaksTheLanguageAndIsLeftOnlyByTheBackKeyTheFirstTime) {
    CoreServices::Require<ILocalizationService>().SetLocale(*Locale::Parse("fr"));
    Open();
    m_Game.Tap("512,384");
    m_Game.Tap("512,384");
    EXPECT_FALSE(ShowsControls());
    SoundCapture sound;
    m_Game.Wait(1.5f);
    // The two languages' tracks have different levels, so a peak above the midpoint between them
    // can only come from the French one.
    EXPECT_GT(sound.TakePeak(), (kEnglishLevel + kFrenchLevel) / 2);

    Application::SetFocused(false);
    EXPECT_TRUE(Player().IsPaused());
    Application::SetFocused(true);
    m_Game.Step();
    EXPECT_TRUE(Player().VideoPlaying());

    m_Game.Back();
    m_Game.WaitView("GALLERY", 1);
    EXPECT_EQ(m_Ending, "skipped on GALLERY");
    // A viewing that was skipped is not counted.
    EXPECT_EQ(m_Video->ViewCount(), 0);
}

TEST_F(VideoScreen, ALoopingFileFillsTheRenderTextureThatWasResizedForIt) {
    LoadTestScene("- {name: Promo, components: {VideoPlayer: {}, RenderTextureVideoTarget: {}, "
                  "VeltoVideoPlayer: {m_Player: ., m_VideoTarget: .}}}");
    auto& target = ComponentAt<RenderTextureVideoTarget>("Promo");
    target.SetTargetTexture(RenderTexture::Create(100, 100));
    const auto download = SettingsAsset::Create<videos::VideoResource>();
    download->SetName("Download");
    download->Source = VideoSource::Url;
    // The path of the generated file serves as the address, so the Url source is tested without a
    // network.
    download->Url = AddTestVideo("Short", 1);
    download->IsLooping = true;
    ComponentAt<VeltoVideoPlayer>("Promo").Play(download);
    m_Game.Wait(2.5f);

    // The texture keeps its width of 100 and takes its height from the shape of the picture, which
    // is twice as wide as it is high.
    EXPECT_EQ(target.TargetTexture()->Size(), IVec2(100, 50));
    EXPECT_GT(target.TargetTexture()->ReadPixels().At(50, 10).r, 240);
    // Each finished round of a looping video counts as a viewing: 2.5 s hold two full rounds of
    // the one-second file, and the third is still under way.
    EXPECT_EQ(download->ViewCount(), 2);
}

} // namespace
} // namespace plumette
