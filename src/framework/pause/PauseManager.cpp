/*
 * Switches the game between running and paused and spreads each change in two ways: the static
 * events, and the registered PausableComponents, which forward it to their owners. Pause raises
 * its event before it tells the components, and Resume goes the other way round. Asking for the
 * state that already holds does nothing.
 */
#include "framework/pause/PauseManager.h"

#include "platform/PerRun.h"

#include <utility>

namespace plumette {
namespace {

bool g_EndsWithTheRun = false;

} // namespace

void PauseManager::Pause() {
    if (m_IsPaused)
        return;
    // The pause, and those who listen to it, are the run's: the next run starts unpaused.
    if (!std::exchange(g_EndsWithTheRun, true)) {
        // The flag keeps this to one registration per run, however many pauses there are;
        // resetting it lets the next run register again.
        AtPlatformStop([] {
            g_EndsWithTheRun = false;
            if (!IsInstanceNull())
                Instance().Clear();
        });
    }
    Paused.Raise();
    m_IsPaused = true;
    // Unlike the events' subscribers, the components find IsPaused true both here and in Resume.
    TellListeners(&PausableComponent::PauseBegin);
}

void PauseManager::Resume() {
    if (!m_IsPaused)
        return;
    TellListeners(&PausableComponent::PauseEnd);
    m_IsPaused = false;
    Resumed.Raise();
}

void PauseManager::RegisterListener(PausableComponent* pausable) {
    m_Listeners.emplace_back(pausable);
}

void PauseManager::UnregisterListener(PausableComponent* pausable) {
    if (const auto found = std::ranges::find(m_Listeners, pausable); found != m_Listeners.end())
        m_Listeners.erase(found);
}

void PauseManager::TellListeners(void (PausableComponent::*tell)()) {
    // Goes by index and rereads the size, because a listener may register another while it is
    // told, which could invalidate iterators.
    for (std::size_t i = 0; i < m_Listeners.size(); ++i) {
        if (PausableComponent* listener = m_Listeners[i])
            (listener->*tell)();
    }
}

PausableComponent::PausableComponent(IPausable& owner, std::string identifier)
    : m_PausableObj(owner), m_Identifier(std::move(identifier)) {
    PauseManager::Instance().RegisterListener(this);
}

void PausableComponent::PauseBegin() {
    m_PausableObj.OnPause();
    m_IsPaused = true;
}

void PausableComponent::PauseEnd() {
    m_PausableObj.OnResume();
    m_IsPaused = false;
}

void PausableComponent::Unregister() {
    if (!PauseManager::IsInstanceNull())
        PauseManager::Instance().UnregisterListener(this);
}

// A behaviour enabled during a pause has missed Paused but still gets Resumed, so OnResumed must
// cope without an OnPaused before it.
void PausableBehaviour::OnEnable() {
    PauseManager::Paused.Add(this, &PausableBehaviour::OnPaused);
    PauseManager::Resumed.Add(this, &PausableBehaviour::OnResumed);
}

void PausableBehaviour::OnDisable() {
    PauseManager::Paused.Remove(this, &PausableBehaviour::OnPaused);
    PauseManager::Resumed.Remove(this, &PausableBehaviour::OnResumed);
}

} // namespace plumette
