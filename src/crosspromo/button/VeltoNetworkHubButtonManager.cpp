/*
 * Puts the hub button on a screen and opens the hub when it is tapped. ShowHubButton stores the
 * request and preloads the hub ad; OnPreloadComplete then has the button built, placed and shown.
 * A tap goes through OpenVeltoNetworkHub and, if configured, an age gate to OpenHub, which
 * preloads again with m_IsOpeningHub set so that the same handler shows the ad. The cached
 * location, view name and template path let downloads, a returning network and the tap timeout
 * repeat a request. Initialize has to get through once with the network reachable before a button
 * can appear.
 */
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"

#include "ads/config/AdWrapperConfiguration.h"
#include "ads/core/AdvertisementHelper.h"
#include "ads/records/AdService.h"
#include "ads/wrapper/AdWrapper.h"
#include "base/Format.h"
#include "base/Text.h"
#include "crosspromo/button/VeltoNetworkHubButton.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"
#include "crosspromo/hub/ads/VeltoNetworkHubWrapper.h"
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "framework/core/Veltolog.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "native/device/VeltoInternetReachability.h"
#include "parents/gate/AgeGate.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {

namespace {

constexpr std::string_view kLogTag = "VeltoNetworkHubButtonManager";

Ref<VeltoNetworkHubButtonManager> s_Instance;

bool IsInternetReachable() {
    return !VeltoInternetReachability::IsInstanceNull() &&
           VeltoInternetReachability::Instance().IsInternetReachable();
}

Ref<View> CurrentView() {
    return FlowManager::IsInstanceNull() ? Ref<View>() : FlowManager::Instance().CurrentView();
}

std::string LastActiveViewKey() {
    return FlowManager::IsInstanceNull() ? std::string() : FlowManager::Instance().LastActiveViewKey();
}

} // namespace

VeltoNetworkHubButtonManager& VeltoNetworkHubButtonManager::Instance() {
    if (!s_Instance) {
        const Ref<SceneObject> object = SceneObject::Create("VeltoNetworkHubButtonManager");
        object->KeepAcrossLoads();
        s_Instance = object->AddComponent<VeltoNetworkHubButtonManager>();
    }
    return *s_Instance;
}

bool VeltoNetworkHubButtonManager::IsInstanceNull() {
    return !s_Instance;
}

// Start-up.

void VeltoNetworkHubButtonManager::Initialize(bool useUnscaledTime) {
    // Created and subscribed once; a repeated call just loads again. The handler is added before
    // Load so that a response arriving during it is heard.
    if (!m_Configuration) {
        m_Configuration = DynamicConfiguration::Create<VeltoNetworkHubButtonConfiguration>();
        m_Configuration->ServerResponseReceived.Add(this, &VeltoNetworkHubButtonManager::InitiateDownload);
    }
    m_Configuration->Load();
    // Offline, the start stops here with s_Initialized still false, so a later call can finish it.
    // Once finished, further calls stop here too, and the registrations below are not made twice.
    if (s_Initialized || !IsInternetReachable())
        return;
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(
        {this, &VeltoNetworkHubButtonManager::OnAdstatusReceived});
    VeltoNetworkContentProvider::RequiresCachedAssetCleanup();
    VeltoNetworkHubAdService::OnIntialized().AddOnce(this,
                                                     &VeltoNetworkHubButtonManager::OnDownloadsComplete);
    VeltoInternetReachability::Instance().RegisterCallback(
        {this, &VeltoNetworkHubButtonManager::InternetStatusChange});
    m_UseUnscaledTime = useUnscaledTime;
    m_TappedTimeoutTimer = std::make_unique<Timer>(kTappedTimeoutSeconds, useUnscaledTime);
    m_TappedTimeoutTimer->m_OnDone.Add(this, &VeltoNetworkHubButtonManager::OnTappedTimeoutTimerDone);
    // Still the unfilled pattern, which differs from a filled path, so the first show takes the
    // changed-path branch and stores its own path.
    m_ButtonTemplatePath = std::string(kTemplatePathWithLocation);
    s_Initialized = true;
}

void VeltoNetworkHubButtonManager::OnFrame() {
    if (m_TappedTimeoutTimer)
        m_TappedTimeoutTimer->Update();
}

