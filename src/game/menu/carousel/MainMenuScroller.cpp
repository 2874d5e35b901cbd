/*
 * Turns the menu's sections into an endless ring that slides past a camera at rest. A drag, the
 * momentum after it and an automatic scroll all move the sections through MoveRing, and m_Motion
 * tells OnFrame which of the last two, if either, to advance. Drags and momentum wrap sections at
 * the limits as they go; an automatic scroll lays out its way beforehand and tidies the ring on
 * arrival. Initialize has to run before any scroll, since it makes the touch component that
 * ScrollTo uses.
 */
#include "game/menu/carousel/MainMenuScroller.h"

#include "base/Log.h"
#include "engine/motion/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/carousel/MainMenuScrollingAnchor.h"
#include "game/menu/collection/CollectionHubHint.h"
#include "game/menu/collection/CollectionItems.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/scene/debug/DeveloperDiagnostics.h"
#include "toolkit/animation/InterpolationAnimation.h"
#include "ui/widgets/UIButton.h"

#include <numeric>

namespace plumette {

namespace {

constexpr float kTravelSeconds = 2;

} // namespace

void MainMenuScroller::Describe(Fields<MainMenuScroller>& fields) {
    using Self = MainMenuScroller;
    fields.Add("m_Camera", &Self::m_Camera).Add("m_ScrollingAnchors", &Self::m_ScrollingAnchors);
    fields.Add("m_LeftScrollLimit", &Self::m_LeftScrollLimit)
        .Add("m_RightScrollLimit", &Self::m_RightScrollLimit);
    fields.Add("m_LeftScreenAnchor", &Self::m_LeftScreenAnchor)
        .Add("m_RightScreenAnchor", &Self::m_RightScreenAnchor);
    fields.Add("m_NextButton", &Self::m_NextButton).Add("m_PreviousButton", &Self::m_PreviousButton);
    fields.Add("m_CollectionToHubHint", &Self::m_CollectionToHubHint);
    fields.Add("m_UIButtonsToCancel", &Self::m_UIButtonsToCancel)
        .Add("m_Deceleration", &Self::m_Deceleration);
}

void MainMenuScroller::OnStart() {
    // Laid out as it will be before its screen waits for its pictures, so that those of the sections far
    // round the ring wait until the view nears them.
    const size_t count = m_ScrollingAnchors.size();
    if (count == 0)
        return;
    // Adding count before subtracting keeps the unsigned index from wrapping below zero: in a ring
    // of five, section 0 stands between 4 and 1.
    for (size_t i = 0; i < count; ++i)
        m_ScrollingAnchors[i]->LayOut(*m_ScrollingAnchors[(i + count - 1) % count],
                                      *m_ScrollingAnchors[(i + 1) % count]);
    RepositionAround(*m_ScrollingAnchors.front());
    Screen::Resized().Add(this, [this] { m_MustLayOut = true; });
}

void MainMenuScroller::OnLateFrame() {
    if (!std::exchange(m_MustLayOut, false))
        return;
    // The section in the middle stays there, laid out as at launch at the new width.
    const Vec3 middle = Central().GetTransform().Position();
    const size_t count = m_ScrollingAnchors.size();
    for (size_t i = 0; i < count; ++i)
        m_ScrollingAnchors[i]->LayOut(*m_ScrollingAnchors[(i + count - 1) % count],
                                      *m_ScrollingAnchors[(i + 1) % count]);
    RepositionAround(Central());
    Central().GetTransform().SetPosition(middle);
    // The others were placed against the section before it was moved back, so they have to follow
    // it.
    RepositionAround(Central());
}

void MainMenuScroller::Initialize(eMainMenuCollectionSectionId section) {
    TouchHandler& handler = m_TouchComponent.emplace(*this, false).getTouchHandler();
    handler.m_HandleMultipleTouch = true;
    handler.m_CancelPreviousTouches = true;
    m_TouchComponent->RegisterTouchComponent(TouchHandler::Priority::Interface6);
    if (!m_Camera)
        m_Camera = CameraManager::Instance().MainCamera();

    menu::Progression().RefreshRewardList();
    const size_t count = m_ScrollingAnchors.size();
    for (size_t i = 0; i < count; ++i) {
        m_ScrollingAnchors[i]->Initialize(*m_ScrollingAnchors[(i + count - 1) % count],
                                          *m_ScrollingAnchors[(i + 1) % count], menu::Progression());
    }
    if (m_NextButton)
        m_NextButton->ButtonFiredResponse.AddOnce(this, &MainMenuScroller::NextAnchor);
    if (m_PreviousButton)
        m_PreviousButton->ButtonFiredResponse.AddOnce(this, &MainMenuScroller::PreviousAnchor);
    if (m_CollectionToHubHint)
        m_CollectionToHubHint->Initialize({this, &MainMenuScroller::GoToHub});

    RepositionAround(*m_ScrollingAnchors.at(0));
    // With zero seconds the scroll arrives at its first step, and OnFrame takes that step at once,
    // so the ring stands in place before Initialize returns.
    ScrollTo(section == eMainMenuCollectionSectionId::NONE ? eMainMenuCollectionSectionId::HUB : section, 0);
    OnFrame();
}

// Walks outwards from the section, which stays put, so each one is placed against a neighbour
// already in place. Five sections give two on each side. With four, the one opposite is placed by
// both walks, and the second leaves it at the left end.
void MainMenuScroller::RepositionAround(MainMenuScrollingAnchor& section) {
    const size_t half = m_ScrollingAnchors.size() / 2;
    MainMenuScrollingAnchor* placed = &section;
    for (size_t i = 0; i < half; ++i) {
        placed = &placed->RightAnchor();
        placed->PlaceRightOfNeighbour(LimitsWidth());
    }
    placed = &section;
    for (size_t i = 0; i < half; ++i) {
        placed = &placed->LeftAnchor();
        placed->PlaceLeftOfNeighbour(LimitsWidth());
    }
}

int MainMenuScroller::CentralIndex() const {
    // A flick or an automatic scroll keeps the section it was measured from until it stops.
    if (m_Motion != Motion::Still)
        return m_CurrentAnchorIndex;
    // The middle is x = 0. The search starts from the last answer and asks for a strictly smaller
    // distance, so of two equally near sections the one already chosen stays.
    const auto distance = [this](size_t index) { return std::abs(m_ScrollingAnchors[index]->Center().x); };
    for (size_t i = 0; i < m_ScrollingAnchors.size(); ++i) {
        if (distance(i) < distance(m_CurrentAnchorIndex))
            m_CurrentAnchorIndex = static_cast<int>(i);
    }
    return m_CurrentAnchorIndex;
}

std::string MainMenuScroller::CurrentSection() const {
    return Central().CollectionId();
}

float MainMenuScroller::LimitsWidth() const {
    return m_RightScrollLimit->Position().x - m_LeftScrollLimit->Position().x;
}

// Searches to the right while counting steps, then lays the shorter way. In a ring of six, a
// target two steps right lays three sections rightwards, one four steps right lays three
// leftwards, and one three steps away goes right. The central section does not move. When nothing
// is found, no section moves and the x comes back unchanged.
float MainMenuScroller::LayOutTowards(MainMenuScrollingAnchor& central, Vec3 position) {
    size_t steps = 1;
    MainMenuScrollingAnchor* target = &central.RightAnchor();
    for (; target != &central && !target->Contains(position); ++steps)
        target = &target->RightAnchor();
    // The central section is not searched, so a position inside it is not found either.
    if (target == &central) {
        Log::Warning("Couldn't find an anchor encompassing given position: {}", ToInvariantString(position));
        return position.x;
    }

    // One section beyond the target is laid too, since a wide screen shows some of it.
    const float inside = position.x - target->LeftSide().x;
    const bool goesRight = 2 * steps <= m_ScrollingAnchors.size();
    const size_t sections = 1 + (goesRight ? steps : m_ScrollingAnchors.size() - steps);
    MainMenuScrollingAnchor* section = &central;
    for (size_t i = 0; i < sections; ++i) {
        section = goesRight ? &section->RightAnchor() : &section->LeftAnchor();
        // Sections already on the wanted side keep their place. In a ring of two the extra section
        // is the central one itself, which neither test moves.
        if (goesRight && section->X() < central.X())
            section->PlaceRightOfNeighbour(LimitsWidth());
        else if (!goesRight && section->X() > central.X())
            section->PlaceLeftOfNeighbour(LimitsWidth());
    }
    return target->LeftSide().x + inside;
}

void MainMenuScroller::ScrollTo(Vec3 position, float seconds, Callback<> onComplete, float xOffset) {
    MainMenuScrollingAnchor& central = Central();
    const float targetX = LayOutTowards(central, position);
    // The scroll steers the place itself, by the section that holds it: the ring may be laid out again on
    // the way, as the window changes size, and the sections then lie elsewhere.
    const auto holder = std::ranges::find_if(m_ScrollingAnchors, [&](const auto& section) {
        return section->Contains({targetX, 0, 0});
    });
    // A point that no section holds is tied to the central one, with an offset that may reach
    // beyond its edges.
    m_ScrollTarget = holder != m_ScrollingAnchors.end() ? *holder : Ref(&central);
    m_ScrollTargetInside = targetX - m_ScrollTarget->X();
    // First, since a finger that ends starts the momentum.
    m_TouchComponent->getTouchHandler().CancelAllTouches();
    m_Motion = Motion::AutoScroll;
    m_AutoScrollTime = seconds;
    // The point starts from where it lies now and ends at the opposite of the offset: with xOffset
    // 100 it stops at x = -100.
    m_AutoScrollFrom = targetX;
    m_AutoScrollTo = -xOffset;
    OnAutoScrollComplete.AddOnce(std::move(onComplete));
    EnableArrows(false);
}

void MainMenuScroller::ScrollTo(eMainMenuCollectionSectionId section, float seconds, Callback<> onComplete) {
    for (const auto& anchor : m_ScrollingAnchors) {
        if (anchor->CollectionId() == EnumName(section))
            return ScrollTo(anchor->Center(), seconds, std::move(onComplete));
    }
}

void MainMenuScroller::ScrollTo(std::string_view rewardId, float seconds, Callback<> onComplete,
                                float xOffset) {
    if (const auto item = GetReward(rewardId))
        return ScrollTo(item->GetTransform().Position(), seconds, std::move(onComplete), xOffset);
    Debugging::OutputMessage::LogError("[MainMenu Scroller]",
                                       fmt::format("Failed to find reward {}", rewardId));
    onComplete();
}

void MainMenuScroller::NextAnchor() {
    // The right neighbour may be standing at the left end of the ring just then; LayOutTowards
    // brings it round before the scroll begins.
    ScrollTo(Central().RightAnchor().GetTransform().Position(), kTravelSeconds);
}

void MainMenuScroller::PreviousAnchor() {
    ScrollTo(Central().LeftAnchor().GetTransform().Position(), kTravelSeconds);
}

void MainMenuScroller::GoToHub() {
    ScrollTo(eMainMenuCollectionSectionId::HUB, kTravelSeconds);
}

Ref<MainMenuCollectionItemBase> MainMenuScroller::GetReward(std::string_view rewardId) const {
    for (const auto& anchor : m_ScrollingAnchors) {
        const auto& section = anchor->CollectionSection();
        // An anchor without a collection is passed over.
        if (const auto item = section ? section->GetReward(rewardId) : nullptr)
            return item;
    }
    return nullptr;
}

bool MainMenuScroller::IsRewardOnScreen(std::string_view rewardId) const {
    const auto item = GetReward(rewardId);
    if (!item)
        return false;
    const float x = item->GetTransform().Position().x;
    // The item's own position counts, not its width: with the anchors at -500 and 500, it has to
    // lie strictly between -450 and 450.
    return x > m_LeftScreenAnchor->Position().x + REWARD_ON_SCREEN_THRESHOLD &&
           x < m_RightScreenAnchor->Position().x - REWARD_ON_SCREEN_THRESHOLD;
}

void MainMenuScroller::AddToCancelButtons(UIButton* button) {
    // Null is left out, since OnTouchMoved calls the buttons without a test.
    if (button)
        m_UIButtonsToCancel.emplace_back(button);
}

void MainMenuScroller::MainMenuReachedIdleState() {
    if (!m_CollectionToHubHint)
        return;
    m_CollectionToHubHint->CanShow = true;
    m_CollectionToHubHint->TryShow();
}

void MainMenuScroller::EnableArrows(bool enabled) {
    for (const Ref<UIButton>& button : {m_NextButton, m_PreviousButton}) {
        if (button)
            button->SetEnabled(enabled);
    }
}

void MainMenuScroller::OnFrame() {
    if (m_Motion == Motion::Momentum)
        StepMomentum();
    else if (m_Motion == Motion::AutoScroll)
        StepAutoScroll();
}

void MainMenuScroller::StepMomentum() {
    // The step that uses up the speed still moves the ring, by what it overshot.
    const float speed = std::abs(m_CurrentVelocity) - m_Deceleration * Time::Delta();
    MoveRing(std::copysign(std::abs(speed), m_CurrentVelocity) * Time::Delta(), true);
    if (speed <= 0) {
        m_CurrentVelocity = 0;
        m_Motion = Motion::Still;
        return;
    }
    m_CurrentVelocity = std::copysign(speed, m_CurrentVelocity);
}

void MainMenuScroller::StepAutoScroll() {
    m_AutoScrollCurrentTime += Time::Delta();
    const bool hasArrived = m_AutoScrollCurrentTime >= m_AutoScrollTime;
    // Arrival is tested first, so a scroll of zero seconds does not divide by zero.
    const float t = hasArrived ? 1 : m_AutoScrollCurrentTime / m_AutoScrollTime;
    const float ratio = Eased(UseAutoScrollAnticipation ? Ease::InOutBack : Ease::InOutSine, t);
    const float targetX = m_ScrollTarget->X() + m_ScrollTargetInside;
    // Moves by the gap between where the point should be and where it is, so a layout on the way
    // is made good here. Halfway from 1300 to 0 it should be at 650; found at 700, it moves by
    // -50. InOutBack goes below 0 and above 1, hence the unclamped blend.
    MoveRing(LerpUnclamped(m_AutoScrollFrom, m_AutoScrollTo, ratio) - targetX, false);
    if (!hasArrived)
        return;

    // Set before Central is asked below, which measures the distances afresh just when the ring is
    // still.
    m_Motion = Motion::Still;
    m_AutoScrollCurrentTime = 0;
    // Nothing wrapped on the way, so the ring's end may be just out of sight.
    RepositionAround(Central());
    EnableArrows(true);
    if (m_CollectionToHubHint)
        m_CollectionToHubHint->CanShow = true;
    // Emptied before it is raised, with the motion and the arrows already settled, so a callback
    // can start another scroll and add its own callback without losing it.
    std::exchange(OnAutoScrollComplete, {}).Raise();
}

void MainMenuScroller::MoveRing(float distance, bool wrap) {
    if (distance == 0)
        return;
    // All sections move before any is checked, so the limits are tested on the whole ring in its
    // new place.
    for (const auto& section : m_ScrollingAnchors)
        section->MoveBy(distance, LimitsWidth());
    if (wrap) {
        for (const auto& section : m_ScrollingAnchors)
            section->CheckLimits(m_RightScrollLimit->Position().x, m_LeftScrollLimit->Position().x);
    }
    if (m_CollectionToHubHint)
        m_CollectionToHubHint->TryShow();
}

float MainMenuScroller::FingerX(const TouchEvent& touch) const {
    return m_Camera->ScreenToWorldPoint(touch.position).x;
}

bool MainMenuScroller::OnTouchBegan(const TouchEvent& touch) {
    // A finger does not interrupt an automatic scroll, but it does stop momentum.
    if (ScrollingDisabled || m_Motion == Motion::AutoScroll)
        return false;
    m_Motion = Motion::Still;
    m_DragStartX = FingerX(touch);
    // One place is stored at once, so that OnTouchMoved has a last place to measure its step from.
    m_Last3Positions = {m_DragStartX};
    m_LastMoveTime = Time::Now();
    return true;
}

void MainMenuScroller::OnTouchMoved(const TouchEvent& touch) {
    // An earlier finger that this one has cancelled may have left a flick behind.
    m_Motion = Motion::Still;
    const float x = FingerX(touch), step = x - m_Last3Positions.back();
    m_LastMoveTime = Time::Now();
    if (m_Last3Positions.size() == 3)
        m_Last3Positions.erase(m_Last3Positions.begin());
    m_Last3Positions.push_back(x);

    // The travel is counted from where the drag began, so three moves of 10 pass the threshold of
    // 25 on the third. The flag keeps the buttons from being cancelled again until the finger
    // lifts.
    if (!m_CancelledButtons && std::abs(x - m_DragStartX) > BUTTON_CANCEL_MOVE_THRESHOLD) {
        m_CancelledButtons = true;
        for (const Ref<UIButton>& button : m_UIButtonsToCancel)
            button->CancelButton();
    }
    MoveRing(step, true);
    ScrolledEvent();
}

void MainMenuScroller::OnTouchEnded(const TouchEvent&) {
    m_CancelledButtons = false;
    // The flick is the lead of the last place over the mean, divided by the time since the last
    // move. Places 0, 30 and 60 lead by 30: released after 0.02 seconds that gives 1500 units per
    // second, after 0.5 seconds 60, so a finger that rests first hardly throws the ring.
    const float mean =
        std::reduce(m_Last3Positions.begin(), m_Last3Positions.end()) / m_Last3Positions.size();
    const float distance = m_Last3Positions.back() - mean;
    const auto seconds = static_cast<float>(Time::Now() - m_LastMoveTime);
    // A touch that did not move has one place, equal to its mean, and leaves the ring still. The
    // test of the time also guards the division.
    if (distance == 0 || seconds == 0)
        return;
    m_CurrentVelocity = distance / seconds;
    m_Motion = Motion::Momentum;
}

} // namespace plumette
