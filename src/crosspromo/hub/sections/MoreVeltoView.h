#pragma once
// The sections of a hub layout: each downloads the creatives it needs for the promoted app, reports how that
// went, fills its pictures and texts when the hub shows, and passes taps on the app towards the hub service.
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"
#include "framework/core/Observer.h"

namespace plumette {

class CachedDownloadRequest;
class VeltoNetworkVideoPlayer;
class VUIButton;
class VUIImage;

class MoreVeltoView : public Observer {
public:
    using CachedAdPtr = VeltoNetworkHubAdService::CachedAdPtr;

    static constexpr int INITIAL_APP_INDEX = 0;
    /// The last creative download of a section that did not come from the disk. It is never freed: a
    /// request leaves the content cache's events as it goes, which may be gone at the end of the run.
    static std::shared_ptr<CachedDownloadRequest>& LastDownloadRequest();

    static void Describe(Fields<MoreVeltoView>& fields);

    virtual void CreateLayout(const CachedAdPtr& cachedAd);
    /// Stores the ad; the sections that need a download start it.
    virtual void CachedAd(const CachedAdPtr& cachedAd);
    virtual int CloseButtonTimer() const { return 0; }
    virtual bool ShouldTurnOffInGameCameras() const { return false; }
    /// Hides the download button of an app without a store page.
    virtual void SetDownloadButtonStatus(SceneObject& downloadButton);
    virtual bool ShouldTurnOffVeltoBranding() const { return false; }
    virtual bool ShouldCheckForAspect() const { return true; }
    virtual void OnButtonClicked(const UIIcon::IconMetadata& tappedApp);

    const CachedAdPtr& CachedAdvertisement() const { return m_CachedAd; }

    Event<const UIIcon::IconMetadata&> ButtonTapped;
    Event<> OnCachedAdSuccess;
    Event<> OnCachedAdFailed;
    Event<> ClearCache;

protected:
    void OnStart() override;
    void OnDestroy() override;

    void CacheSuccess() { OnCachedAdSuccess(); }
    void CacheFailed() { OnCachedAdFailed(); }
    void NoMoreAppsToCache() { ClearCache(); }
    /// Moves the serving campaign on to its next app.
    void AdvanceCampaign() const;
    /// The icon, the logo and the buttons of a video or image section.
    void SetupIcon(Ref<UIIcon> icon, bool onlyWithTexture) const;
    void SetupLogo(Ref<UILogo> logo) const;
    void SetupButtons(VUIButton* tappable, SceneObject* downloadButton, UIIcon* icon);
    /// Asks for the one creative, and follows the content cache until the first answer after it.
    void StartDownload(const std::string& creative);
    void OnDownloadFailed();
    virtual void OnCreativeDownloaded(CachedDownloadRequest& request) = 0;
    /// The view that this section registered with, to leave it again.
    void RegisterWithCurrentView();
    void UnregisterFromCurrentView();

    CachedAdPtr m_CachedAd;

private:
    void OnDownloadCompleted(CachedDownloadRequest& request);
    void OnDownloadFailedEvent(CachedDownloadRequest& request);
    void StopFollowingDownloads();

    std::string m_RequestedUri;
    Ref<ISubject> m_RegisteredView;
};

/// Plays the promoted app's video, with its icon, logo and a download button.
class MoreVeltoVideoPopupView : public MoreVeltoView {
public:
    static void Describe(Fields<MoreVeltoVideoPopupView>& fields);

    void CreateLayout(const CachedAdPtr& cachedAd) override;
    void CachedAd(const CachedAdPtr& cachedAd) override;
    bool ShouldTurnOffInGameCameras() const override { return true; }
    bool ShouldTurnOffVeltoBranding() const override;
    bool ShouldCheckForAspect() const override { return false; }
    void OnButtonClicked(const UIIcon::IconMetadata& tappedApp) override;
    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnCreativeDownloaded(CachedDownloadRequest& request) override;

    Ref<VeltoNetworkVideoPlayer> m_VideoPlayer;
    Ref<UIIcon> m_UIIcon;
    Ref<UILogo> m_AppLogo;
    Ref<SceneObject> m_DownloadButton;
    Ref<VUIButton> m_VideoTapableButton;

private:
    void OnStoreViewOpened(bool opened);
    void OnAgeGateSuccess();
    void OnAgeGateClosed();
    void PauseVideo();
    void ResumeVideo();

    bool m_PausedByHub = false;
};

/// The video section of a location ad, whose close button waits for the entry's time.
class MoreVeltoVideoTriggerView : public MoreVeltoVideoPopupView {
public:
    static void Describe(Fields<MoreVeltoVideoTriggerView>& fields);
    int CloseButtonTimer() const override;
};

class UIContentContainer;

/// The video section of a portrait screen, which makes room for the video in its panel.
class MoreVeltoPortraitVideoView : public MoreVeltoVideoPopupView {
public:
    static constexpr float CONTENT_SCREEN_OFF_POSITION = -268;

    static void Describe(Fields<MoreVeltoPortraitVideoView>& fields);
    void CreateLayout(const CachedAdPtr& cachedAd) override;
    int CloseButtonTimer() const override;
};

/// The promoted app's big picture, with its icon, logo and a download button.
class MoreVeltoImagePopupView : public MoreVeltoView {
public:
    static void Describe(Fields<MoreVeltoImagePopupView>& fields);

    void CreateLayout(const CachedAdPtr& cachedAd) override;
    void CachedAd(const CachedAdPtr& cachedAd) override;
    bool ShouldTurnOffVeltoBranding() const override;
    void OnButtonClicked(const UIIcon::IconMetadata& tappedApp) override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnCreativeDownloaded(CachedDownloadRequest& request) override;

    Ref<UIIcon> m_UIIcon;
    Ref<VUIImage> m_StaticImage;
    Ref<UILogo> m_AppLogo;
    Ref<SceneObject> m_DownloadButton;
    Ref<VUIButton> m_ImageTapableButton;

private:
    /// The picture that the static image shows, when the content cache made it.
    std::shared_ptr<Texture> m_ShownImage;
};

/// The image section of a portrait screen.
class MoreVeltoPortraitImagePopupView : public MoreVeltoImagePopupView {
public:
    static constexpr float CONTENT_SCREEN_OFF_POSITION = -308;

    static void Describe(Fields<MoreVeltoPortraitImagePopupView>& fields);
    void CreateLayout(const CachedAdPtr& cachedAd) override;
};

/// The icons of the campaign's apps, for the hub button's list.
class MoreVeltoHubIcons : public MoreVeltoView {
public:
    enum class eIconSize { SMALL, LARGE };
    BOOST_DESCRIBE_NESTED_ENUM(eIconSize, SMALL, LARGE)

    static void Describe(Fields<MoreVeltoHubIcons>& fields);

    void CreateLayout(const CachedAdPtr& cachedAd) override;
    /// Its icons came down at start-up, so it reports success at once.
    void CachedAd(const CachedAdPtr& cachedAd) override;

protected:
    void OnCreativeDownloaded(CachedDownloadRequest& /*request*/) override {}

private:
    Ref<UIIcon> m_Template;
    Ref<SceneObject> m_IconsContainer;
    eIconSize m_IconSize = eIconSize::LARGE;
};

} // namespace plumette