// Takes back registrations with the same object and method pairs they were made with. The
// reachability object is tested first, as it may already be gone at shutdown.
void VeltoNetworkHubButtonManager::OnDestroy() {
    SubjectObserver::OnDestroy();
    if (!VeltoInternetReachability::IsInstanceNull())
        VeltoInternetReachability::Instance().UnRegisterCallback(
            {this, &VeltoNetworkHubButtonManager::InternetStatusChange});
    if (m_Configuration)
        m_Configuration->ServerResponseReceived.Remove(this, &VeltoNetworkHubButtonManager::InitiateDownload);
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(
        {this, &VeltoNetworkHubButtonManager::OnAdstatusReceived});
    m_VeltoNetworkHubButton = nullptr;
    if (s_Instance.Get() == this) {
        s_Instance = nullptr;
        // A manager made later starts afresh.
        s_Initialized = false;
    }
}

// Show requests.

void VeltoNetworkHubButtonManager::ShowHubButton(std::string_view location, Transform* parentObject) {
    // The request is stored before any test, so one that comes too early can be repeated by
    // OnDownloadsComplete or InternetStatusChange.
    m_LocationCache = location;
    m_ParentObject = parentObject;
    m_CanShowHubButton = true;
    if (const Ref<View> view = CurrentView()) {
        // The view's name lets a late preload be dropped when the player has moved on; observing
        // the view removes the button when it closes.
        m_ViewLocation = view->Object().Name();
        view->RegisterObserver(this);
        m_ObservedView = view;
    }
    if (!s_Initialized)
        return;
    const std::optional<LocationEntry> entry = ReadLocationEntry(m_LocationCache);
    if (entry && ShouldShow(*entry)) {
        m_HubButtonAdEntry = AdConfig::AdEntry::Empty;
        m_HubButtonAdEntry.Location = AdLocation();
        m_HubButtonAdEntry.EntryPoint = kAdLocationSuffix;
        m_HubButtonAdEntry.Type = EnumName(AdConfig::AdType::HubButton);
        m_HubButtonAdEntry.Enabled = true;
        m_HubButtonAdEntry.ShowExitGate = m_Configuration->ShowExitGate();
        // Frequency 1 lets every show pass the frequency rule.
        m_HubButtonAdEntry.PaidFrequency = entry->EnabledForPaidUser ? 1 : 0;
        // The location is registered before it is preloaded. Nothing is drawn here: the button
        // appears from OnPreloadComplete.
        CheckForHubButtonAdLocation();
        PreloadAdvertisement();
    }
}

// Null for an unread document, an unknown location or an entry that is no table. The pointer leads
// into the configuration's own table, so use it before the next load replaces that table.
const ValueTable* VeltoNetworkHubButtonManager::FindEntryObject(const std::string& location) const {
    if (!m_Configuration || !m_Configuration->Locations())
        return nullptr;
    const Value* entryObject = m_Configuration->Locations()->Find(location);
    return entryObject ? entryObject->TryGet<ValueTable>() : nullptr;
}

// Nothing is returned both for a missing and for an unreadable entry; a caller that must tell them
// apart asks FindEntryObject first.
std::optional<VeltoNetworkHubButtonManager::LocationEntry>
VeltoNetworkHubButtonManager::ReadLocationEntry(const std::string& location) const {
    const ValueTable* entryObject = FindEntryObject(location);
    if (!entryObject)
        return std::nullopt;
    // A served entry may hold a value of the wrong kind: that location shows nothing, and the screen that
    // asked goes on.
    try {
        return LocationEntry::FromHashtable(*entryObject);
    } catch (const std::exception& error) {
        Veltolog::LogWarning(
            kLogTag, FormatText("The entry of the location {0} cannot be read: {1}", location, error.what()));
        return std::nullopt;
    }
}

// An entry has to set EnabledForPaidUser to be shown, because its default is false; one cached
// texture is enough.
bool VeltoNetworkHubButtonManager::ShouldShow(const LocationEntry& entry) const {
    return VeltoNetworkContentProvider::TextureCount() >= 1 && entry.EnabledForPaidUser;
}

// Registering, preloading and showing must name the same location, so all three take it from here;
// it follows m_LocationCache.
std::string VeltoNetworkHubButtonManager::AdLocation() const {
    return FormatText("{0}{1}", m_LocationCache, kAdLocationSuffix);
}

void VeltoNetworkHubButtonManager::CheckForHubButtonAdLocation() {
    RegisterAdLocation();
}

void VeltoNetworkHubButtonManager::RegisterAdLocation() {
    for (const auto& service : AdvertisementHelper::RegisteredServices()) {
        if (service->ServiceName() != kAdServiceName)
            continue;
        AdWrapperConfiguration* configuration =
            service->Advertisement() ? service->Advertisement()->Configuration() : nullptr;
        if (configuration) {
            configuration->Updated.AddOnce(this, &VeltoNetworkHubButtonManager::ConfigurationOnUpdated);
            configuration->AddLocation(m_HubButtonAdEntry);
        }
        return;
    }
}

