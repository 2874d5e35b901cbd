/*
 * Applies a pattern, its colour and its size to the pattern layer of the current nail. OpenView
 * restores what the layer holds, and OnViewOpened then starts any scrolling. After that, OnNotify
 * sorts messages by sender and hands them to the slider, wheel or pattern handler.
 * m_CanNotifyPreviewWindow is shared by these paths: it tells the child's turns of the wheel from
 * automatic ones, and decides whether a colour is announced and whether the wheel may lock.
 */
#include "game/nails/steps/NailPatternView.h"

#include "game/nails/Nail.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/steps/StepContext.h"
#include "game/nails/steps/trays/StepLists.h"
#include "game/nails/steps/trays/StepTray.h"
#include "game/scene/buttons/CustomUISlider.h"
#include "game/scene/effects/Pulses.h"
#include "game/scene/hints/ZQVHint.h"
#include "game/trays/CircularScrollItemController.h"
#include "game/trays/ScrollTouchController.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {

using namespace StepContext;
using enum InactivityTimerName;

void NailPatternView::Describe(Fields<NailPatternView>& fields) {
    using Self = NailPatternView;
    fields.Inherit<NailView>();
    fields.Add("m_Slider", &Self::m_Slider).Add("m_WheelPanel", &Self::m_WheelPanel);
    fields.Add("m_PaletteScrollData", &Self::m_PaletteScrollData);
    fields.Add("m_PaletteScrollController", &Self::m_PaletteScrollController);
    fields.Add("m_PaletteScrollTouchController", &Self::m_PaletteScrollTouchController);
    fields.Add("m_ColorWheelPulse", &Self::m_ColorWheelPulse);
    fields.Add("m_ColorWheelHeartPulse", &Self::m_ColorWheelHeartPulse);
    fields.Add("m_RotatingScrollerClip", &Self::m_RotatingScrollerClip);
}

void NailPatternView::OnViewLoaded(const ValueTable& parameters) {
    NailView::OnViewLoaded(parameters);
    EnterFreestyleFtuxStep(eFreestyleFtuxStepsType::PATTERNS_HIGHLIGHTED);
    // Hidden until OnViewOpened or a picked pattern shows that there is something to size.
    m_Slider->SetActive(false);
    // Both start false only in the first-time step. RevealWheel later sets the first, and a touch
    // or a settled wheel the second.
    m_WheelShown = m_CanNotifyPreviewWindow = !IsInFTUX();
    if (m_WheelShown) {
        m_UIPanels.push_back(m_WheelPanel);
        return;
    }
    // The wheel waits for the first pattern; everything else is there at once.
    m_ShowPanels = false;
    for (const auto& panel : m_UIPanels)
        panel->Show();
}

// The base has to parse first, since the palette is filled according to the activity type it
// finds.
void NailPatternView::ParseActivityType() {
    NailView::ParseActivityType();
    m_PaletteScrollData->Initialize(ActivityType());
}

void NailPatternView::InitializeScrollers() {
    NailView::InitializeScrollers();
    m_PaletteScrollController->SetScrollData(m_PaletteScrollData);
    m_PaletteScrollController->RegisterObserver(this);
}

// Hands over the data again without registering, as InitializeScrollers has already made this view
// an observer.
void NailPatternView::ResetScrollers() {
    NailView::ResetScrollers();
    m_PaletteScrollController->SetScrollData(m_PaletteScrollData);
}

