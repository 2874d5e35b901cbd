/*
 * Packs the options of a gate request into a table of flow parameters and fires the flow action
 * with it. Two callbacks in the table bring the opening and the outcome back to the builder's
 * events. A caller can also take the table from CreateFlowParameters, alter it and pass it to
 * ShowAgeGate.
 */
#include "parents/gate/AgeGateBuilder.h"

#include "framework/extensions/Lookups.h"
#include "ui/dialogs/DialogBuilder.h"

namespace plumette {

void AgeGateBuilder::ShowAgeGate(ValueTable parameters) const {
    DialogBuilder::TriggerFlowAction(FlowAction, std::move(parameters));
}

ValueTable AgeGateBuilder::CreateFlowParameters() const {
    using Keys = AgeGateParameterKeys;
    const Callback<> onOpened = [shared = m_Shared] { shared->opened(); };
    const Callback<AgeGate::eResult> onClosed = [shared = m_Shared,
                                                 closed = Closed](AgeGate::eResult result) {
        switch (result) {
        case AgeGate::eResult::SUCCESS: shared->succeeded(); break;
        case AgeGate::eResult::FAILED: shared->failed(); break;
        case AgeGate::eResult::CANCELLED: shared->cancelled(); break;
        }
        closed(result);
    };

    // The challenge parameters go in as a pointer to the table inside m_Shared that also keeps
    // m_Shared alive, so no copy is made.
    ValueTable parameters{
        {Keys::STYLE, Style ? Value::Of(Style) : Value()},
        {Keys::OPENED_ACTION, Value::Of(onOpened)},
        {Keys::CLOSED_ACTION, Value::Of(onClosed)},
        {Keys::MAX_ATTEMPTS, MaxAttempts},
        {Keys::SAVE_BIRTHYEAR, SaveBirthYear},
        {Keys::SHOW_CHALLENGE_MESSAGE, ShowChallengeMessage},
        {Keys::SHOW_TITLE, ShowTitle},
        {Keys::SHOW_CLOSE_MESSAGE, ShowCloseButton},
        {Keys::SHOW_RESULT_MESSAGE, ShowResultMessage},
        {Keys::SHOW_NOTE_MESSAGE, ShowLeavingAgeGate},
        {Keys::FULL_SCREEN_CLOSE_BUTTON, FullScreenCloseButtonEnabled},
        {Keys::CHALLENGE_PARAMETERS, Value::Of(std::shared_ptr<ValueTable>(m_Shared, &ChallengeParameters))},
        {Keys::NOTE_MESSAGE, NoteMessage},
    };
    if (ChallengeType != AgeGate::eChallengeType::DEFAULT)
        parameters[Keys::CHALLENGE_TYPE] = Value::Of(ChallengeType);
    // Comes last, with true for overwriting: a MAX_ATTEMPTS of 5 here replaces the builder's 2.
    AddRange(parameters, FlowParameters, true);
    return parameters;
}

} // namespace plumette
