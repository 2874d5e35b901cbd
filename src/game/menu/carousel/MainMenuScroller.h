#pragma once

#include "base/Event.h"
#include "game/menu/collection/CollectionSections.h"
#include "toolkit/touch/TouchComponents.h"

#include <span>

namespace plumette {

class MainMenuCollectionHubHint;
class MainMenuScrollingAnchor;
class UIButton;

/// The salon as a ring of sections that a finger drags past the camera, which itself never moves.
class MainMenuScroller : public Component, public ITouchable {
public:
    /// The finger's travel, in world units, after which a press on a button becomes a drag.
    static constexpr float BUTTON_CANCEL_MOVE_THRESHOLD = 25;
    static constexpr float REWARD_ON_SCREEN_THRESHOLD = 50;

    static void Describe(Fields<MainMenuScroller>& fields);

    /// Builds the ring and stands it on that section; on the hub for NONE.
    void Initialize(eMainMenuCollectionSectionId section);

    /// Brings the world position to x = -xOffset. It takes over a scroll under way, and its callbacks.
    void ScrollTo(Vec3 position, float seconds, Callback<> onComplete = {}, float xOffset = 0);
    /// Does nothing, and calls nobody, when no section has the id.
    void ScrollTo(eMainMenuCollectionSectionId section, float seconds, Callback<> onComplete = {});
    /// Logs an error and calls back at once when no shelf holds the reward.
    void ScrollTo(std::string_view rewardId, float seconds, Callback<> onComplete = {}, float xOffset = 0);
    void NextAnchor();
    void PreviousAnchor();
    void GoToHub();

    Ref<MainMenuCollectionItemBase> GetReward(std::string_view rewardId) const;
    bool IsRewardOnScreen(std::string_view rewardId) const;

    std::span<const Ref<MainMenuScrollingAnchor>> ScrollingAnchors() const { return m_ScrollingAnchors; }
    /// Of the section whose centre is nearest the middle of the screen.
    int CentralIndex() const;
    std::string CurrentSection() const;
    float LimitsWidth() const;

    void AddToCancelButtons(UIButton* button);
    void MainMenuReachedIdleState();

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

    /// Refuses new drags. Automatic scrolls still run.
    bool ScrollingDisabled = false;
    /// Automatic scrolls wind up and overshoot.
    bool UseAutoScrollAnticipation = false;
    /// Raised and emptied when the automatic scroll ends.
    Event<> OnAutoScrollComplete;
    /// At each move of a dragging finger.
    Event<> ScrolledEvent;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override { m_TouchComponent.reset(); }

private:
    enum class Motion { Still, Momentum, AutoScroll };

    MainMenuScrollingAnchor& Central() const { return *m_ScrollingAnchors.at(CentralIndex()); }
    void RepositionAround(MainMenuScrollingAnchor& section);
    /// Joins up the sections on the shorter way to `x`, and returns where `x` is then.
    float LayOutTowards(MainMenuScrollingAnchor& central, Vec3 position);
    void MoveRing(float distance, bool wrap);
    void StepMomentum();
    void StepAutoScroll();
    void EnableArrows(bool enabled);
    float FingerX(const TouchEvent& touch) const;

    Ref<Camera> m_Camera;
    /// From left to right.
    std::vector<Ref<MainMenuScrollingAnchor>> m_ScrollingAnchors;
    Ref<Transform> m_LeftScrollLimit, m_RightScrollLimit;
    Ref<Transform> m_LeftScreenAnchor, m_RightScreenAnchor;
    Ref<UIButton> m_NextButton, m_PreviousButton;
    Ref<MainMenuCollectionHubHint> m_CollectionToHubHint;
    std::vector<Ref<UIButton>> m_UIButtonsToCancel;
    /// World units per second squared.
    float m_Deceleration = 5000;

    std::optional<TouchableComponent> m_TouchComponent;
    Motion m_Motion = Motion::Still;

    float m_DragStartX = 0;
    /// The finger's last one to three places, oldest first.
    std::vector<float> m_Last3Positions;
    double m_LastMoveTime = 0;
    bool m_CancelledButtons = false;
    /// Set when the screen changed size: the sections' edges have moved by the end of the frame.
    bool m_MustLayOut = false;
    float m_CurrentVelocity = 0;
    /// The section in the middle when the ring last stood still.
    mutable int m_CurrentAnchorIndex = 0;

    /// What an automatic scroll brings to its place: a point this far to the right of a section's own.
    Ref<MainMenuScrollingAnchor> m_ScrollTarget;
    float m_ScrollTargetInside = 0;
    /// Where the point goes from and to, in the world.
    float m_AutoScrollFrom = 0, m_AutoScrollTo = 0;
    float m_AutoScrollTime = 0, m_AutoScrollCurrentTime = 0;
};

} // namespace plumette
