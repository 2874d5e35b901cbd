/*
 * Builds the older gate screens out of components at creation. A number screen first adds its
 * keypad and labels, then the shared step adds the controller, chooses the challenge, adds the
 * view UI and lets the subclass adjust the challenge before the base view is created. Results come
 * back through an event and are handed to the hook for success, failure or cancelling.
 */
#include "parents/gate/legacy/LegacyAgeGateViews.h"

#include "engine/text/TextMesh.h"
#include "parents/gate/challenges/TypedChallenges.h"
#include "parents/gate/legacy/LegacyAgeGateUI.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

void LegacyAgeGateView::Describe(Fields<LegacyAgeGateView>& fields) {
    using Self = LegacyAgeGateView;
    fields.Inherit<AgeGateView>();
    fields.Add("m_CloseButton", &Self::m_CloseButton)
        .Add("m_FullScreenCloseButton", &Self::m_FullScreenCloseButton);
    fields.Add("m_LeavingNote", &Self::m_LeavingNote).Add("m_NbFailsAllowed", &Self::m_NbFailsAllowed);
}

void LegacyAgeGateView::OnCreate() {
    m_AgeGate = Object().AddComponent<AgeGate>();
    m_AgeGate->SetChallengeType(GetChallengeType());
    m_AgeGate->SetMaxRetryCount(m_NbFailsAllowed);
    m_AgeGate->ResultReceived.Add(this, &LegacyAgeGateView::OnResultReceived);

    const auto ui = Object().AddComponent<LegacyAgeGateViewUI>();
    ui->SetCloseButtons(m_CloseButton, m_FullScreenCloseButton);
    ui->LeavingAppDisclaimerText = m_LeavingNote;
    // Has to follow SetChallengeType, since the overrides adjust the challenge that the controller
    // holds by then.
    ConfigureChallenge();
    AgeGateView::OnCreate();
}

void LegacyAgeGateView::OnResultReceived(AgeGate::eResult result) {
    if (!IsActiveAndEnabled())
        return;
    switch (result) {
    case AgeGate::eResult::SUCCESS: OnSuccess(); break;
    case AgeGate::eResult::FAILED: OnFailed(); break;
    case AgeGate::eResult::CANCELLED: OnCancelled(); break;
    }
}

void NumberAgeGateView::Describe(Fields<NumberAgeGateView>& fields) {
    using Self = NumberAgeGateView;
    fields.Inherit<LegacyAgeGateView>();
    fields.Add("m_CodeText", &Self::m_CodeText);
    fields.Add("m_InputText", &Self::m_InputText).Add("m_NumberPadButtons", &Self::m_NumberPadButtons);
}

void NumberAgeGateView::OnCreate() {
    // Before the controller, which looks for them.
    Object().AddComponent<LegacyAgeGateKeypad>()->SetButtons(m_NumberPadButtons);
    // TitleText is not set, so a title written to these labels is dropped.
    const auto labels = Object().AddComponent<LegacyAgeGateLabels>();
    labels->ChallengePromptText = m_CodeText;
    labels->UserInputText = m_InputText;
    LegacyAgeGateView::OnCreate();
}

void SequenceAgeGateView::Describe(Fields<SequenceAgeGateView>& fields) {
    fields.Inherit<NumberAgeGateView>().Add("m_InputLength", &SequenceAgeGateView::m_InputLength);
}

// Another kind of challenge, or none, makes the cast null and is left alone. The length is used by
// Reset, so a question already drawn keeps its old one.
void SequenceAgeGateView::ConfigureChallenge() {
    if (auto* sequence = dynamic_cast<SequenceChallenge*>(m_AgeGate->Challenge()))
        sequence->Length = m_InputLength;
}

void YearsAgeOldGateView::Describe(Fields<YearsAgeOldGateView>& fields) {
    fields.Inherit<NumberAgeGateView>().Add("m_MinimumAge", &YearsAgeOldGateView::m_MinimumAge);
}

// MinAge counts only while IsMixedAudience is set; otherwise the challenge compares with AdultAge.
// With 13 and a clock at 2030, a mixed audience passes 2017 and not 2018.
void YearsAgeOldGateView::ConfigureChallenge() {
    if (auto* birthYear = dynamic_cast<BirthYearChallenge*>(m_AgeGate->Challenge()))
        birthYear->MinAge = m_MinimumAge;
}

} // namespace plumette
