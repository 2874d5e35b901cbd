#pragma once

#include "game/menu/states/MainMenuContext.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

/// The moment for an advertisement, or for the store's rating prompt.
class MainMenuMarketingState : public MainMenuState {
public:
    enum class eLocation { NONE, Launch, MainMenu, HomeButton };
    BOOST_DESCRIBE_NESTED_ENUM(eLocation, NONE, Launch, MainMenu, HomeButton)

    void Initialize(const ValueTable& parameters) override;
    void OnBegin() override;

private:
    void OnAdResult();

    eLocation m_AdLocation = eLocation::NONE;
    bool m_DidCompleteAGameLoop = false;
};

/// The menu at rest, with a spoken reminder now and then.
class MainMenuIdleState : public MainMenuState {
public:
    static constexpr float INACTIVITY_VO_COOLDOWN = 15;

    void OnBegin() override;
    void LoseFocus(const ValueTable&) override;
    void GainFocus(const ValueTable&) override;

protected:
    void OnDestroy() override;

private:
    void ShowHubButton();
    void PlayOpeningLine();
    void IdleInactivityVO(bool isOpening);
    void RestartCountdown() { m_InactivityTimer.Restart(); }

    Timer m_InactivityTimer{INACTIVITY_VO_COOLDOWN};
};

} // namespace plumette
