#pragma once

#include "base/Enum.h"
#include "game/menu/hub/MainMenuCard.h"

#include <string>
#include <vector>

namespace plumette {

class DailyManiGiftsManager;
class DailyManiState;
class DailyManiTimer;
class MainMenuDailyManiPanel;
class ParticleSystem;
class VeltoSprite;
enum class eExtremetyRendererType;

/// The club-design card. It has a look for each situation, and pops from one to the next.
class DailyManiCard : public MainMenuCard {
public:
    enum class eStates { NONE, FTUX, ONBOARDING, CHALLENGE_AVAILABLE, NO_CHALLENGES, MAX_LEVEL };
    BOOST_DESCRIBE_NESTED_ENUM(eStates, NONE, FTUX, ONBOARDING, CHALLENGE_AVAILABLE, NO_CHALLENGES, MAX_LEVEL)

    static void Describe(Fields<DailyManiCard>& fields);

    /// The situation shown last. It outlives the menu, and ends with the run.
    static eStates CurrentState() { return ShownState(); }
    /// The situation that the child's progress calls for now.
    static eStates GetCurrentState();

    void Initialize(std::string challengeId);
    /// Brings the card up to date, with a pop if anything has changed.
    void Transition(Callback<> onBloopCompleted = {});
    void SetVisibleState(bool visible) override;
    std::string LastOpenedGiftColor() const;

    // For the looks.
    void UpdateExtremityVisuals(eExtremetyRendererType type);
    void UpdateButtonColor(float colorIndex);
    void UpdateClubState(bool rootActive, bool nailDesignTextActive);
    void UpdateGiftAnchor(Transform* anchor);
    void UpdateTimerState(bool activeState);
    void UpdateParticleSystem(bool play);
    void UpdateGiftManagerState(bool activeState);

    /// Without it, Initialize shows the situation of the last visit.
    bool CanUpdateState = true;
    /// For the next update of the timer only.
    bool CanPlayTimerSFX = false;

protected:
    void OnFrame() override;

private:
    void UpdateDailyManiPanelState(bool updateExtremity);
    void UpdateDailyManiPanelVisuals(bool updateExtremity);
    void DailyResetBloop();

    static eStates& ShownState();

    Ref<SceneObject> m_NailDesignText;
    Ref<VeltoSprite> m_ButtonSprite;
    Ref<MainMenuDailyManiPanel> m_ExtremityVisuals;
    Ref<SceneObject> m_ClubAssetsRoot;
    Ref<DailyManiTimer> m_Timer;
    Ref<DailyManiGiftsManager> m_GiftsManager;
    Ref<ParticleSystem> m_GiftsParticleSystem;
    Ref<Transform> m_GiftsAnchor;
    std::vector<Ref<DailyManiState>> m_States;

    /// The club design that it shows.
    std::string m_CurrentChallenge;
    bool m_IsInitialized = false;
};

} // namespace plumette
