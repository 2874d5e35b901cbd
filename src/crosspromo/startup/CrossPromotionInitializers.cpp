/*
 * Brings cross promotion up as a chain of callbacks. VeltoNetworkCrossPromotionInitializer goes
 * from reachability to the creatives document, from its answer to the distribution document, and
 * from that answer to the ad module, whose two events start the network step and the listed steps.
 * The creatives object sits in per-run state and also marks that the chain has begun. The smaller
 * initializers do their setup, report success at once, and answer IsModuleInitialized from the
 * state of what they set up.
 */
#include "crosspromo/startup/CrossPromotionInitializers.h"

#include "ads/core/AdvertisementHelper.h"
#include "ads/wrapper/AdWrapper.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/config/VeltoNetworkDistributionConfiguration.h"
#include "crosspromo/hub/ads/VeltoNetworkHubWrapper.h"
#include "crosspromo/tray/CrossPromoDrawer.h"
#include "engine/scene/Layers.h"
#include "framework/core/Veltolog.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/PerRun.h"

namespace plumette {
namespace {

struct State {
    std::shared_ptr<VeltoNetworkCreativesConfiguration> creatives;
};

} // namespace

void VeltoNetworkCrossPromotionInitializer::Describe(Fields<VeltoNetworkCrossPromotionInitializer>& fields) {
    using Self = VeltoNetworkCrossPromotionInitializer;
    fields.Inherit<ModuleInitializer<>>().Add("m_VeltoNetworkInitializer", &Self::m_VeltoNetworkInitializer);
    fields.Add("m_AdvertisementHelperInitializer", &Self::m_AdvertisementHelperInitializer);
    fields.Add("m_CrossPromoInitializers", &Self::m_CrossPromoInitializers);
}

// The pointer does not own the configuration; the per-run state does. It is non-null from the
// moment LoadCreatives makes the object, so it does not tell whether the server has answered.
VeltoNetworkCreativesConfiguration* VeltoNetworkCrossPromotionInitializer::Creatives() {
    return PerRun<State>().creatives.get();
}

// Success is reported without waiting for any document. When offline, the callback is left in
// place to start the chain later.
void VeltoNetworkCrossPromotionInitializer::InitializeModule() {
    VeltoInternetReachability& reachability = VeltoInternetReachability::Instance();
    if (reachability.IsInternetReachable())
        LoadCreatives(true);
    // std::exchange hands back the old flag while setting it, so a second InitializeModule does
    // not register the callback again.
    if (!std::exchange(m_IsListening, true))
        reachability.RegisterCallback({this, &VeltoNetworkCrossPromotionInitializer::LoadCreatives});
    OnSuccess();
}

bool VeltoNetworkCrossPromotionInitializer::IsModuleInitialized() const {
    return Creatives() != nullptr;
}

void VeltoNetworkCrossPromotionInitializer::LoadCreatives(bool reachable) {
    auto& creatives = PerRun<State>().creatives;
    // Once the creatives exist, later reachability changes end here, so going offline and back
    // does not start a second chain.
    if (!reachable || creatives)
        return;
    creatives = DynamicConfiguration::Create<VeltoNetworkCreativesConfiguration>();
    // The handler is attached before Load, so an answer raised during that call still reaches it.
    creatives->ServerResponseReceived.AddOnce(this,
                                              &VeltoNetworkCrossPromotionInitializer::OnCreativesAnswered);
    creatives->Load();
}

void VeltoNetworkCrossPromotionInitializer::OnCreativesAnswered(DynamicConfiguration&) {
    VeltoNetworkDistributionUtility::LoadConfiguration(
        {this, &VeltoNetworkCrossPromotionInitializer::OnDistributionAnswered});
}

void VeltoNetworkCrossPromotionInitializer::OnDistributionAnswered(DynamicConfiguration&) {
    // Both handlers go on before the ad module starts, so that events raised inside its Initialize
    // are not missed.
    AdvertisementHelper::AdvertisementsReady.AddOnce(
        this, &VeltoNetworkCrossPromotionInitializer::OnAdvertisementsReady);
    AdvertisementHelper::OnServerResponseReceivedCallback.AddOnce(
        this, &VeltoNetworkCrossPromotionInitializer::RunNetworkStep);
    if (m_AdvertisementHelperInitializer)
        m_AdvertisementHelperInitializer->Initialize();
}

void VeltoNetworkCrossPromotionInitializer::RunNetworkStep() {
    if (m_VeltoNetworkInitializer)
        m_VeltoNetworkInitializer->Initialize();
}

void VeltoNetworkCrossPromotionInitializer::OnAdvertisementsReady() {
    AdvertisementHelper::AdvertisementsReady.Remove(
        this, &VeltoNetworkCrossPromotionInitializer::OnAdvertisementsReady);
    AdvertisementHelper::OnServerResponseReceivedCallback.Remove(
        this, &VeltoNetworkCrossPromotionInitializer::RunNetworkStep);
    // Steps start in list order, each without waiting for the one before to report success; empty
    // slots are passed over.
    for (const auto& step : m_CrossPromoInitializers) {
        if (step)
            step->Initialize();
    }
}

void CrossPromoSettings::Describe(Fields<CrossPromoSettings>& fields) {
    fields.Inherit<ModuleSettings>().Add("m_CrossPromoSceneMusic",
                                         &CrossPromoSettings::m_CrossPromoSceneMusic);
}

std::shared_ptr<CrossPromoSettings> CrossPromoInitializer::Settings() {
    return FrameworkSettings::GetOrDefault<CrossPromoSettings>();
}

void CrossPromoInitializer::InitializeModule() {
    CrossPromoDrawer::PrewarmInstance();
    OnSuccess();
}

bool CrossPromoInitializer::IsModuleInitialized() const {
    return !CrossPromoDrawer::IsInstanceNull();
}

void VeltoNetworkHubInitializer::InitializeModule() {
    VeltoNetworkHubWrapper::Load();
    // A wrong layer is only logged: the hub has been loaded by then and the step still succeeds.
    // The message spells out 31 itself, so a change of kHubLayer needs the text changed too.
    if (Layers::FromName("VeltoNetworkHub") != kHubLayer)
        Veltolog::LogErrorFormat(
            DEBUG_TAG,
            "\"{0}\" can't be found at the correct position in your list of layers. Please add "
            "it at position 31.",
            "VeltoNetworkHub");
    OnSuccess();
}

bool VeltoNetworkHubInitializer::IsModuleInitialized() const {
    return AdWrapper::IsInitialized<VeltoNetworkHubWrapper>();
}

void VeltoNetworkHubButtonSettings::Describe(Fields<VeltoNetworkHubButtonSettings>& fields) {
    using Self = VeltoNetworkHubButtonSettings;
    fields.Inherit<ModuleSettings>().Add("m_OverlayTemplatePath", &Self::m_OverlayTemplatePath);
    fields.Add("m_UseUnscaledTime", &Self::m_UseUnscaledTime);
}

std::shared_ptr<VeltoNetworkHubButtonSettings> VeltoNetworkHubButtonInitializer::Settings() {
    return FrameworkSettings::GetOrDefault<VeltoNetworkHubButtonSettings>();
}

void VeltoNetworkHubButtonInitializer::InitializeModule() {
    const auto settings = Settings();
    // The manager is initialized before it is given a custom overlay path; an empty path makes no
    // second call.
    VeltoNetworkHubButtonManager::Instance().Initialize(settings->UseUnscaledTime());
    if (!settings->OverlayTemplatePath().empty())
        VeltoNetworkHubButtonManager::Instance().SetCustomOverlayPath(settings->OverlayTemplatePath());
    OnSuccess();
}

bool VeltoNetworkHubButtonInitializer::IsModuleInitialized() const {
    return VeltoNetworkHubButtonManager::Initialized();
}

} // namespace plumette
