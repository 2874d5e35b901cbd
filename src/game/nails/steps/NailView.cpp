/*
 * Runs a design step of a nail from loading to closing. OnViewLoaded reads the activity from the
 * flow graph and wires up tray and buttons, then the zoom onto the finger has to finish before the
 * base class's opening sequence starts. While the step is open, inactivity draws prompts from a
 * shuffled list, and a club design's target can open a popup whose closing presses the next
 * button. CloseView detaches the observers and logs the step, using the exit reason that the
 * buttons left behind.
 */
#include "game/nails/steps/NailView.h"

#include "ads/core/AdvertisementHelper.h"
#include "base/Text.h"
#include "engine/scene/Random.h"
#include "framework/flow/FlowManager.h"
#include "framework/pause/StoppableRoutine.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/model/DesignTelemetry.h"
#include "game/hands/payoff/StepPayoffPopup.h"
#include "game/nails/Nail.h"
#include "game/nails/steps/StepButtons.h"
#include "game/nails/steps/StepContext.h"
#include "game/nails/steps/trays/StepTray.h"
#include "game/nails/steps/trays/VazaZevodScrollData.h"
#include "game/scene/GenericFunctions.h"
#include "game/scene/effects/Pulses.h"
#include "game/scene/hints/ZQVHint.h"
#include "game/telemetry/GameTelemetryEvents.h"
#include "game/trays/ScrollTouchController.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"
#include "toolkit/timing/DelayCall.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {
namespace {

using namespace StepContext;

constexpr std::string_view kHandView = "HAND_NAIL_SELECTION";
constexpr std::string_view kStepPayoffPopup = "STEP_PAYOFF_POPUP";

bool ComesFromHand() {
    return FlowManager::Instance().LastActiveViewKey() == kHandView;
}

/// Whether an action of the current view, or else a global one, shows the whole hand.
bool LeadsToHand(std::string_view actionKey) {
    // The view's own action wins over a global one of the same key. The key itself is compared
    // just when the current node has no such action, so an own action that leads elsewhere gives
    // false.
    const auto node = FlowManager::Instance().CurrentViewNode();
    const auto action = node ? node->GetAction(actionKey) : nullptr;
    return action ? action->View == kHandView : actionKey == FlowUtilities::GO_TO_HAND_NAIL_SELECTION;
}

void CountFirstTimeNail() {
    constexpr std::array kEvents{"FTUXCompleteFirstFinger", "FTUXCompleteSecondFinger",
                                 "FTUXCompleteThirdFinger", "FTUXCompleteFourthFinger"};
    // The counter goes up on every call, but just the first four nails send an event. With 0 nails
    // done before, the first name is logged and the counter becomes 1; with 4 done, nothing is
    // logged and it becomes 5.
    if (const int earlier = Ftux().FtuxNbCompletedNails++; earlier < std::ssize(kEvents))
        FtuxTelemetryEvent(kEvents[earlier]).LogEvent();
}

} // namespace

void NailView::Describe(Fields<NailView>& fields) {
    // m_ItemManager is not among these fields, because InitializeScrollers looks it up among the
    // child components.
    fields.Inherit<InactivityView>();
    fields.Add("m_ScrollData", &NailView::m_ScrollData).Add("m_TrayDragHint", &NailView::m_TrayDragHint);
    fields.Add("m_DraggableScrollController", &NailView::m_DraggableScrollController);
    fields.Add("m_NextButton", &NailView::m_NextButton).Add("m_BackButton", &NailView::m_BackButton);
    fields.Add("m_NextButtonPulseHint", &NailView::m_NextButtonPulseHint);
    fields.Add("m_HomeButton", &NailView::m_HomeButton)
        .Add("m_BackgroundPanel", &NailView::m_BackgroundPanel);
    fields.Add("m_FreestyleIdleVO", &NailView::m_FreestyleIdleVO);
    fields.Add("m_MatchThisIdleVO", &NailView::m_MatchThisIdleVO);
}

// Both are defined here because m_NailStepEvent is a unique_ptr to a type that the header just
// declares, and destroying it needs the complete type.
NailView::NailView() = default;
NailView::~NailView() = default;

bool NailView::IsInFTUX() const {
    // Becomes false as soon as CompleteDailyManiStep has recorded this activity, so code that
    // depends on it has to ask before the step is completed.
    return IsClubDesign() && Ftux().CurrentFtuxStep() <= eFtuxStepsType::FIRST_DAILY_MANI &&
           !Ftux().IsDailyManiStepComplete(m_ActivityType);
}

