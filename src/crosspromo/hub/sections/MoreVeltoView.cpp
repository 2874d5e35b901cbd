/*
 * Fills the popup's sections: video, image and icon-list ones, over a base that downloads one
 * creative and reports how it went. CachedAd stores the ad and, in the video and image sections,
 * starts the download; the content cache's shared events bring the result back, and a matching
 * file is written into the ad and reported as a success. CreateLayout then draws from what the ad
 * holds, so it expects the caching to have finished. The ad object is the state the steps share:
 * the pick made in one is read back in a later one. A failure saves the campaign's position before
 * it is reported.
 */
#include "crosspromo/hub/sections/MoreVeltoView.h"

#include "crosspromo/cache/CachedDownloadRequest.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/hub/sections/VeltoNetworkVideoPlayer.h"
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "crosspromo/network/AppDistributor.h"
#include "crosspromo/network/NetworkUtilities.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "media/video/VeltoVideoPlayer.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "ui/buttons/VUIButton.h"
#include "ui/elements/VUIImage.h"

namespace plumette {
namespace {

using AppMetadata = VeltoNetworkHubAdService::AppMetadata;

/// The pick of a creative list and its texture in the content cache.
struct PickedCreative {
    // Empty when the list gives no pick.
    std::string name;
    // Null without a pick, or when the content cache gives no texture for it.
    std::shared_ptr<Texture> texture;
};

PickedCreative Pick(AppMetadata& app, std::optional<ConfigURIs>& list) {
    std::string name = app.SetWeightSelectedURI(list).value_or("");
    auto texture = name.empty() ? nullptr : VeltoNetworkContentProvider::GetTextureForUri(name);
    return {std::move(name), std::move(texture)};
}

// Empties the pixels only of a texture that belongs to the content cache, but drops the caller's
// reference in either case. The pixels are replaced in the texture object itself, so every other
// holder of it loses the picture too.
void FreeCachedTexture(std::shared_ptr<Texture>& texture) {
    if (texture && VeltoNetworkContentProvider::IsCachedTexture(*texture))
        texture->SetPixels(Image());
    texture.reset();
}

} // namespace

// Holds the latest request that really downloaded a creative instead of finding it in the cache.
// It is allocated once and never deleted, so it stays valid while other static objects are
// destroyed at exit. Callers assign through the returned reference.
std::shared_ptr<CachedDownloadRequest>& MoreVeltoView::LastDownloadRequest() {
    static auto* last = new std::shared_ptr<CachedDownloadRequest>;
    return *last;
}

void MoreVeltoView::Describe(Fields<MoreVeltoView>& fields) {
    fields.Inherit<Observer>();
}

void MoreVeltoView::CreateLayout(const CachedAdPtr& /*cachedAd*/) {}

void MoreVeltoView::CachedAd(const CachedAdPtr& cachedAd) {
    m_CachedAd = cachedAd;
}

// Hides the button of an app that has no store key. It never shows a button again, so one the
// template has switched off stays off.
void MoreVeltoView::SetDownloadButtonStatus(SceneObject& downloadButton) {
    if (m_CachedAd && m_CachedAd->App && !m_CachedAd->App->StoreKey)
        downloadButton.SetActive(false);
}

void MoreVeltoView::OnButtonClicked(const UIIcon::IconMetadata& tappedApp) {
    ButtonTapped(tappedApp);
}

void MoreVeltoView::OnStart() {
    Observer::OnStart();
}

void MoreVeltoView::OnDestroy() {
    // The content provider's events are static and outlive the section, so a handler left there
    // would be called on a destroyed object.
    StopFollowingDownloads();
    UnregisterFromCurrentView();
    OnCachedAdSuccess.Clear();
    OnCachedAdFailed.Clear();
    ClearCache.Clear();
    Observer::OnDestroy();
}

void MoreVeltoView::RegisterWithCurrentView() {
    if (FlowManager::IsInstanceNull())
        return;
    if (const Ref<View> view = FlowManager::Instance().CurrentView()) {
        view->RegisterObserver(this);
        // The view is remembered because another one may be current by the time the section is
        // destroyed, and the observer has to be taken off the one it was added to.
        m_RegisteredView = static_cast<ISubject*>(view.Get());
    }
}

void MoreVeltoView::UnregisterFromCurrentView() {
    if (m_RegisteredView)
        m_RegisteredView->UnregisterObserver(this);
    m_RegisteredView = nullptr;
}

void MoreVeltoView::AdvanceCampaign() const {
    if (m_CachedAd && m_CachedAd->CurrentServingRequest)
        m_CachedAd->CurrentServingRequest->SaveAppCyclePosition();
}

// Remembers the full address, by which the handlers later tell this section's result from others.
// An empty creative, or one that gives no address, fails at once, before anything is subscribed.
void MoreVeltoView::StartDownload(const std::string& creative) {
    m_RequestedUri = creative.empty() ? std::string() : URIExtensions::BuildAssetURI(creative);
    if (m_RequestedUri.empty()) {
        OnDownloadFailed();
        return;
    }
    // Subscribed before the download is asked for, so a result that arrives during the Download
    // call is not missed.
    VeltoNetworkContentProvider::DownloadCompleted.Add(this, &MoreVeltoView::OnDownloadCompleted);
    VeltoNetworkContentProvider::DownloadFailed.Add(this, &MoreVeltoView::OnDownloadFailedEvent);
    VeltoNetworkContentProvider::Download({m_RequestedUri}, {}, false);
}

// Also reached when nothing is subscribed, for instance after an empty creative or a second time
// after a rejected file.
void MoreVeltoView::StopFollowingDownloads() {
    VeltoNetworkContentProvider::DownloadCompleted.Remove(this, &MoreVeltoView::OnDownloadCompleted);
    VeltoNetworkContentProvider::DownloadFailed.Remove(this, &MoreVeltoView::OnDownloadFailedEvent);
}

namespace {

/// Whether the cache's request is for this address, which the cache knows in its escaped form.
bool IsFor(const CachedDownloadRequest& request, const std::string& uri) {
    // An address that cannot be made absolute is compared as it stands.
    return request.RemoteUri() == CachedDownloadRequest::AbsoluteUri(uri).value_or(uri);
}

} // namespace

void MoreVeltoView::OnDownloadCompleted(CachedDownloadRequest& request) {
    // Other modules download through the same cache: their results are not this section's.
    if (!IsFor(request, m_RequestedUri))
        return;
    // One result is enough, so the section stops listening before it looks at the file.
    StopFollowingDownloads();
    OnCreativeDownloaded(request);
}

void MoreVeltoView::OnDownloadFailedEvent(CachedDownloadRequest& request) {
    if (!IsFor(request, m_RequestedUri))
        return;
    OnDownloadFailed();
}

// The common end of every failure: an empty address, a failed download or a file that was
// rejected. Without an ad it only stops listening and reports nothing.
void MoreVeltoView::OnDownloadFailed() {
    StopFollowingDownloads();
    if (!m_CachedAd)
        return;
    // Saved before the index is read, so the test below sees the campaign after this step. An
    // index equal to INITIAL_APP_INDEX is reported as having no more apps to cache; any other
    // index, or an ad without a campaign, is a plain failure.
    AdvanceCampaign();
    const auto& campaign = m_CachedAd->CurrentServingRequest;
    if (campaign && campaign->AppIndex() == INITIAL_APP_INDEX)
        NoMoreAppsToCache();
    else
        CacheFailed();
}

// Picks an icon, notes it in the ad and sets it up. With `onlyWithTexture`, as the video section
// asks, a missing texture leaves both the icon and the ad's record untouched. Without it, as in
// the image section, the icon is still set up with its names, and the record says it is not ready.
void MoreVeltoView::SetupIcon(Ref<UIIcon> icon, bool onlyWithTexture) const {
    if (!icon || !m_CachedAd || !m_CachedAd->App)
        return;
    AppMetadata& app = *m_CachedAd->App;
    PickedCreative picked = Pick(app, app.IconURIInfo);
    if (onlyWithTexture && !picked.texture)
        return;
    m_CachedAd->Icon.Path = picked.name;
    m_CachedAd->Icon.IsReady = picked.texture != nullptr;
    // The last argument is the icon's place, which is 1 for a single icon; the icon list counts
    // its own places up from 1.
    icon->SetupIcon(picked.texture, app.StoreKey.value_or(""), app.AppNameLine1, app.AppNameLine2, app.Name,
                    picked.name, 1);
    if (!app.Url.empty())
        icon->DisableUI();
}

// Uses the icon address chosen by SetupIcon, so it has to come after it, as it does in both
// CreateLayout methods. Unless both the logo's and the icon's textures are there, the logo stays
// as it was.
void MoreVeltoView::SetupLogo(Ref<UILogo> logo) const {
    if (!logo || !m_CachedAd || !m_CachedAd->App || !m_CachedAd->App->LogoURIInfo)
        return;
    AppMetadata& app = *m_CachedAd->App;
    PickedCreative picked = Pick(app, app.LogoURIInfo);
    // The icon's own texture stays with the icon; the logo carries a new one for the gate.
    auto icon = VeltoNetworkContentProvider::GetTextureForUri(app.IconURI().value_or(""));
    if (picked.texture && icon)
        logo->SetupIcon(std::move(icon), picked.texture, app.StoreKey.value_or(""), app.Name, picked.name);
}

// Lets the large tappable area follow the download button. With a store key and an active button,
// the area takes taps and the icon does not. With neither store key nor Url, the button is hidden
// and both are off. With a Url, both take taps even if the button is hidden. Without an area or a
// button nothing changes, not even the icon.
void MoreVeltoView::SetupButtons(VUIButton* tappable, SceneObject* downloadButton, UIIcon* icon) {
    if (!tappable || !downloadButton)
        return;
    SetDownloadButtonStatus(*downloadButton);
    // Read after SetDownloadButtonStatus, which may just have hidden the button.
    tappable->SetEnabled(downloadButton->IsActive());
    if (icon)
        icon->ToggleTouch(false);
    if (m_CachedAd && m_CachedAd->App && !m_CachedAd->App->Url.empty()) {
        tappable->SetEnabled(true);
        if (icon)
            icon->ToggleTouch(true);
    }
}

// Video sections.

void MoreVeltoVideoPopupView::Describe(Fields<MoreVeltoVideoPopupView>& fields) {
    using Self = MoreVeltoVideoPopupView;
    fields.Inherit<MoreVeltoView>();
    fields.Add("m_VideoPlayer", &Self::m_VideoPlayer).Add("m_UIIcon", &Self::m_UIIcon);
    fields.Add("m_AppLogo", &Self::m_AppLogo).Add("m_DownloadButton", &Self::m_DownloadButton);
    fields.Add("m_VideoTapableButton", &Self::m_VideoTapableButton);
}

void MoreVeltoVideoPopupView::CachedAd(const CachedAdPtr& cachedAd) {
    // The base stores the ad first, because the failure path and the download handlers work on the
    // stored one.
    MoreVeltoView::CachedAd(cachedAd);
    if (!cachedAd || !cachedAd->App) {
        OnDownloadFailed();
        return;
    }
    StartDownload(cachedAd->App->SetWeightSelectedURI(cachedAd->App->VideoURIInfo).value_or(""));
}

void MoreVeltoVideoPopupView::OnCreativeDownloaded(CachedDownloadRequest& request) {
    const std::string path = request.LocalUri().string();
    const auto video = m_CachedAd && m_CachedAd->App ? m_CachedAd->App->VideoURI() : std::nullopt;
    // Checks that the file belongs to the app's current pick by looking for the pick's file name
    // in the local path: a pick of promo/clip.mp4 accepts any path that contains clip.mp4. A file
    // that does not match counts as a failed download.
    if (video && !video->empty() &&
        path.find(std::filesystem::path(*video).filename().string()) != std::string::npos) {
        auto resource = std::make_shared<videos::VideoResource>();
        resource->Source = VideoSource::Url;
        resource->Url = path;
        resource->IsLooping = true;
        m_CachedAd->Video = {.Path = path, .VideoResource = std::move(resource), .IsReady = true};
        // A file that was already in the cache leaves the previous request in place.
        if (!request.LoadedFromCache())
            LastDownloadRequest() = request.shared_from_this();
        CacheSuccess();
        return;
    }
    OnDownloadFailed();
}

void MoreVeltoVideoPopupView::CreateLayout(const CachedAdPtr& cachedAd) {
    if (m_UIIcon)
        m_UIIcon->ButtonTapped.AddOnce(this, &MoreVeltoVideoPopupView::OnButtonClicked);
    // The gate's events belong to the ad service and not to this section, so OnDestroy has to
    // remove these handlers if they never fired.
    VeltoNetworkHubAdService::OnAgeGateSuccess().AddOnce(this, &MoreVeltoVideoPopupView::OnAgeGateSuccess);
    VeltoNetworkHubAdService::OnAgeGateClosed().AddOnce(this, &MoreVeltoVideoPopupView::OnAgeGateClosed);
    if (!cachedAd || !cachedAd->App || !cachedAd->CurrentServingRequest)
        return;
    // On the success path the campaign's position is saved here; on the failure path
    // OnDownloadFailed does it.
    AdvanceCampaign();
    SetupButtons(m_VideoTapableButton.Get(), m_DownloadButton.Get(), m_UIIcon.Get());
    SetupIcon(m_UIIcon, true);
    SetupLogo(m_AppLogo);
    UserActivity::CreativesDisplayed(cachedAd->App->Name, cachedAd->App->VideoURI().value_or(""), true);
    if (m_VideoPlayer)
        m_VideoPlayer->ShowVideoAd(cachedAd);
}

bool MoreVeltoVideoPopupView::ShouldTurnOffVeltoBranding() const {
    return m_CachedAd && m_CachedAd->App && m_CachedAd->App->HideVeltoBranding;
}

void MoreVeltoVideoPopupView::OnButtonClicked(const UIIcon::IconMetadata& tappedApp) {
    if (m_CachedAd && m_CachedAd->App) {
        const std::string creative = m_CachedAd->App->VideoURI().value_or("");
        // The creative and app name are recorded before the base raises ButtonTapped, so they are
        // in place for whatever the tap leads to, such as the age gate.
        UserActivity::CreativesTapped(m_CachedAd->App->Name, creative);
        AgeGateTelemetry::AddProperty("creative_name", creative);
        UserActivity::AddToHubTelemery("app_name", m_CachedAd->App->Name);
    }
    MoreVeltoView::OnButtonClicked(tappedApp);
}

void MoreVeltoVideoPopupView::OnStart() {
    MoreVeltoView::OnStart();
    // Registers as an observer to hear when the view under the popup loses focus, which pauses the
    // video in OnNotify.
    RegisterWithCurrentView();
    if (auto* store = VeltoNetworkService::Distributer())
        store->StoreViewOpened().Add(this, &MoreVeltoVideoPopupView::OnStoreViewOpened);
}

void MoreVeltoVideoPopupView::OnDestroy() {
    if (auto* store = VeltoNetworkService::Distributer())
        store->StoreViewOpened().Remove(this, &MoreVeltoVideoPopupView::OnStoreViewOpened);
    VeltoNetworkHubAdService::OnAgeGateSuccess().Remove(this, &MoreVeltoVideoPopupView::OnAgeGateSuccess);
    VeltoNetworkHubAdService::OnAgeGateClosed().Remove(this, &MoreVeltoVideoPopupView::OnAgeGateClosed);
    MoreVeltoView::OnDestroy();
}

// Acts only on a view that has lost its focus and ignores every other notice. Nothing resumes the
// video from here; that comes from the store view or the age gate closing.
void MoreVeltoVideoPopupView::OnNotify(ISubject& subject, const Value& /*args*/) {
    if (const auto* view = dynamic_cast<const View*>(&subject);
        view && view->State() == View::eStateId::FOCUS_LOST)
        PauseVideo();
}

void MoreVeltoVideoPopupView::OnStoreViewOpened(bool opened) {
    if (opened)
        PauseVideo();
    else
        ResumeVideo();
}

void MoreVeltoVideoPopupView::OnAgeGateSuccess() {
    PauseVideo();
}

void MoreVeltoVideoPopupView::OnAgeGateClosed() {
    ResumeVideo();
}

void MoreVeltoVideoPopupView::PauseVideo() {
    if (const Ref<VeltoVideoPlayer> player = m_VideoPlayer ? m_VideoPlayer->Player() : nullptr) {
        player->Pause();
        // Set even if the player was already paused, so the next ResumeVideo will start it in
        // either case.
        m_PausedByHub = true;
    }
}

void MoreVeltoVideoPopupView::ResumeVideo() {
    const Ref<VeltoVideoPlayer> player = m_VideoPlayer ? m_VideoPlayer->Player() : nullptr;
    // Either sign is enough: the flag covers a pause made here, and IsPaused one made elsewhere,
    // so a pause from another source is lifted too.
    if (player && (m_PausedByHub || player->IsPaused())) {
        player->Resume();
        m_PausedByHub = false;
    }
}

void MoreVeltoVideoTriggerView::Describe(Fields<MoreVeltoVideoTriggerView>& fields) {
    fields.Inherit<MoreVeltoVideoPopupView>();
}

int MoreVeltoVideoTriggerView::CloseButtonTimer() const {
    return m_CachedAd ? m_CachedAd->AdEntry.CloseButtonTimer : 0;
}

namespace {

// Looks for the content container on the section's parent, not on the section itself, and does
// nothing if there is none. The panel and the blurb get the same offset so that they move
// together.
void MakeRoomInPanel(SceneObject& section, float offset) {
    const Ref<SceneObject> parent = section.Parent();
    if (!parent)
        return;
    if (const Ref<UIContentContainer> container = parent->GetComponent<UIContentContainer>()) {
        container->AdjustPanelHeight(offset);
        container->AdjustBlurbPosition(offset);
    }
}

} // namespace

void MoreVeltoPortraitVideoView::Describe(Fields<MoreVeltoPortraitVideoView>& fields) {
    fields.Inherit<MoreVeltoVideoPopupView>();
}

void MoreVeltoPortraitVideoView::CreateLayout(const CachedAdPtr& cachedAd) {
    MakeRoomInPanel(Object(), CONTENT_SCREEN_OFF_POSITION);
    // A tap on the logo goes the same way as one on the icon, so both are recorded before they are
    // passed on.
    if (m_AppLogo)
        m_AppLogo->ButtonTapped.AddOnce(this, &MoreVeltoPortraitVideoView::OnButtonClicked);
    MoreVeltoVideoPopupView::CreateLayout(cachedAd);
}

int MoreVeltoPortraitVideoView::CloseButtonTimer() const {
    return m_CachedAd ? m_CachedAd->AdEntry.CloseButtonTimer : 0;
}

// Image sections.

void MoreVeltoImagePopupView::Describe(Fields<MoreVeltoImagePopupView>& fields) {
    using Self = MoreVeltoImagePopupView;
    fields.Inherit<MoreVeltoView>();
    fields.Add("m_UIIcon", &Self::m_UIIcon).Add("m_StaticImage", &Self::m_StaticImage);
    fields.Add("m_AppLogo", &Self::m_AppLogo).Add("m_DownloadButton", &Self::m_DownloadButton);
    fields.Add("m_ImageTapableButton", &Self::m_ImageTapableButton);
}

void MoreVeltoImagePopupView::CachedAd(const CachedAdPtr& cachedAd) {
    MoreVeltoView::CachedAd(cachedAd);
    if (!cachedAd || !cachedAd->App) {
        OnDownloadFailed();
        return;
    }
    StartDownload(cachedAd->App->SetWeightSelectedURI(cachedAd->App->ImageURIInfo).value_or(""));
}

void MoreVeltoImagePopupView::OnCreativeDownloaded(CachedDownloadRequest& request) {
    const std::string path = request.LocalUri().string();
    auto texture = VeltoNetworkContentProvider::LoadTexture(request.LocalUri());
    // A texture without width holds no picture, so it is treated like a failed load.
    const bool usable = texture && texture->Width() > 0;
    const auto image = m_CachedAd && m_CachedAd->App ? m_CachedAd->App->ImageURI() : std::nullopt;
    if (usable && image && !image->empty() &&
        path.find(std::filesystem::path(*image).filename().string()) != std::string::npos) {
        // The picture the ad held before gives up its pixels here; the assignment below would only
        // drop the reference to it.
        FreeCachedTexture(m_CachedAd->Image.Texture);
        m_CachedAd->Image = {.Path = path, .Texture = std::move(texture), .IsReady = true};
        if (!request.LoadedFromCache())
            LastDownloadRequest() = request.shared_from_this();
        CacheSuccess();
        return;
    }
    // The rejected picture will not be shown, so its pixels go before the failure is reported.
    FreeCachedTexture(texture);
    OnDownloadFailed();
}

void MoreVeltoImagePopupView::CreateLayout(const CachedAdPtr& cachedAd) {
    if (!cachedAd || !cachedAd->App)
        return;
    if (m_UIIcon)
        m_UIIcon->ButtonTapped.AddOnce(this, &MoreVeltoImagePopupView::OnButtonClicked);
    SetupIcon(m_UIIcon, false);
    AdvanceCampaign();
    SetupLogo(m_AppLogo);
    SetupButtons(m_ImageTapableButton.Get(), m_DownloadButton.Get(), m_UIIcon.Get());
    if (m_StaticImage && cachedAd->Image.Texture) {
        m_StaticImage->SetSprite(GraphicExtensions::SpriteFromTexture(cachedAd->Image.Texture));
        // Kept apart from the ad, whose picture may be replaced while this one is on screen;
        // OnDestroy frees exactly the one shown here. It stays null if the ad brought no texture.
        m_ShownImage = cachedAd->Image.Texture;
    }
    UserActivity::CreativesDisplayed(cachedAd->App->Name, cachedAd->App->ImageURI().value_or(""), false);
}

bool MoreVeltoImagePopupView::ShouldTurnOffVeltoBranding() const {
    return m_CachedAd && m_CachedAd->App && m_CachedAd->App->HideVeltoBranding;
}

void MoreVeltoImagePopupView::OnButtonClicked(const UIIcon::IconMetadata& tappedApp) {
    if (m_CachedAd && m_CachedAd->App) {
        const std::string creative = m_CachedAd->App->ImageURI().value_or("");
        UserActivity::CreativesTapped(m_CachedAd->App->Name, creative);
        AgeGateTelemetry::AddProperty("creative_name", creative);
        UserActivity::AddToHubTelemery("app_name", m_CachedAd->App->Name);
    }
    MoreVeltoView::OnButtonClicked(tappedApp);
}

void MoreVeltoImagePopupView::OnStart() {
    MoreVeltoView::OnStart();
    RegisterWithCurrentView();
}

void MoreVeltoImagePopupView::OnDestroy() {
    // Only a picture from the content cache is freed; a template's own picture is shared.
    if (m_ShownImage && m_StaticImage)
        m_StaticImage->SetSprite(nullptr);
    // Comes after the sprite is taken off, so the element does not draw from emptied pixels.
    // Without a shown picture it does nothing.
    FreeCachedTexture(m_ShownImage);
    MoreVeltoView::OnDestroy();
}

void MoreVeltoPortraitImagePopupView::Describe(Fields<MoreVeltoPortraitImagePopupView>& fields) {
    fields.Inherit<MoreVeltoImagePopupView>();
}

void MoreVeltoPortraitImagePopupView::CreateLayout(const CachedAdPtr& cachedAd) {
    // The panel is adjusted before the base fills the section, and only when the section sits in a
    // content container.
    MakeRoomInPanel(Object(), CONTENT_SCREEN_OFF_POSITION);
    if (m_AppLogo)
        m_AppLogo->ButtonTapped.AddOnce(this, &MoreVeltoPortraitImagePopupView::OnButtonClicked);
    MoreVeltoImagePopupView::CreateLayout(cachedAd);
}

// The icon list.

void MoreVeltoHubIcons::Describe(Fields<MoreVeltoHubIcons>& fields) {
    using Self = MoreVeltoHubIcons;
    fields.Inherit<MoreVeltoView>();
    fields.Add("m_Template", &Self::m_Template).Add("m_IconsContainer", &Self::m_IconsContainer);
    fields.Add("m_IconSize", &Self::m_IconSize);
}

void MoreVeltoHubIcons::CachedAd(const CachedAdPtr& cachedAd) {
    MoreVeltoView::CachedAd(cachedAd);
    // The list starts no download of its own, so it reports success at once. Its icons are looked
    // up in the content cache when the layout is built, and those not there are left out.
    CacheSuccess();
}

void MoreVeltoHubIcons::CreateLayout(const CachedAdPtr& cachedAd) {
    if (!cachedAd || !cachedAd->CurrentServingRequest || !m_Template || !m_IconsContainer)
        return;
    const auto& codes = cachedAd->CurrentServingRequest->Apps;
    // A code that the creatives do not know is no app, and takes no place; an app whose icon did not come
    // down keeps its own.
    int position = 1;
    // With the codes A, X, B and C, where X is unknown and B's icon is missing, A gets place 1, X
    // none, B holds 2 without being drawn, and C gets 3.
    for (const std::string& code : codes) {
        const auto app = VeltoNetworkCreativesConfiguration::GetAppMetadata(code);
        // An app is also skipped if its own name is not among the codes.
        if (!app || std::ranges::find(codes, app->Name) == codes.end())
            continue;
        PickedCreative picked = Pick(*app, app->IconURIInfo);
        if (picked.texture) {
            const Ref<UIIcon> icon = Instantiate(*m_Template, m_IconsContainer.Get());
            // Switched on by hand, so the template itself can stay inactive.
            icon->Object().SetActive(true);
            // Added for good, unlike the single icons' one-time handlers, so an icon in the list
            // answers every tap.
            icon->ButtonTapped.Add(this, &MoreVeltoHubIcons::OnButtonClicked);
            icon->SetupIcon(picked.texture, app->StoreKey.value_or(""), app->AppNameLine1, app->AppNameLine2,
                            app->Name, picked.name, position);
            UserActivity::CreativesDisplayed(app->Name, picked.name, false);
            icon->GetTransform().SetLocalPosition(Vec3(1));
            icon->GetTransform().SetLocalScale(Vec3(1));
        }
        ++position;
    }
}

} // namespace plumette
