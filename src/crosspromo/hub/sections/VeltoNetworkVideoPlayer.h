#pragma once
// The video player of the hub's video sections.
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"

namespace plumette {

class VeltoVideoPlayer;

/// A screen that holds a video player.
class UIScreen : public Component {
public:
    static void Describe(Fields<UIScreen>& fields);
    Ref<VeltoVideoPlayer> VidePlayer() const { return m_VideoPlayer; }

private:
    Ref<VeltoVideoPlayer> m_VideoPlayer;
};

/// Puts its screen in place under itself.
class PlayerScreenLoader : public Component {
public:
    static void Describe(Fields<PlayerScreenLoader>& fields);
    void Setup();
    Ref<UIScreen> PlayableScreen() const { return m_CurrentScreen; }

private:
    Ref<UIScreen> m_CurrentScreen;
};

class VeltoNetworkVideoPlayer : public Component {
public:
    static void Describe(Fields<VeltoNetworkVideoPlayer>& fields);

    /// Plays the ad's downloaded video, looping.
    void ShowVideoAd(const VeltoNetworkHubAdService::CachedAdPtr& cachedAd);
    void StopVideoPlayback();
    void ClosePlayer();
    /// Null without a screen.
    Ref<VeltoVideoPlayer> Player() const;

protected:
    void OnCreate() override;

private:
    void OnPrepared();

    Ref<SceneObject> m_Content;
    VeltoNetworkHubAdService::CachedAdPtr m_CachedAd;
    Ref<PlayerScreenLoader> m_Screen;
};

} // namespace plumette