std::string NailView::DefaultChallengeItemID() const {
    return m_ChallengeItemIDs.empty() ? "" : m_ChallengeItemIDs.front();
}

bool NailView::IsChallengeItem(std::string_view itemID) const {
    return std::ranges::count(m_ChallengeItemIDs, itemID) > 0;
}

bool NailView::IsStepTargetMet() const {
    return IsTargetMet(m_ActivityType);
}

void NailView::OnViewLoaded(const ValueTable& parameters) {
    InactivityView::OnViewLoaded(parameters);
    // Has to come before InitializeScrollers, which hands the tray the list that is initialized
    // here with the activity. BuildIdleActionList comes later still, since it asks whether the
    // tray can scroll.
    ParseActivityType();
    if (!IsClubDesign()) {
        FlowManager::Instance().SetOnBackButtonPressed({this, &NailView::PreviousStep});
        Progression().ShouldFlushNewRewards = true;
    }
    // Hidden at once when coming from the whole hand, and shown again under the same condition in
    // OnZoomComplete, once the finger is close.
    if (m_BackgroundPanel && ComesFromHand())
        m_BackgroundPanel->HideImmediate();
    InitializeScrollers();

    if (Ftux().CurrentFtuxStep() == eFtuxStepsType::FIRST_DAILY_MANI_FINGER) {
        // With the tick and the cross that wait behind it.
        for (const auto& button : m_HomeButton->Object().Parent()->Children())
            button->SetActive(false);
    }
    m_HomeButton->ButtonFiredResponse.Add(this, &NailView::OnHomeButtonFired);
    // The reason is kept until CloseView, where LogStepEvent sends it along.
    m_NextButton->ButtonFiredResponse.Add(this, [this] { m_ExitReason = "next"; });
    m_BackButton->ButtonFiredResponse.Add(this, [this] { m_ExitReason = "back"; });

    BuildIdleActionList();
    EnableInactivityTimer(InactivityTimerName::NAIL_ACTIVITY, true);
    ResetAllInactivityTimers();
}

void NailView::ParseActivityType() {
    const auto node = FlowManager::Instance().Graph().FindView(Key());
    const Value* name = node ? node->GetParameter(ACTIVITY_KEY) : nullptr;
    // A missing node, a missing parameter and a name that is no activity all end up as SHAPES.
    m_ActivityType =
        ParseEnum<eNailViewActivity>(name ? name->ToString() : "").value_or(eNailViewActivity::SHAPES);

    // The ids are appended without clearing the list first, so a second call on the same view
    // would hold each target twice.
    for (const Challenge::ActivityID& target : Targets(m_ActivityType))
        m_ChallengeItemIDs.push_back(target.ItemID);
    m_NextButton->Initialize(m_ActivityType);
    m_BackButton->Initialize(m_ActivityType);
    if (m_ScrollData)
        m_ScrollData->Initialize(m_ActivityType);
}

void NailView::InitializeScrollers() {
    m_ItemManager = GetComponentInChildren<SubjectItemManager>();
    if (!m_ItemManager)
        return;
    // Notices travel in a chain: the tray tells the item manager, and the item manager tells this
    // view. CloseView undoes both links. Without an item manager the tray gets no list here
    // either.
    m_ItemManager->RegisterObserver(this);
    if (m_DraggableScrollController) {
        m_DraggableScrollController->SetScrollData(m_ScrollData);
        m_DraggableScrollController->RegisterObserver(m_ItemManager);
    }
}

void NailView::ResetScrollers() {
    if (m_DraggableScrollController)
        m_DraggableScrollController->SetScrollData(m_ScrollData);
}

void NailView::StartOpeningSequence() {
    StartStoppableRoutine(*this, ZoomOnFinger());
}

Routine NailView::ZoomOnFinger() {
    PersistantObjectManager& design = PersistantObjectManager::Instance();
    Hand().OnTransitionStarted();
    // The zoom needs the 3D model, so the hand is loaded anew if there is none or if it is shown
    // as a photo. A model that is already there is kept, which leaves the zoom to start from where
    // the hand is.
    if (!Hand().HandInstance() || Hand().GetHandData()->VisualType == eExtremityVisualType::PHOTO) {
        design.SetExtrimityVisualType(eExtremityVisualType::MODEL);
        Hand().LoadHand(eExtremityVisualType::MODEL, eExtremityType::HAND, true);
        Hand().ZoomOnHand(0);
    }
    // The rest waits for the next frame, so the nails are not touched in the same frame in which
    // the hand may have been loaded.
    co_await NextFrame{};

    for (const auto& [finger, nail] : Hand().NailInstance())
        nail->StopNailPayoff(ParticleStop::StopEmittingAndClear);
    if (const auto window = design.GetPreviewWindow())
        window->Minimize();
    Hand().CurrentNailInstance()->OnNailSelected();
    Hand().ZoomOnCurrentFinger(HandController::kZoomDuration, HandController::kNailZoomLevel, {},
                               {this, &NailView::OnZoomComplete});
}