void VeltoNetworkHubButtonManager::ConfigurationOnUpdated(DynamicConfiguration& /*configuration*/) {
    RegisterAdLocation();
}

void VeltoNetworkHubButtonManager::PreloadAdvertisement() {
    // Subscribed before the request, so an answer given within the call is heard too.
    AdvertisementHelper::OnPreloadResult.AddOnce(this, &VeltoNetworkHubButtonManager::OnPreloadComplete);
    AdvertisementHelper::PreloadAdvertisement(AdLocation(), true);
}

void VeltoNetworkHubButtonManager::OnPreloadComplete(bool success, const std::string& /*location*/) {
    // A failure keeps both the subscription and m_IsOpeningHub, so a later success still shows the
    // button and completes a waiting tap.
    if (!success)
        return;
    AdvertisementHelper::OnPreloadResult.Remove(this, &VeltoNetworkHubButtonManager::OnPreloadComplete);
    if (!m_VeltoNetworkHubButton || !m_VeltoNetworkHubButton->IsVisible())
        ShowVeltoNetworkHubButtonFromCache();
    // Read and cleared in one step: a tap opens the hub once, and later preloads that merely make
    // the ad ready do not open it.
    if (std::exchange(m_IsOpeningHub, false)) {
        OnVeltoNetworkHubButtonOpening();
        UserActivity::AddToHubTelemery("button_animation", s_CurrentButtonAnimationName);
        AdvertisementHelper::ShowAdvertisement(AdLocation(), 0, "", true);
    }
}

void VeltoNetworkHubButtonManager::OnAdstatusReceived(AdStatusListener& listener) {
    // Once any other ad has gone, the hub is made ready again for the next tap.
    if (AdvertisementHelper::CurrentAdType() != AdConfig::AdType::Reward &&
        listener.Status() == eAdvertisementServiceStatus::AD_DISMISSED)
        PreloadAdvertisement();
}

bool VeltoNetworkHubButtonManager::IsCurrentViewTheCachedOne() const {
    const Ref<View> view = CurrentView();
    return view && view->Object().Name() == m_ViewLocation;
}

void VeltoNetworkHubButtonManager::ShowVeltoNetworkHubButtonFromCache() {
    if (m_LocationCache.empty() || m_ViewLocation.empty() || !IsCurrentViewTheCachedOne())
        return;
    ShowVeltoNetworkHubButton(m_LocationCache, m_TemplatePathCache, m_ParentObject.Get());
}

void VeltoNetworkHubButtonManager::ShowVeltoNetworkHubButton(const std::string& location,
                                                             const std::string& templatePath,
                                                             Transform* parent) {
    if (!s_Initialized)
        return;
    m_LocationCache = location;
    // A location without a table keeps the entry in use; one whose table cannot be read stops the
    // show.
    if (FindEntryObject(location)) {
        const std::optional<LocationEntry> entry = ReadLocationEntry(location);
        if (!entry)
            return;
        m_LocationEntry = *entry;
    }
    std::string path = templatePath;
    // The path picked on the first show is cached, and with it the animation, until
    // RemoveVeltoNetworkHubButton clears the cache; the next show then picks a new one.
    if (m_TemplatePathCache.empty() && path.empty()) {
        s_CurrentButtonAnimationName = GetAnimationType();
        if (!s_CurrentButtonAnimationName.empty())
            path = FormatText(kTemplatePathWithLocation, location, s_CurrentButtonAnimationName);
    }
    if (s_CurrentButtonAnimationName.empty() || path.empty()) {
        Veltolog::LogError(kLogTag, "Button Animation is not set");
        return;
    }
    // A button comes from one template, so another path means the old one must go before a new one
    // is built.
    if (path != m_ButtonTemplatePath) {
        DestroyVeltoNetworkHubButton();
        m_ButtonTemplatePath = path;
    }
    if (m_VeltoNetworkHubButton && m_VeltoNetworkHubButton->Control() &&
        !m_VeltoNetworkHubButton->Control()->IsEnabled()) {
        m_VeltoNetworkHubButton->SetCurrentStatus(eVeltoNetworkHubButtonStatus::IN_ACTIVE);
        m_VeltoNetworkHubButton->HideImmediately();
        return;
    }
    m_ParentObject = parent;
    const Ref<View> view = CurrentView();
    m_ViewLocation = view ? view->Object().Name() : std::string();
    m_TemplatePathCache = path;
    if (!ShouldShow(m_LocationEntry) || !IsInternetReachable())
        return;
    if (!m_VeltoNetworkHubButton)
        CreateVeltoNetworkHubButton();
    // Still null when neither template was found, when the template has no button component, or
    // when the offset could not be used.
    if (!m_VeltoNetworkHubButton) {
        Veltolog::LogError(kLogTag, "The hub button could not be created from " + m_ButtonTemplatePath);
        return;
    }
    m_VeltoNetworkHubButton->ShowButton();
}