void NailPatternView::OpenView(const ValueTable& parameters) {
    NailView::OpenView(parameters);
    m_NailLayer = Hand().CurrentNailInstance()->NailPatternLayer();
    m_CurrentPatternType = m_NailLayer->PatternType();
    // Has to be read before the end of this method, where the layer is marked as modified.
    m_InitialScroll = m_NailLayer->IsModified ? eScrollState::SNAP : eScrollState::SCROLL;
    // The saved ratio goes in before the view registers, so restoring it is not handled as a
    // slider event.
    m_Slider->SetRatio(m_NailLayer->SliderRatio());
    m_Slider->RegisterObserver(this);

    const std::string color = m_NailLayer->ColorId().empty() ? GetDefaultColorID() : m_NailLayer->ColorId();
    // The colour must be on the wheel, because the index found here is used directly to fetch the
    // entry below.
    m_DefaultColorIndex = m_PaletteScrollController->GetItemIndexByItemId(color);
    SnapToItem(m_DefaultColorIndex, InitialScrollOffset(), m_PaletteScrollController);
    // Called by hand so that the layer and the tray's patterns have the colour from the start.
    // Passing false keeps it from being announced or locking the wheel.
    OnColorSelected(*m_PaletteScrollData->ComponentList()[m_DefaultColorIndex], false);

    m_ScrollData->HighlightItem(CurrentPatternID());
    if (IsInFTUX())
        SnapToItem(DefaultChallengeItemID(), 0);
    else
        SnapToItem(CurrentPatternID(), InitialScrollOffset());

    PlayPatternIntroVO();
    // From now on the nail counts as visited, and its next opening snaps instead of scrolling.
    m_NailLayer->IsModified = true;
}

void NailPatternView::OnViewOpened() {
    NailView::OnViewOpened();
    CheckStepPayoff();
    // The first-time step goes no further, which leaves its slider hidden.
    if (IsInFTUX())
        return ScrollTo(DefaultChallengeItemID());
    if (m_InitialScroll == eScrollState::SCROLL) {
        // Cleared before the wheel starts to turn, so that colours passing by are not announced as
        // choices.
        m_CanNotifyPreviewWindow = false;
        ScrollTo(m_DefaultColorIndex, m_PaletteScrollController);
        ScrollTo(NailActivityUtilities::DefaultPattern());
    }
    // In freestyle the slider shows only for a pattern other than the default one. A club design
    // keeps it hidden, since the size comes from its target.
    if (!IsClubDesign())
        m_Slider->SetActive(CurrentPatternID() != NailActivityUtilities::DefaultPattern());
}

std::string NailPatternView::CurrentPatternID() const {
    return m_NailLayer->PatternId().empty() ? NailActivityUtilities::DefaultPattern()
                                            : m_NailLayer->PatternId();
}

// Walks along the wheel until the candidate no longer meets the requirement. If the default A is
// the answer and the wheel holds A, B, C, the first pass keeps A, the second moves to B, and the
// third finds that B fails and stops, giving B. A default that is not the answer is returned
// unchanged.
std::string NailPatternView::GetDefaultColorID() const {
    std::string candidate = NailActivityUtilities::DefaultPatternColor();
    if (!IsClubDesign())
        return candidate;
    for (const auto& entry : m_PaletteScrollData->ComponentList()) {
        if (!ChallengeManager::Instance().CheckPatternRequirement(candidate, Hand().CurrentNailType()))
            break;
        candidate = entry->ItemId();
    }
    return candidate;
}

bool NailPatternView::FTUXRequirementMet() const {
    return ChallengeManager::Instance().CheckPatternRequirement(m_NailLayer->ColorId(),
                                                                Hand().CurrentNailType());
}

void NailPatternView::PlayPatternIntroVO() {
    if (IsInFTUX())
        VOController::Play(VoiceOverData::FTUX_MATCHTHIS_PATTERNSELECT);
    else if (IsClubDesign())
        VOController::PlaySingleLoopVO(VoiceOverData::MatchThis_NailView_PatternPhase);
    else
        PlayFreestyleFtuxIntro(VoiceOverData::FTUX_FIRSTFREESTYLE_NewPatterns, 0.5f);
}

// The sender is checked before the content, so a slot counts as a picked pattern only when it
// comes from the tray's own item manager.
void NailPatternView::OnNotify(ISubject& subject, const Value& args) {
    NailView::OnNotify(subject, args);
    if (&subject == m_Slider) {
        OnSliderEvent(args);
    } else if (&subject == m_PaletteScrollController) {
        OnWheelEvent(args);
    } else if (const auto* slot = args.TryGet<Ref<ItemContainer>>(); slot && &subject == m_ItemManager) {
        // Patterns that have not been earned yet are ignored.
        if (const auto entry = (*slot)->GetScrollDataItem().As<PatternScrollDataItem>();
            entry && entry->IsEarned())
            OnPatternPicked(*entry);
    }
}

