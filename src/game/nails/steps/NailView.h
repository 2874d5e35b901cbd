#pragma once

#include "game/GameEnums.h"
#include "game/hands/views/InactivityView.h"

namespace plumette {

class DraggableScrollItemController;
class NailStepTelemetryEvent;
class NextModeButton;
class PulseObject;
class ScrollItemController;
class SubjectItemManager;
class UIButton;
class VazaZevodScrollData;
class VoiceoverResource;
class ZQVHint;
enum class eFreestyleFtuxStepsType;

/// What the five design steps of a nail share: the zoom onto the finger, the tray, the buttons that lead on
/// and back, the idle prompts and the rules of a club design. Their scenes start from the template
/// Steps/Step.
class NailView : public InactivityView {
public:
    /// How the tray reaches its first entry when the step opens.
    enum class eScrollState { NONE, SNAP, SCROLL };

    /// A tray that scrolls in starts this many entries away.
    static constexpr int INITIAL_SCROLL_OFFSET = -6;
    static constexpr float SCROLL_TO_SPEED = 1000;
    /// The parameter of the step's node in the flow graph.
    static constexpr std::string_view ACTIVITY_KEY = "VIEW_ACTIVITY";
    /// Where its interstitial is shown.
    static constexpr std::string_view NAIL_STEP = "NailStep";

    static void Describe(Fields<NailView>& fields);

    NailView();
    ~NailView() override;

    eNailViewActivity ActivityType() const { return m_ActivityType; }
    /// Whether this is the first time that the first club design shows this step.
    bool IsInFTUX() const;
    /// What the club design asks for in this step of this finger. Empty in free style.
    const std::vector<std::string>& ChallengeItemIDs() const { return m_ChallengeItemIDs; }
    /// The first of them, or the empty string.
    std::string DefaultChallengeItemID() const;
    bool IsChallengeItem(std::string_view itemID) const;

    void PulseNextButton(bool playVO);
    void PreviousStep();
    /// Builds the trays' lists again.
    virtual void ResetScrollers();

    void OnViewLoaded(const ValueTable& parameters) override;
    void GainFocus(const ValueTable& parameters) override;
    void LoseFocus(const ValueTable& parameters) override;
    void CloseView(const ValueTable& parameters) override;
    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void InactivityBehaviour(InactivityTimerName timerName) override;

    virtual bool FTUXRequirementMet() const { return true; }
    virtual void ParseActivityType();
    virtual void InitializeScrollers();
    virtual void OnNotifyInactivityBehaviour(ISubject& subject, const Value& args);
    virtual void BuildIdleActionList();
    virtual void PlayStepIdle();

    // Without a controller these move the step's own tray. An id that it lacks stands for its first entry.
    void SnapToItem(std::string_view itemID, int offset, ScrollItemController* controller = nullptr);
    void SnapToItem(int index, int offset, ScrollItemController* controller = nullptr);
    void ScrollTo(std::string_view itemID, ScrollItemController* controller = nullptr);
    void ScrollTo(int index, ScrollItemController* controller = nullptr);
    /// The offset to snap with, so that the tray can scroll in if m_InitialScroll says so.
    int InitialScrollOffset() const {
        return m_InitialScroll == eScrollState::SCROLL ? INITIAL_SCROLL_OFFSET : 0;
    }

    /// In free style: moves the first-time sequence on, unless it is past `step` already.
    void EnterFreestyleFtuxStep(eFreestyleFtuxStepsType step);
    /// Says the line, a little later, if that sequence has just come to this step.
    void PlayFreestyleFtuxIntro(std::string_view voName, float delaySeconds);
    /// Says this step's instruction, if the current finger was dealt it.
    void PlayFreestyleInstruction();
    void PlayIdleLine(std::string_view voName);
    void ResetIdleVOTimer() { ResetInactivityTimer(InactivityTimerName::NAIL_ACTIVITY); }

    /// Whether there is a club design, and the current finger meets this step of it.
    bool IsStepTargetMet() const;
    /// Turns the preview window to this step, and praises a step that was met before it opened.
    void CheckStepPayoff();

    Ref<VazaZevodScrollData> m_ScrollData;
    Ref<DraggableScrollItemController> m_DraggableScrollController;
    Ref<SubjectItemManager> m_ItemManager;
    Ref<ZQVHint> m_TrayDragHint;
    std::shared_ptr<VoiceoverResource> m_FreestyleIdleVO;
    std::shared_ptr<VoiceoverResource> m_MatchThisIdleVO;

    eScrollState m_InitialScroll = eScrollState::SCROLL;
    /// The ids that the child has applied during this visit.
    std::vector<std::string> m_AddedItems;
    bool m_IsInFtuxFreestyle = false;
    bool m_PlayedThisIdleStepVO = false;

private:
    ScrollItemController& TrayOr(ScrollItemController* controller) const;
    bool IsTrayScrollable() const;
    void MarkChallengeItems();

    Routine ZoomOnFinger();
    void OnZoomComplete();
    void OnHomeButtonFired();
    void AdvanceAfterPayoff();
    void LogStepEvent();
    void PlayIdleAction();

    Ref<PulseObject> m_NextButtonPulseHint;
    Ref<NextModeButton> m_NextButton;
    Ref<NextModeButton> m_BackButton;
    Ref<UIButton> m_HomeButton;
    Ref<UIPanel> m_BackgroundPanel;

    eNailViewActivity m_ActivityType = eNailViewActivity::SHAPES;
    std::vector<std::string> m_ChallengeItemIDs;
    std::vector<std::function<void()>> m_IdleActions;
    /// None when the step closes by another way than its buttons.
    std::optional<std::string> m_ExitReason;
    bool m_HasNextButtonVOPlayed = false;
    bool m_IsDoingInitialScroll = false;
    std::unique_ptr<NailStepTelemetryEvent> m_NailStepEvent;
};

} // namespace plumette