// The animation of a new button.

std::string VeltoNetworkHubButtonManager::GetAnimationType() {
    const std::vector<std::string>& types = *m_LocationEntry.ButtonTypes;
    // An empty list names no animation, and the show stops with its error.
    if (types.empty())
        return {};
    // The static index carries on over shows and locations, so it may lie past the end of a
    // shorter list. With "Simple" and "Complex" the picks alternate: index 0, 1, then 2 wraps to
    // 0.
    if (s_AnimationIndex >= static_cast<int>(types.size()))
        s_AnimationIndex = 0;
    const std::string& type = types[s_AnimationIndex++];
    if (type == "Simple")
        return PickSimpleAnimation();
    if (type == "Complex")
        return PickComplexAnimation();
    return {};
}

std::string VeltoNetworkHubButtonManager::PickSimpleAnimation() {
    auto& animations = m_Configuration->SimpleAnimations;
    if (animations.empty())
        return {};
    // Once every animation has had its turn, the flags are cleared, which also guarantees that the
    // loop below finds an unused one and ends. Three animations thus come in random order, each
    // once in three draws; the fourth draw opens a new round and may repeat the third.
    if (std::ranges::none_of(animations, [](const auto& animation) { return !animation.IsUsed; })) {
        for (auto& animation : animations)
            animation.IsUsed = false;
    }
    for (;;) {
        auto& drawn = animations[Random::Range(0, static_cast<int>(animations.size()))];
        if (!drawn.IsUsed) {
            drawn.IsUsed = true;
            return drawn.Name;
        }
    }
}

std::string VeltoNetworkHubButtonManager::PickComplexAnimation() {
    const auto& animations = m_Configuration->ComplexAnimations;
    if (animations.empty())
        return {};
    // Goes round in listed order, stepping before it reads. The modulo also brings back an index
    // left by a longer list: index 4 with 2 names gives 5 % 2 = 1.
    m_ComplexAnimationIndex = (m_ComplexAnimationIndex + 1) % static_cast<int>(animations.size());
    return animations[m_ComplexAnimationIndex].Name;
}

// The button object.

void VeltoNetworkHubButtonManager::CreateVeltoNetworkHubButton() {
    if (TryCreateVeltoNetworkHubButton())
        return;
    // The template for this location is missing, so one named by the animation alone is tried.
    // m_TemplatePathCache keeps the location's path, so the next show sees a changed path and
    // builds the button anew.
    m_ButtonTemplatePath = FormatText(kTemplatePath, s_CurrentButtonAnimationName);
    TryCreateVeltoNetworkHubButton();
}

// True means a template was found, not that a button is ready; it merely decides whether the
// fallback is tried. The result to check is m_VeltoNetworkHubButton.
bool VeltoNetworkHubButtonManager::TryCreateVeltoNetworkHubButton() {
    const Ref<SceneObject> source = Templates::Find(m_ButtonTemplatePath);
    if (!source)
        return false;
    SceneObject* parent = m_ParentObject ? &m_ParentObject->Object() : &Object();
    const Ref<SceneObject> object = Instantiate(*source, parent);
    const Ref<VeltoNetworkHubButton> button =
        object->GetComponentInChildren<VeltoNetworkHubButton>(Search::IncludeInactive);
    m_VeltoNetworkHubButtonObject = object;
    m_VeltoNetworkHubButton = button;
    if (!button)
        return true;
    // Set before the button is placed, so a status raised while placing is heard. The reference is
    // tested because a status may come after the manager has gone.
    button->SetStatusListener(
        [self = Ref<VeltoNetworkHubButtonManager>(this)](eVeltoNetworkHubButtonStatus status) {
            if (self)
                self->OnVeltoNetworkHubButtonStatusChanged(status);
        });
    // A button that cannot be placed is not kept: the show then fails as for a missing template, and the
    // request stays for the next document.
    if (!button->InitializeButton(m_LocationEntry, m_LocationCache)) {
        DestroyNow(object.Get());
        m_VeltoNetworkHubButtonObject = nullptr;
        m_VeltoNetworkHubButton = nullptr;
        return true;
    }
    m_VeltoNetworkHubButtonWidth = button->ColliderWidth();
    return true;
}