void NailPatternView::OnSliderEvent(const Value& args) {
    using State = TouchableComponent::TouchableComponentState;
    m_NailLayer->SetSliderRatio(m_Slider->Ratio());
    // Progress is checked when the finger lifts, not at every step of the drag. Arguments of
    // another type count as a move.
    if (args.GetOr(State::TouchMoved) == State::TouchEnded)
        m_NailLayer->CheckProgress();
    ApplySliderRatio();
    ResetIdleVOTimer();
}

// One ratio serves two purposes: it shifts a tip along the nail and scales any other pattern.
// m_CurrentPatternType must therefore be up to date before this is called.
void NailPatternView::ApplySliderRatio() {
    if (m_CurrentPatternType == ePatternType::TIP)
        m_NailLayer->UpdateYOffset();
    else
        m_NailLayer->UpdateScale();
}

void NailPatternView::OnWheelEvent(const Value& args) {
    using enum BaseItemController::eNotifyState;
    const auto* surface = args.TryGet<Ref<ScrollTouchController>>();
    // A finger on the wheel means that the child is turning it, so colours may be announced from
    // here on.
    if (surface && (*surface)->TouchState() == ScrollTouchController::TouchStates::TouchStart)
        m_CanNotifyPreviewWindow = true;
    // Arguments without a state fall back to SCROLL_FINISHED, which changes no colour.
    if (const auto state = args.GetOr(SCROLL_FINISHED); state == ITEM_SELECTED || state == ITEM_SNAPPED) {
        // A colour that is merely passed is applied quietly. Only one on which the wheel has
        // settled asks to be announced.
        OnColorSelected(*m_PaletteScrollController->GetSelectedComponent(), state == ITEM_SNAPPED);
        // Set after the call above, so the settling that ends an automatic scroll stays silent.
        // The flag is false during that call and true for whatever follows.
        m_CanNotifyPreviewWindow |= state == ITEM_SNAPPED;
    }
    ResetIdleVOTimer();
}

void NailPatternView::OnPatternPicked(const PatternScrollDataItem& entry) {
    const bool isEmpty = NailActivityUtilities::IsEmptyPattern(entry.ItemId());
    // Stored before the size is applied, since ApplySliderRatio chooses between shift and scale by
    // it.
    m_CurrentPatternType = entry.PatternType();
    // In the first-time step the right pattern brings in the wheel. The flag lets that happen
    // once, even if the pattern is picked again.
    if (!m_WheelShown && IsChallengeItem(entry.ItemId()))
        RevealWheel();

    if (!IsClubDesign()) {
        m_Slider->SetActive(!isEmpty);
        if (!isEmpty)
            PlayFreestyleInstruction();
    } else if (const auto targets = Targets(ActivityType()); !targets.empty()) {
        // The design's first target dictates the size. Without targets the ratio stays as it was.
        m_NailLayer->SetSliderRatio(targets.front().ScaleGoal);
        ApplySliderRatio();
    }
    m_TrayDragHint->EndHint();
    // Each pick starts the wait for the wheel's hint from the beginning, and turns it on again if
    // it had been switched off.
    ResetInactivityTimer(PATTERN_COLOR_WHEEL_TICKER);
    EnableInactivityTimer(PATTERN_COLOR_WHEEL_TICKER, true);

    // Replaces the list rather than adding to it, because a nail wears one pattern at a time.
    m_AddedItems = {isEmpty ? "EMPTY_PATTERN" : entry.ItemId()};
    m_NailLayer->UpdatePatternTexture(entry.ItemId(), m_CurrentPatternType,
                                      !m_PaletteScrollController->IsScrolling(), false);
    // The colour may have been right before the pattern was, so the lock is checked here as well
    // as when the wheel settles.
    if (IsStepTargetMet())
        DisableColorWheel();
}