void NailView::OnZoomComplete() {
    if (m_BackgroundPanel && ComesFromHand())
        m_BackgroundPanel->Show();
    // The base class's opening was held back until now, because the override of
    // StartOpeningSequence starts just the zoom.
    InactivityView::StartOpeningSequence();
}

void NailView::OnViewOpened() {
    InactivityView::OnViewOpened();
    using enum eNailViewActivity;
    if (m_ActivityType == PATTERNS || m_ActivityType == CHARACTER || m_ActivityType == STICKERS) {
        AdvertisementHelper::PreloadAdvertisement(std::string(NAIL_STEP), false);
        AdvertisementHelper::ShowAdvertisement(std::string(NAIL_STEP), 0, "", false);
    }
    Hand().OnTransitionEnded();
    Hand().CurrentNailData().IsModified = true;
    // Created on opening, not on loading: a step that is closed before it has opened has no event,
    // and LogStepEvent then returns without logging.
    m_NailStepEvent = std::make_unique<NailStepTelemetryEvent>("CompleteNailStep");
    m_NailStepEvent->SetStartTime(true);
    if (m_TrayDragHint && IsTrayScrollable())
        m_TrayDragHint->StartAnimation(Ftux().IsFtuxCompleted() ? m_TrayDragHint->InactivityDuration() : -1);
}

void NailView::GainFocus(const ValueTable& parameters) {
    InactivityView::GainFocus(parameters);
    const Value* from = parameters.Find(ActionNode::FROM_PARAM);
    // Coming back from the payoff popup in a club design counts as a press of the next button, so
    // the child goes on without a tap.
    if (IsClubDesign() && from && from->ToString() == kStepPayoffPopup)
        AdvanceAfterPayoff();
    EnableInactivityTimer(InactivityTimerName::NAIL_ACTIVITY, true);
    ResetAllInactivityTimers();
}

void NailView::AdvanceAfterPayoff() {
    // Cleared before the button is fired from code, so that this press does not bring the button's
    // own sound.
    m_NextButton->m_ButtonFireSFX = nullptr;
    m_NextButton->OnButtonFire();
    if (!Ftux().IsFtuxCompleted() && m_NextButton->m_ActionKey == FlowUtilities::GO_TO_HAND_NAIL_SELECTION)
        CountFirstTimeNail();
}

void NailView::LoseFocus(const ValueTable& parameters) {
    InactivityView::LoseFocus(parameters);
    EnableInactivityTimer(InactivityTimerName::NAIL_ACTIVITY, false);
}

void NailView::PreviousStep() {
    FlowManager::Instance().TriggerAction("BACK");
}

void NailView::OnHomeButtonFired() {
    m_ExitReason = "home";
    Hand().LogHomeButton(Key(), true);
}

void NailView::CloseView(const ValueTable& parameters) {
    if (m_ItemManager) {
        m_ItemManager->UnregisterObserver(this);
        if (m_DraggableScrollController)
            m_DraggableScrollController->UnregisterObserver(m_ItemManager);
    }
    // The listeners hold this view, so they are taken off before it goes away.
    for (UIButton* button : std::initializer_list<UIButton*>{m_HomeButton, m_NextButton, m_BackButton})
        button->ButtonFiredResponse.RemoveAll(this);

    // Logged while the hand's telemetry still has the event of the current nail, whose parameters
    // are copied into that of the step. LogNailComplete follows after it.
    LogStepEvent();
    if (FlowManager::Instance().LastUsedActionKey() == FlowUtilities::GO_TO_HAND_NAIL_SELECTION ||
        LeadsToHand(NextModeButton::ACTION_NEXT))
        Hand().LogNailComplete(Hand().CurrentNailType());

    VoiceoverManager::Instance().Stop();
    VoiceoverManager::Instance().ClearDelayed();
    InactivityView::CloseView(parameters);
}

