/*
 * Shows a hub ad's downloaded video on the player held by the loader's current screen. ShowVideoAd
 * stores the ad and asks that player to prepare the video; playback begins later, in OnPrepared,
 * once the player reports that it is ready. Player() looks the player up afresh for each step, so
 * the callers check for null in case the screen has gone meanwhile.
 */
#include "crosspromo/hub/sections/VeltoNetworkVideoPlayer.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "media/video/VeltoVideoPlayer.h"

namespace plumette {

void UIScreen::Describe(Fields<UIScreen>& fields) {
    fields.Add("m_VideoPlayer", &UIScreen::m_VideoPlayer);
}

void PlayerScreenLoader::Describe(Fields<PlayerScreenLoader>& fields) {
    fields.Add("m_CurrentScreen", &PlayerScreenLoader::m_CurrentScreen);
    fields.Method("Setup", &PlayerScreenLoader::Setup);
}

void PlayerScreenLoader::Setup() {
    if (!m_CurrentScreen) {
        Log::Error("Player screen is null");
        return;
    }
    Transform& screen = m_CurrentScreen->GetTransform();
    m_CurrentScreen->Object().SetParent(&Object(), Keep::LocalPose);
    screen.SetLocalScale(Vec3(1));
    screen.SetLocalPosition(Vec3(1));
}

void VeltoNetworkVideoPlayer::Describe(Fields<VeltoNetworkVideoPlayer>& fields) {
    using Self = VeltoNetworkVideoPlayer;
    fields.Add("m_Content", &Self::m_Content).Add("m_Screen", &Self::m_Screen);
    fields.Method("StopVideoPlayback", &Self::StopVideoPlayback).Method("ClosePlayer", &Self::ClosePlayer);
}

// ShowVideoAd may run before this; the content then has to stay visible, so it is hidden only
// while no ad is stored.
void VeltoNetworkVideoPlayer::OnCreate() {
    if (m_Content && !m_CachedAd)
        m_Content->SetActive(false);
}

Ref<VeltoVideoPlayer> VeltoNetworkVideoPlayer::Player() const {
    return m_Screen && m_Screen->PlayableScreen() ? m_Screen->PlayableScreen()->VidePlayer() : nullptr;
}

void VeltoNetworkVideoPlayer::ShowVideoAd(const VeltoNetworkHubAdService::CachedAdPtr& cachedAd) {
    const Ref<VeltoVideoPlayer> player = Player();
    // A missing player is treated as a set-up error and throws, while a missing ad or video is
    // only logged and leaves the content as it was.
    if (!player)
        throw std::logic_error("The hub's video player has no screen with a player");
    if (!cachedAd || !cachedAd->Video.VideoResource) {
        Log::Error("No video or ad available");
        return;
    }
    m_CachedAd = cachedAd;
    if (m_Content)
        m_Content->SetActive(true);
    // Subscribed before Prepare, so that a completion reported during that call is not missed.
    player->PrepareCompleted.AddOnce(this, &VeltoNetworkVideoPlayer::OnPrepared);
    player->Prepare(cachedAd->Video.VideoResource);
}

void VeltoNetworkVideoPlayer::OnPrepared() {
    const Ref<VeltoVideoPlayer> player = Player();
    if (!player)
        return;
    player->PrepareCompleted.Remove(this, &VeltoNetworkVideoPlayer::OnPrepared);
    if (m_CachedAd && m_CachedAd->Video.VideoResource)
        player->Play(m_CachedAd->Video.VideoResource);
}

void VeltoNetworkVideoPlayer::StopVideoPlayback() {
    if (const Ref<VeltoVideoPlayer> player = Player())
        player->Stop();
}

void VeltoNetworkVideoPlayer::ClosePlayer() {
    StopVideoPlayback();
    if (m_Content)
        m_Content->SetActive(false);
}

} // namespace plumette
