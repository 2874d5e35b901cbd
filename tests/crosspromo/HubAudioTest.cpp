/*
 * Checks what a hub ad does to the game's sound. A still ad pauses the voiceovers and leaves the
 * music alone, a video pauses the music as well, and the unpause resumes only music that the ad
 * itself had paused.
 */
#include "crosspromo/hub/ads/VeltoNetworkHubWrapper.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VoiceoverManager.h"
#include "support/SoundCapture.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

/// The music is a flat level, so the output tells whether it sounds.
class HubAudio : public testing::Test {
protected:
    HubAudio() {
        VoiceoverManager::PrewarmInstance();
        audio.PlayMusic(FlatClip("Music", 30, 0.2f), false);
        StepSeconds(0.2f);
    }

    float PeakOver(float seconds) {
        // The first peak is thrown away, so the result covers only the seconds stepped here.
        heard.TakePeak();
        StepSeconds(seconds);
        return heard.TakePeak();
    }

    SoundCapture heard;
    AudioManager& audio = AudioManager::Instance();
};

TEST_F(HubAudio, APictureLeavesTheMusicPlayingAndAVideoPausesIt) {
    VeltoNetworkHubAdHandler::PauseAudio(AdType::Interstitial);
    EXPECT_FLOAT_EQ(PeakOver(0.2f), 0.2f);
    EXPECT_TRUE(VoiceoverManager::Instance().IsPaused());
    VeltoNetworkHubAdHandler::UnPauseAudio();
    EXPECT_FALSE(VoiceoverManager::Instance().IsPaused());

    VeltoNetworkHubAdHandler::PauseAudio(AdType::Video);
    EXPECT_EQ(PeakOver(0.2f), 0);
    VeltoNetworkHubAdHandler::UnPauseAudio();
    EXPECT_FLOAT_EQ(PeakOver(0.2f), 0.2f);
    EXPECT_FALSE(VeltoNetworkHubAdHandler::m_MusicPausedByAd);
}

TEST_F(HubAudio, MutedMusicIsNeitherPausedNorResumedByTheHub) {
    audio.PauseMusic();
    audio.MuteMusic();
    VeltoNetworkHubAdHandler::PauseAudio(AdType::HubButton);
    // The music was paused before the ad came, so the handler does not claim it, and the unpause
    // below leaves it paused.
    EXPECT_FALSE(VeltoNetworkHubAdHandler::m_MusicPausedByAd);
    VeltoNetworkHubAdHandler::UnPauseAudio();
    EXPECT_TRUE(audio.MusicPaused());
}

} // namespace
} // namespace plumette