// clearCache forgets the request as well, for a closing screen or an empty location list. Without
// it the location stays, and InternetStatusChange can show the button again.
void VeltoNetworkHubButtonManager::RemoveVeltoNetworkHubButton(bool clearCache) {
    if (clearCache) {
        m_LocationCache.clear();
        m_TemplatePathCache.clear();
        m_CanShowHubButton = false;
        m_LocationEntry = LocationEntry::Empty;
    }
    if (m_VeltoNetworkHubButton)
        m_VeltoNetworkHubButton->Hide();
    DestroyVeltoNetworkHubButton();
}

void VeltoNetworkHubButtonManager::DestroyVeltoNetworkHubButton() {
    if (m_VeltoNetworkHubButtonObject && m_VeltoNetworkHubButton) {
        DestroyNow(m_VeltoNetworkHubButtonObject.Get());
        m_VeltoNetworkHubButtonObject = nullptr;
        m_VeltoNetworkHubButton = nullptr;
    }
    // Comes after the destruction, since assets the button still used would not count as unused.
    Resources::UnloadUnused();
}

void VeltoNetworkHubButtonManager::OnNotify(ISubject& subject, const Value& /*args*/) {
    const auto* view = dynamic_cast<const View*>(&subject);
    if (view && view->State() == View::eStateId::CLOSING)
        RemoveVeltoNetworkHubButton(true);
}

// The tap.

void VeltoNetworkHubButtonManager::OpenVeltoNetworkHub() {
    LogTelemetryEventWithLocation("VeltoNetworkHubButton.ButtonTapped", std::nullopt);
    OnVeltoNetworkHubButtonTapped();
    if (!IsInternetReachable())
        return;
    if (!m_Configuration || !m_Configuration->UseButtonAgeGate())
        return OpenHub();
    // The gate answers through this callback, carried as an action parameter; on this path the hub
    // waits until it reports success.
    const Callback<AgeGate::eResult> closed{
        this, [this](AgeGate::eResult result) { OnAgeGateClosed(static_cast<int>(result)); }};
    FlowManager::Instance().TriggerAction(kVerificationAction, {{"CLOSED_ACTION", Value::Of(closed)}});
}

void VeltoNetworkHubButtonManager::OnAgeGateClosed(int result) {
    if (LastActiveViewKey() != kVerificationViewKey)
        return;
    if (static_cast<AgeGate::eResult>(result) == AgeGate::eResult::SUCCESS)
        OpenHub();
    else
        VeltoNetworkHubButtonFinishedCallback();
}

void VeltoNetworkHubButtonManager::OpenHub() {
    if (m_VeltoNetworkHubButton) {
        // The icon showing at the tap is what gets logged: "AB_1" gives
        // "VeltoNetworkHubButton.AB_1_Tapped". An empty name means the index lay outside the list,
        // and no icon is logged.
        if (const std::string app = m_VeltoNetworkHubButton->GetCurrentImage(); !app.empty()) {
            UserActivity::AddToHubTelemery("icon_button_tapped", app);
            LogTelemetryEventWithLocation(FormatText("VeltoNetworkHubButton.{0}_Tapped", app), std::nullopt);
        }
    }
    VeltoNetworkHubWrapper::HubTrigger = VeltoNetworkHubWrapper::eHubTrigger::HUB_BUTTON_TAPPED;
    // Set before the preload, whose answer may come within the call.
    m_IsOpeningHub = true;
    PreloadAdvertisement();
}

void VeltoNetworkHubButtonManager::VeltoNetworkHubButtonFinishedCallback() {
    OnVeltoNetworkHubButtonFinished();
    // An entry equal to Empty means there is nothing to show again, as after a removal that clears
    // the cache. Lists compare by pointer, so an entry with its own ButtonTypes differs from Empty
    // even if every value matches.
    if (m_LocationEntry == LocationEntry::Empty || !m_TappedTimeoutTimer)
        return;
    m_TappedTimeoutTimer->Start();
}

void VeltoNetworkHubButtonManager::OnTappedTimeoutTimerDone() {
    if (IsCurrentViewTheCachedOne())
        ShowVeltoNetworkHubButton(m_LocationCache, m_TemplatePathCache, m_ParentObject.Get());
}

