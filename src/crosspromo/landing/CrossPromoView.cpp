/*
 * Drives a page through its view callbacks. Creation takes the fade time from the drawer's
 * configuration, loading starts the fade, the timed event, the drawer and the music, and each
 * frame of the fade lowers the white screen's alpha. When the page is to be skipped, loading stops
 * early and the opened callback triggers the next action. If the drawer does not exist yet at
 * loading, its static configuration event enables it later.
 */
#include "crosspromo/landing/CrossPromoView.h"

#include "crosspromo/network/VeltoNetworkService.h"
#include "crosspromo/startup/CrossPromotionInitializers.h"
#include "crosspromo/tray/CrossPromoDrawer.h"
#include "crosspromo/tray/DrawerUserActivity.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "framework/flow/FlowManager.h"
#include "media/audio/AudioManager.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/widgets/ActionUIButton.h"

namespace plumette {

void CrossPromoView::Describe(Fields<CrossPromoView>& fields) {
    fields.Add("m_CenterContinueButton", &CrossPromoView::m_CenterContinueButton)
        .Add("m_WhiteScreenRenderer", &CrossPromoView::m_WhiteScreenRenderer)
        .Add("m_FadeDuration", &CrossPromoView::m_FadeDuration);
}

// Without a drawer there are no rules to ask, so the page is shown.
bool CrossPromoView::ShouldSkipLandingPage() const {
    if (CrossPromoDrawer::IsInstanceNull())
        return false;
    const CrossPromoDrawer& drawer = CrossPromoDrawer::Instance();
    return drawer.Configuration()->SkipLandingPage() || drawer.ShouldSkipLocation(LOCATION);
}

void CrossPromoView::OnCreate() {
    View::OnCreate();
    // With no drawer yet, the fade time from the scene data, or else the default of 1, stays in
    // force.
    if (!CrossPromoDrawer::IsInstanceNull())
        m_FadeDuration = CrossPromoDrawer::Instance().Configuration()->CrossPromoSceneFadeInTime();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::ENTRY_POINT, LOCATION);
    if (m_CenterContinueButton)
        m_CenterContinueButton->ButtonFiredResponse.AddOnce(this, &CrossPromoView::OnContinueButtonFired);
}

void CrossPromoView::OnDestroy() {
    if (m_CenterContinueButton)
        m_CenterContinueButton->ButtonFiredResponse.RemoveAll(this);
    // The event belongs to the class and not to a drawer object, so it can outlive this view; a
    // subscription left behind would call a destroyed page.
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    View::OnDestroy();
}

void CrossPromoView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    if (ShouldSkipLandingPage())
        return;
    if (m_WhiteScreenRenderer)
        m_WhiteScreenMaterial = m_WhiteScreenRenderer->GetMaterial();
    m_FadeTimer = 0;
    m_ActivateFade = true;
    VeltoTelemetry::StartTimedEvent(TIME_SPENT_EVENT);
    VeltoTelemetry::LogEvent(IMPRESSIONS_EVENT);
    if (!CrossPromoDrawer::IsInstanceNull())
        CrossPromoDrawer::Instance().Enable(LOCATION);
    else
        CrossPromoDrawer::ConfigurationUpdated().AddOnce(this, &CrossPromoView::ConfigurationUpdated);
    PlayCrossPromoMusic();
}

// Plays nothing while the settings, the music name or the audio manager are lacking.
// ConfigurationUpdated calls it again, which gives settings that were absent at loading a second
// chance.
void CrossPromoView::PlayCrossPromoMusic() {
    const auto settings = CrossPromoInitializer::Settings();
    const std::string music = settings ? settings->CrossPromoSceneMusic() : std::string();
    if (music.empty() || AudioManager::IsInstanceNull())
        return;
    AudioManager::Instance().PlayMusic(music, true, 1.0f);
    AudioManager::Instance().SetMusicAsLooping(true);
}

void CrossPromoView::OnViewOpened() {
    View::OnViewOpened();
    if (ShouldSkipLandingPage())
        TriggerLandingPageNextAction();
}

void CrossPromoView::OnFrame() {
    if (!m_ActivateFade || !m_WhiteScreenMaterial)
        return;
    m_FadeTimer += Time::Delta();
    float alpha = 0;
    // With a duration of 2, a timer at 0.5 gives an alpha of 0.75. At the end alpha is 0 and is
    // still written below, so the screen ends fully transparent. The test also keeps a duration of
    // 0 away from the division.
    if (m_FadeTimer >= m_FadeDuration) {
        m_FadeTimer = 0;
        m_ActivateFade = false;
    } else {
        alpha = 1 - m_FadeTimer / m_FadeDuration;
    }
    Color color = m_WhiteScreenMaterial->GetColor();
    color.a = alpha;
    m_WhiteScreenMaterial->SetColor(color);
}

void CrossPromoView::TriggerLandingPageNextAction() {
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance().TriggerAction(NEXT_ACTION);
}

// Only logs the tap; the next action is not triggered from here.
void CrossPromoView::OnContinueButtonFired() {
    VeltoTelemetry::LogEvent(CONTINUE_EVENT);
}

void CrossPromoView::ConfigurationUpdated(const CrossPromoConfiguration&) {
    if (CrossPromoDrawer::IsInstanceNull())
        return;
    CrossPromoDrawer::Instance().Enable(LOCATION);
    PlayCrossPromoMusic();
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
}

void CrossPromoView::OnViewClosed() {
    View::OnViewClosed();
    VeltoTelemetry::EndTimedEvent(TIME_SPENT_EVENT);
    DrawerUserActivity::CloseVNLandingPage();
    AgeGateTelemetry::ClearAgeGateTelemetry();
    // Unsubscribed before the drawer is disabled, so a late configuration cannot enable it for a
    // closed page.
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    if (!CrossPromoDrawer::IsInstanceNull())
        CrossPromoDrawer::Instance().Disable();
}

void CrossPromoView::OnAppPause(bool paused) {
    if (!paused)
        return;
    // The reason is recorded before the next action, which may close the page and with it the
    // landing page's activity. GooglePlay inherits a StoreViewActive that returns false, so with
    // it the reason is "CloseApp".
    const IAppDistributor* distributor = VeltoNetworkService::Distributer();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::CLOSE_REASON,
                                     distributor && distributor->StoreViewActive() ? "PromptOpen"
                                                                                   : "CloseApp");
    TriggerLandingPageNextAction();
}

// The base class leaves its music playing on closing, so the stop is added here.
void ZQVCrossPromoView::OnViewClosed() {
    CrossPromoView::OnViewClosed();
    if (!AudioManager::IsInstanceNull())
        AudioManager::Instance().StopMusic(true);
}

} // namespace plumette
