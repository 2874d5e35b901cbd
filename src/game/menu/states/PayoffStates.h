#pragma once

#include "engine/motion/Curve.h"
#include "game/menu/states/MainMenuContext.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class Camera;
class Hover;
class MainMenuCollectionHubHint;
class MainMenuCollectionItemBase;
class RewardPayoff;
class SceneBlur;
class VeltoAnimator;
class ZQVDragHint;

/// After a club design: lets the child open the gift, then carries each reward to its shelf.
class MainMenuPayoffState : public MainMenuState {
public:
    static void Describe(Fields<MainMenuPayoffState>& fields);

    void Initialize(const ValueTable&) override;
    void OnBegin() override;
    void OnOpeningScreenShown() override;

private:
    Hover& CurrentHover() const { return *m_RewardHovers.at(m_CurrentScrollIndex); }
    void OnRewardsRevealed(const std::vector<Ref<Hover>>& hovers);
    void ScrollToNextReward();
    void FlyToShelf();
    void Land(Hover& hover, MainMenuCollectionItemBase& item);
    void Ripple(MainMenuCollectionItemBase& item);
    void OnRewardDone();
    void ReturnToHub();
    void CompletePayoff();

    Ref<RewardPayoff> m_RewardPayoff;
    Ref<Renderer> m_SceneBlurRenderer;
    /// The height of a reward's flight, from 0 at its start to 1 on the shelf.
    Curve m_RewardAnimationCurve;
    Ref<Transform> m_RainbowRipplesAnchor;
    Ref<VeltoAnimator> m_RainbowRipplesAnimation;
    Ref<Camera> m_BlurCamera;

    bool m_IsInPayoff = false;
    Ref<SceneBlur> m_SceneBlur;
    std::vector<Ref<Hover>> m_RewardHovers;
    int m_CurrentScrollIndex = 0;
};

/// Brings the carousel back to the hub: behind the iris, or, the first time, by teaching the child the way.
class MainMenuCertificatePayoffState : public MainMenuState {
public:
    static void Describe(Fields<MainMenuCertificatePayoffState>& fields);

    void Initialize(const ValueTable&) override;
    void OnBegin() override;
    void OnEnd() override;
    void CloseView(const ValueTable&) override;
    void UpdateState() override { m_Timer.Update(); }

private:
    void InviteToDrag();
    void ShowDragHint();
    void OnDragHintCountdown();
    void StopDragHint();
    void OnHintShown();
    void OnHintHidden(bool buttonClicked);
    void RemoveSpotlight();
    void ScrollToHub(float seconds);
    void OnReachedHub();

    Ref<ZQVDragHint> m_DragHint;
    Ref<MainMenuCollectionHubHint> m_HubHint;

    bool m_IsFtux = false;
    /// Times the drag hint's showings and the rests between them, until the child drags.
    Timer m_Timer;
    bool m_IsDragHintShown = false;
};

} // namespace plumette
