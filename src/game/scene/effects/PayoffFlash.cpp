/*
 * Fades a material's alpha with one timer that runs twice, up and then down, while m_PreFlashState
 * tells which run is under way. Restart begins the first run; OnTimerDone starts the second and
 * then notifies the observers.
 */
#include "game/scene/effects/PayoffFlash.h"

#include "engine/render/Renderer.h"

namespace plumette {

void PayoffFlash::Describe(Fields<PayoffFlash>& fields) {
    fields.Inherit<SubjectObserver>();
    fields.Add("m_PreFadeTime", &PayoffFlash::m_PreFadeTime)
        .Add("m_PostFadeTime", &PayoffFlash::m_PostFadeTime);
}

PayoffFlash::PayoffFlash() {
    m_Timer.m_OnUpdate.Add(this, &PayoffFlash::ShowAlpha);
    m_Timer.m_OnDone.Add(this, &PayoffFlash::OnTimerDone);
}

void PayoffFlash::Restart() {
    m_PreFlashState = true;
    m_Timer.Start(m_PreFadeTime);
    ShowAlpha();
}

void PayoffFlash::Stop() {
    m_Timer.Stop();
    Object().SetActive(false);
}

void PayoffFlash::ShowAlpha() {
    Material& material = *GetComponent<Renderer>()->GetMaterial();
    material.SetColor(material.GetColor().WithAlpha(m_PreFlashState ? m_Timer.Ratio() : 1 - m_Timer.Ratio()));
}

void PayoffFlash::OnTimerDone() {
    ShowAlpha();
    // The exchange clears the flag at the first completion, so the second finds false and stops.
    if (!std::exchange(m_PreFlashState, false))
        return Stop();
    m_Timer.Start(m_PostFadeTime);
    NotifyObservers();
}

} // namespace plumette
