/*
 * Opens with a preload and a time-out running side by side, and shows the ad if the preload
 * succeeds. A failed preload, a failed display, a closed ad and the time-out all lead to
 * GoToNextScene, where a flag lets only the first one through. The flow action itself waits in a
 * routine until the flow is free.
 */
#include "ads/views/AdvertisementIntroView.h"

#include "ads/core/AdvertisementHelper.h"
#include "ads/records/AdService.h"
#include "base/Text.h"
#include "framework/flow/FlowManager.h"

namespace plumette {

void AdvertisementIntroView::Describe(Fields<AdvertisementIntroView>& fields) {
    fields.Add("m_ActionKey", &AdvertisementIntroView::m_ActionKey);
}

void AdvertisementIntroView::OnViewOpened() {
    View::OnViewOpened();
    if (!AdvertisementHelper::CanShowAdvertisement(std::string(LOCATION), false)) {
        GoToNextScene();
        return;
    }
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(
        {this, &AdvertisementIntroView::OnAdStatusReceived});
    // Added before the preload, which may answer within the call.
    AdvertisementHelper::OnPreloadResult.AddOnce(this, &AdvertisementIntroView::OnPreloadResult);
    AdvertisementHelper::PreloadAdvertisement(std::string(LOCATION), false);
    // True when the preload has already failed inside the call above; the time-out is then no
    // longer needed.
    if (m_IsGoingOn)
        return;
    // Stands still while the game is paused.
    m_TimeOut.SetIsHandlingPauseManager(true);
    m_TimeOut.m_OnDone.AddOnce(this, &AdvertisementIntroView::GoToNextScene);
    m_TimeOut.Start(static_cast<float>(AdvertisementHelper::IntroAdvertisementTimeOutTime()));
}

void AdvertisementIntroView::OnPreloadResult(bool success, const std::string& location) {
    // A failure elsewhere is ignored and leaves the time-out to decide; only a location containing
    // "IntroVideo" moves the view on.
    if (success)
        AdvertisementHelper::ShowAdvertisement(std::string(LOCATION), 0, "", false);
    else if (Contains(location, LOCATION))
        GoToNextScene();
}

void AdvertisementIntroView::OnAdStatusReceived(AdStatusListener& listener) {
    using enum eAdvertisementServiceStatus;
    switch (listener.Status()) {
    case AD_DISPLAYED:
    // With the ad on screen the time-out must not take the view away; from here its closing moves
    // things on.
    case AD_PAUSED: StopTimer(); break;
    case AD_CLOSED_BY_USER:
    case AD_DISMISSED: GoToNextScene(); break;
    case AD_DISPLAY_FAILED:
        if (Contains(listener.AdInfo().LastShownLocation, LOCATION))
            GoToNextScene();
        break;
    default: break;
    }
}

// Runs once: the time-out stops, so that the way on is not taken twice.
void AdvertisementIntroView::GoToNextScene() {
    if (std::exchange(m_IsGoingOn, true))
        return;
    StopTimer();
    AdvertisementHelper::OnPreloadResult.Remove(this, &AdvertisementIntroView::OnPreloadResult);
    // The handle is kept so that OnDestroy can stop a wait that is still going.
    m_WaitRoutine = StartRoutine(GoOnWhenTheFlowIsFree());
}

Routine AdvertisementIntroView::GoOnWhenTheFlowIsFree() {
    while (FlowManager::Instance().IsBusy())
        co_await NextFrame{};
    // Statuses may still arrive during the wait above, but GoToNextScene turns them away by its
    // flag.
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(
        {this, &AdvertisementIntroView::OnAdStatusReceived});
    FlowManager::Instance().TriggerAction(m_ActionKey);
}

// The view can go before it has moved on, so the routine and both listeners, which refer to it,
// are ended here as well.
void AdvertisementIntroView::OnDestroy() {
    m_WaitRoutine.Stop();
    AdvertisementHelper::OnPreloadResult.Remove(this, &AdvertisementIntroView::OnPreloadResult);
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(
        {this, &AdvertisementIntroView::OnAdStatusReceived});
    View::OnDestroy();
}

} // namespace plumette
