#pragma once

#include "framework/core/Singleton.h"

namespace plumette {

class PausableComponent;

/// The game's own pause, which freezes animation and timing while the engine keeps running.
/// It has nothing to do with the app going to the background. Pauses do not nest.
class PauseManager : public Singleton<PauseManager> {
public:
    // Subscribers of both read IsPaused as false.
    static inline Event<> Paused;
    static inline Event<> Resumed;

    bool IsPaused() const { return m_IsPaused; }
    void Pause();
    void Resume();

    void RegisterListener(PausableComponent* pausable);
    void UnregisterListener(PausableComponent* pausable);
    void ClearAll() { m_Listeners.clear(); }

private:
    void TellListeners(void (PausableComponent::*tell)());

    bool m_IsPaused = false;
    std::vector<Ref<PausableComponent>> m_Listeners;
};

class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

/// A member that passes the game's pause on to the plain object that owns it.
class PausableComponent : public Tracked {
public:
    explicit PausableComponent(IPausable& owner, std::string identifier = "");

    void PauseBegin();
    void PauseEnd();
    bool IsPaused() const { return m_IsPaused; }
    const std::string& GetIdentifier() const { return m_Identifier; }
    void Unregister();

private:
    IPausable& m_PausableObj;
    bool m_IsPaused = false;
    std::string m_Identifier;
};

/// A component that hears of the game's pause while it is enabled.
class PausableBehaviour : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnPaused() = 0;
    virtual void OnResumed() = 0;
};

} // namespace plumette
