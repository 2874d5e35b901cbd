/*
 * Counts down across scene loads and tries for an ad when the time runs out on one of the listed
 * views. OnTimerDone starts the attempt, WatchForAd pauses the game once the ad is on screen, and
 * OnAdResult ends the attempt, resumes the game and restarts the countdown. The attempt flag is
 * what ties the routine to the result.
 */
#include "ads/timers/InGameAdTimer.h"

#include "ads/core/AdvertisementHelper.h"
#include "data/config/ConfigurationManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "framework/pause/PauseManager.h"
#include "media/audio/AudioManager.h"

#include <algorithm>

namespace plumette {

Ref<InGameAdTimer> InGameAdTimer::Instance() {
    if (!s_Instance)
        SceneObject::Create(std::string(OBJECT_NAME))->AddComponent<InGameAdTimer>();
    // OnCreate fills s_Instance, and leaves it to OnDestroy to clear, so it is read again here.
    return s_Instance;
}

void InGameAdTimer::ResumeTimer() {
    if (const Ref<InGameAdTimer> timer = Instance(); timer && timer->m_Seconds > 0)
        timer->m_Timer.Resume();
}

void InGameAdTimer::OnCreate() {
    // The newer timer replaces the older. OnDestroy clears s_Instance only for its own object, so
    // the old one's end cannot wipe the new entry.
    if (s_Instance && s_Instance != this)
        Destroy(&s_Instance->Object());
    s_Instance = this;
    if (!ConfigurationManager::IsInstanceNull())
        m_Seconds = ConfigurationManager::Instance().GetFloatValue(SECONDS_KEY, m_Seconds);
    if (m_Seconds <= 0) {
        Destroy(&Object());
        return;
    }
    Object().KeepAcrossLoads();
    m_Timer.SetStartTime(m_Seconds);
    m_Timer.m_OnDone.Add(this, &InGameAdTimer::OnTimerDone);
}

void InGameAdTimer::OnDestroy() {
    m_Timer.m_OnDone.RemoveAll(this);
    AdvertisementHelper::OnAdResult.Remove(this, &InGameAdTimer::OnAdResult);
    if (s_Instance == this)
        s_Instance = nullptr;
}

void InGameAdTimer::OnTimerDone() {
    const Ref<View> view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
    const bool isOnDesignView =
        view && std::ranges::find(VIEW_NAMES, view->Object().Name()) != VIEW_NAMES.end();
    if (!isOnDesignView) {
        // Full again, and still until the hand view next starts.
        m_Timer.Restart();
        m_Timer.Pause();
        return;
    }
    m_IsAttempting = true;
    // Listening starts before the preload and the show, so that a result raised inside either call
    // is not lost.
    AdvertisementHelper::OnAdResult.AddOnce(this, &InGameAdTimer::OnAdResult);
    AdvertisementHelper::PreloadAdvertisement(std::string(LOCATION), false);
    AdvertisementHelper::ShowAdvertisement(std::string(LOCATION), 0, "", false);
    StartRoutine(WatchForAd());
}

Routine InGameAdTimer::WatchForAd() {
    // If the result comes before the ad is seen on screen, the loop ends without pausing the game.
    while (m_IsAttempting) {
        if (AdvertisementHelper::IsAdBeingDisplayed()) {
            if (!AudioManager::IsInstanceNull())
                AudioManager::Instance().StopAllLoopingSFX();
            PauseManager::Instance().Pause();
            co_return;
        }
        co_await NextFrame{};
    }
}

// Any result of any location ends the attempt.
void InGameAdTimer::OnAdResult() {
    AdvertisementHelper::OnAdResult.Remove(this, &InGameAdTimer::OnAdResult);
    m_IsAttempting = false;
    PauseManager::Instance().Resume();
    m_Timer.Restart();
}

} // namespace plumette