void NailPatternView::OnColorSelected(const ScrollDataItem& colorScrollDataItem, bool notify) {
    const std::string color = colorScrollDataItem.ItemId();
    // The wheel may report a colour before OpenView has fetched the layer. The tray is still
    // coloured then.
    if (m_NailLayer) {
        if (notify && IsStepTargetMet())
            DisableColorWheel();
        m_NailLayer->UpdateColor(color, notify && m_CanNotifyPreviewWindow);
    }
    AudioManager::Instance().PlaySFX(m_RotatingScrollerClip);
    // Inactive entries are included, so a pattern that is hidden now has the right colour when it
    // appears.
    for (const auto& entry :
         m_ScrollData->GetComponentsInChildren<PatternScrollDataItem>(Search::IncludeInactive)) {
        if (!NailActivityUtilities::IsEmptyPattern(entry->ItemId()))
            entry->SetColorPattern(color);
    }
}

void NailPatternView::RevealWheel() {
    // Set before anything else, so that a further pick cannot add the panel a second time.
    m_WheelShown = true;
    VOController::Play(VoiceOverData::FTUX_MATCHTHIS_PATTERNSELECT_COLOUR);
    // Brings the wheel to its starting colour before the panel comes into view.
    ScrollTo(m_DefaultColorIndex, m_PaletteScrollController);
    m_UIPanels.push_back(m_WheelPanel);
    m_WheelPanel->Show();
    m_WheelPanel->PanelAnimationComplete.Add(this, &NailPatternView::WheelShown);
}

// The end of a hiding animation is passed over and the handler stays. After the first showing it
// removes itself, so the pulse marks the wheel's arrival only once.
void NailPatternView::WheelShown(bool isHidden) {
    if (isHidden)
        return;
    m_ColorWheelPulse->StartPulse();
    m_WheelPanel->PanelAnimationComplete.Remove(this, &NailPatternView::WheelShown);
}

void NailPatternView::DisableColorWheel() {
    // Does nothing while the wheel turns by itself, or once it has been locked. Callers may
    // therefore repeat the call freely.
    if (!m_CanNotifyPreviewWindow || !m_PaletteScrollTouchController->Object().IsActive())
        return;
    m_PaletteScrollTouchController->Object().SetActive(false);
    // Ends a drag that is still under way, which would otherwise be left without its release.
    m_PaletteScrollTouchController->CancelTouches();
    // A tap on a swatch would turn it too.
    for (const auto& slot : m_PaletteScrollController->ItemContainers())
        slot->Box().SetEnabled(false);
}

void NailPatternView::InactivityBehaviour(InactivityTimerName timerName) {
    NailView::InactivityBehaviour(timerName);
    if (timerName == PATTERN_COLOR_WHEEL_TICKER) {
        // Remembered so that the next activity can switch the timer off.
        m_WheelTickerHintPlayed = true;
        m_ColorWheelHeartPulse->StartPulse();
    }
}

// The wheel and the slider each restart their own pulse timer. The tray has none here but still
// counts as activity, while other senders leave early.
void NailPatternView::OnNotifyInactivityBehaviour(ISubject& subject, const Value& args) {
    NailView::OnNotifyInactivityBehaviour(subject, args);
    if (&subject == m_PaletteScrollController)
        ResetInactivityTimer(COLOR_WHEEL_PULSE);
    else if (&subject == m_Slider)
        ResetInactivityTimer(SCALE_SLIDER_PULSE);
    else if (&subject != m_DraggableScrollController && &subject != m_ItemManager)
        return;
    // Until the hint has played, activity leaves its timer running. Afterwards the timer stays off
    // until another pattern is picked.
    if (m_WheelTickerHintPlayed)
        EnableInactivityTimer(PATTERN_COLOR_WHEEL_TICKER, false);
}

} // namespace plumette