// The network and the downloads.

void VeltoNetworkHubButtonManager::InternetStatusChange(bool isReachable) {
    if (!s_Initialized)
        return;
    // Keeps the request, so the branch below can repeat it once the network is back.
    if (!isReachable)
        return RemoveVeltoNetworkHubButton(false);
    // Without a request there is nothing to show again.
    if (!m_LocationCache.empty())
        ShowHubButton(m_LocationCache, nullptr);
}

void VeltoNetworkHubButtonManager::InitiateDownload(DynamicConfiguration& configuration) {
    if (&configuration != m_Configuration.get())
        return;
    // With nothing to fetch no download will report back, so the next step is called directly.
    if (m_Configuration->TextureUris().empty())
        return OnDownloadsComplete();
    VeltoNetworkContentProvider::Download(m_Configuration->TextureUris(),
                                          {this, &VeltoNetworkHubButtonManager::OnDownloadsComplete}, true);
}

void VeltoNetworkHubButtonManager::OnDownloadsComplete() {
    // m_CanShowHubButton is cleared with the cache, so downloads ending after the screen has
    // closed show nothing.
    if (m_CanShowHubButton)
        ShowHubButton(m_LocationCache, nullptr);
    VeltoNetworkHubAdService::OnIntialized().Remove(this, &VeltoNetworkHubButtonManager::OnDownloadsComplete);
}

// Textures and telemetry.

std::shared_ptr<Texture> VeltoNetworkHubButtonManager::GetTexture(const std::string* key) const {
    if (!key)
        throw std::invalid_argument("key");
    if (key->empty())
        return nullptr;
    // Keys with "mask" or "outline" are asset names; any other is an app, whose icon is picked
    // anew, so two calls for one app may give different textures.
    const bool isAssetName = Contains(*key, "mask") || Contains(*key, "outline");
    return VeltoNetworkContentProvider::GetTextureForUri(
        isAssetName ? *key : VeltoNetworkHubButtonConfiguration::ExpandIconName(*key));
}

// The configured name must contain "mask" or "outline", or GetTexture would look it up as an app.
std::shared_ptr<Texture> VeltoNetworkHubButtonManager::GetMaskTexture() const {
    return m_Configuration && !m_Configuration->Mask().empty() ? GetTexture(m_Configuration->Mask())
                                                               : nullptr;
}

std::shared_ptr<Texture> VeltoNetworkHubButtonManager::GetOutlineTexture() const {
    return m_Configuration && !m_Configuration->Outline().empty() ? GetTexture(m_Configuration->Outline())
                                                                  : nullptr;
}

void VeltoNetworkHubButtonManager::LogShowButtonTelemetry() const {
    std::vector<std::string> codes;
    const std::vector<std::string> apps =
        m_Configuration ? m_Configuration->Apps() : std::vector<std::string>();
    for (const std::string& app : apps)
        codes.push_back(app.substr(0, app.find('_')));
    const std::string lastView = LastActiveViewKey();
    // Tested in this order, so a key with both LANDING_PAGE and SETTINGS counts as LandingPage,
    // and an empty key as GameLoop.
    const char* entryPoint = Contains(lastView, "CROSS_PROMO_DRAWER") || Contains(lastView, "LANDING_PAGE")
                                 ? "LandingPage"
                             : Contains(lastView, "SETTINGS") ? "Settings"
                                                              : "GameLoop";
    LogTelemetryEventWithLocation("DisplayVNButton", TelemetryParameters{
                                                         {"nb_icon_displayed", std::to_string(apps.size())},
                                                         {"list_icon_displayed", Join(codes, ",")},
                                                         {"entry_point", entryPoint},
                                                         {"button_animation", s_CurrentButtonAnimationName},
                                                     });
    LogTelemetryEventWithLocation("VeltoNetworkHubButton.ButtonServed", std::nullopt);
}

void VeltoNetworkHubButtonManager::LogTelemetryEventWithLocation(
    std::string_view eventName, std::optional<TelemetryParameters> parameters) const {
    // The cached location is added to each event, over any "location" the caller gave; with none
    // cached the parameters go out unchanged.
    if (!m_LocationCache.empty()) {
        if (!parameters)
            parameters.emplace();
        (*parameters)["location"] = m_LocationCache;
    }
    VeltoTelemetry::LogEvent(eventName, parameters.value_or(TelemetryParameters()));
}

} // namespace plumette