void NailView::LogStepEvent() {
    if (!m_NailStepEvent)
        return;
    NailStepTelemetryEvent& event = *m_NailStepEvent;
    event.SetStopTime();
    if (const NailTelemetryEvent* nail = Hand().Telemetry().NailEvent(Hand().CurrentNailType()))
        event.CopyParameters(nail->GetParameters());
    event.AddParameter(NailStepTelemetryEvent::STEP_NAME, Key());
    event.AddParameter(NailStepTelemetryEvent::OPTIONS,
                       m_AddedItems.empty() ? "empty" : Join(m_AddedItems, ", "));
    event.AddParameter("reason", m_ExitReason);
    event.LogEvent(false, {}, true, true);
}

void NailView::StartClosingSequence() {
    // The panel goes just when the whole hand comes next. Between two steps it stays, so the
    // background does not flicker out and in.
    if (m_BackgroundPanel &&
        FlowManager::Instance().LastUsedActionKey() == FlowUtilities::GO_TO_HAND_NAIL_SELECTION)
        m_BackgroundPanel->Hide();
    InactivityView::StartClosingSequence();
}

void NailView::OnViewClosed() {
    // The step counts as done when its own requirement is met. That is true by default, but the
    // sticker steps ask for the club design's target, so leaving them too early does not complete
    // them.
    if (IsInFTUX() && FTUXRequirementMet())
        Ftux().CompleteDailyManiStep(m_ActivityType);
    EnableInactivityTimer(InactivityTimerName::NAIL_ACTIVITY, false);
    FlowManager::Instance().OnBackButtonPressed.RemoveAll(this);
    // Last, because the flow goes on to the next view from here.
    InactivityView::OnViewClosed();
}

void NailView::OnNotify(ISubject& subject, const Value& args) {
    InactivityView::OnNotify(subject, args);
    OnNotifyInactivityBehaviour(subject, args);

    using enum BaseItemController::eNotifyState;
    const auto* state = args.TryGet<BaseItemController::eNotifyState>();
    // The challenge items are marked once the opening scroll is over, or as soon as the child
    // selects something during it. The flag keeps later scrolls from marking them again.
    if (m_IsDoingInitialScroll && state && (*state == SCROLL_FINISHED || *state == ITEM_SELECTED)) {
        m_IsDoingInitialScroll = false;
        m_DraggableScrollController->UnregisterObserver(this);
        MarkChallengeItems();
    }
}

void NailView::OnNotifyInactivityBehaviour(ISubject& subject, const Value& args) {
    if (dynamic_cast<ItemManager*>(&subject) && args.Is<Ref<ScrollTouchController>>())
        ResetAllInactivityTimers();
}

ScrollItemController& NailView::TrayOr(ScrollItemController* controller) const {
    return controller ? *controller : *m_DraggableScrollController;
}

bool NailView::IsTrayScrollable() const {
    return m_DraggableScrollController && m_DraggableScrollController->IsScrollable();
}

void NailView::SnapToItem(std::string_view itemID, int offset, ScrollItemController* controller) {
    SnapToItem(TrayOr(controller).GetItemIndexByItemId(itemID), offset, controller);
}

void NailView::SnapToItem(int index, int offset, ScrollItemController* controller) {
    // The offset can take the index below zero, so it is wrapped around the tray: entry 2 with an
    // offset of -6 gives -4, which is entry 16 in a tray of 20. A tray that cannot scroll stays as
    // it is.
    if (ScrollItemController& tray = TrayOr(controller); tray.IsScrollable())
        tray.SnapToItem(GenericFunctions::Modulo(index + offset, tray.ItemCount()));
}

void NailView::ScrollTo(std::string_view itemID, ScrollItemController* controller) {
    ScrollTo(TrayOr(controller).GetItemIndexByItemId(itemID), controller);
}

void NailView::ScrollTo(int index, ScrollItemController* controller) {
    ScrollItemController& tray = TrayOr(controller);
    // A wheel's own direction is the long way round.
    const bool takesShortestWay = controller != nullptr;
    if (tray.IsScrollable())
        tray.ScrollTo(SCROLL_TO_SPEED, index, takesShortestWay, false);
    // If nothing started to move, no end of a scroll will be reported, so the items are marked
    // right away.
    if (!tray.IsScrolling())
        return MarkChallengeItems();
    m_IsDoingInitialScroll = true;
    tray.RegisterObserver(this);
}

void NailView::MarkChallengeItems() {
    if (m_ScrollData)
        m_ScrollData->InitializeForChallenge([this](const std::string& id) { return IsChallengeItem(id); });
}

void NailView::CheckStepPayoff() {
    const auto window = PersistantObjectManager::Instance().GetPreviewWindow();
    if (!window)
        return;
    window->ResetProgressIconState(m_ActivityType);
    ChallengeManager& challenges = ChallengeManager::Instance();
    const eFingerType finger = Hand().CurrentNailType();
    if (IsStepTargetMet() && !challenges.HasActivityPayoffPlayed(finger, m_ActivityType)) {
        // Saved before the popup opens, so each finger is praised once for an activity, even when
        // the step is visited again. GainFocus takes over when the popup closes.
        challenges.SaveActivityPayoff(finger, m_ActivityType, true);
        const Value icon = Value::Of(StepPayoffPopup::IconData{"", m_ActivityType});
        FlowManager::Instance().TriggerAction(StepPayoffPopup::kOpenAction,
                                              {{StepPayoffPopup::kIconParameterName, icon}});
    }
    window->ChangeNailMode(m_ActivityType);
}

void NailView::EnterFreestyleFtuxStep(eFreestyleFtuxStepsType step) {
    // Steps that the sequence has passed leave the flag false, and PlayFreestyleFtuxIntro then
    // stays silent. The flag is set before the sequence moves on, because the comparison would
    // give another answer afterwards.
    m_IsInFtuxFreestyle = !IsClubDesign() && Ftux().CurrentFreestyleFtuxStep() <= step;
    if (m_IsInFtuxFreestyle)
        Ftux().MoveToNextFreestyleStep();
}

void NailView::PlayFreestyleFtuxIntro(std::string_view voName, float delaySeconds) {
    if (m_IsInFtuxFreestyle)
        DelayCall::BySeconds(delaySeconds,
                             {this, [voName = std::string(voName)] { VOController::Play(voName); }});
}

void NailView::PlayFreestyleInstruction() {
    if (!IsClubDesign() && VOController::PlayFreestyleInstruction(m_ActivityType, Hand().CurrentNailType()))
        ResetIdleVOTimer();
}

void NailView::InactivityBehaviour(InactivityTimerName timerName) {
    InactivityView::InactivityBehaviour(timerName);
    if (timerName == InactivityTimerName::NAIL_ACTIVITY)
        PlayIdleAction();
}

void NailView::BuildIdleActionList() {
    const auto stepIdle = [this] { PlayStepIdle(); };
    m_IdleActions = {stepIdle};
    if (IsClubDesign())
        return;
    // The step's own prompt goes in twice in free style. With a scrollable tray and a pulse hint
    // the list has four entries, so the first draw picks that prompt two times out of four.
    m_IdleActions.push_back(stepIdle);
    if (IsTrayScrollable())
        m_IdleActions.push_back([this] { PlayIdleLine(VoiceOverData::DesignFlow_TrayReminder); });
    if (m_NextButtonPulseHint)
        m_IdleActions.push_back([this] { PulseNextButton(true); });
    m_PlayedThisIdleStepVO = false;
}

void NailView::PlayIdleAction() {
    // Drawn without putting back, so each entry runs once before the list is built again. An
    // action must not change m_IdleActions itself, because the iterator is still needed for the
    // erase after the call.
    const auto picked = m_IdleActions.begin() + Random::Range(0, static_cast<int>(m_IdleActions.size()));
    (*picked)();
    m_IdleActions.erase(picked);
    if (m_IdleActions.empty())
        BuildIdleActionList();
}

void NailView::PlayStepIdle() {
    const auto& ownLine = IsClubDesign() ? m_MatchThisIdleVO : m_FreestyleIdleVO;
    // The step's own line comes first and the general one after that. In free style each new list
    // resets the flag, so the two entries of a round say one of each; a club design keeps it set
    // and says its own line once per visit.
    if (ownLine && !std::exchange(m_PlayedThisIdleStepVO, true))
        PlayIdleLine(ownLine->Name());
    else
        PlayIdleLine(IsClubDesign() ? VoiceOverData::Challenge_PreviewImage_Prompt
                                    : VoiceOverData::DesignFlow_Freestyle_Idle);
}

void NailView::PlayIdleLine(std::string_view voName) {
    // The timer starts again when the line has ended, so its length does not count as inactivity.
    VOController::Play(voName, nullptr, {this, &NailView::ResetIdleVOTimer});
}

void NailView::PulseNextButton(bool playVO) {
    if (m_NextButtonPulseHint)
        m_NextButtonPulseHint->StartPulse();
    // The spoken hint comes at most once per view, while the pulse can repeat. A call without
    // voice does not use it up, as the flag is just touched when playVO is true.
    if (playVO && !std::exchange(m_HasNextButtonVOPlayed, true) && !IsClubDesign())
        VOController::Play(VoiceOverData::DesignFlow_NextButton);
}

} // namespace plumette
