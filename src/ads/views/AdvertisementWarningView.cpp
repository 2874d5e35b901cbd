/*
 * Decides on opening whether the player sees an age gate, a message box, both in turn, or neither.
 * The action chosen in the settings gives the order, and a stored birth year lets the gate be
 * skipped. The handlers of the box and the gate pick the next step, and the paths end in
 * TriggerNextSceneFlowAction, except where a gate closed without success quits the application.
 */
#include "ads/views/AdvertisementWarningView.h"

#include "ads/config/AdvertisementHelperConfiguration.h"
#include "ads/core/AdvertisementHelper.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "engine/Application.h"
#include "framework/flow/FlowManager.h"
#include "parents/gate/AgeGateBuilder.h"
#include "ui/dialogs/DialogBuilder.h"

namespace plumette {
namespace {

// Asks only whether a year is stored, not whether it is old enough.
bool HasBirthYear() {
    return SaveManager::Instance().ContainsKey(AdvertisementWarningView::BIRTH_YEAR_KEY);
}

} // namespace

void AdvertisementWarningView::Describe(Fields<AdvertisementWarningView>& fields) {
    using Self = AdvertisementWarningView;
    fields.Add("m_NextSceneActionKey", &Self::m_NextSceneActionKey)
        .Add("m_SceneLoadingMode", &Self::m_SceneLoadingMode)
        .Add("m_DialogMessageKey", &Self::m_DialogMessageKey);
}

void AdvertisementWarningView::OnViewOpened() {
    View::OnViewOpened();
    if (!AdvertisementHelper::ShouldShowAdvertisementWarning()) {
        TriggerNextSceneFlowAction();
        return;
    }
    using enum eWarningViewAction;
    switch (const eWarningViewAction action = AdvertisementHelper::GetWarningViewAction()) {
    case AGE_GATE:
    case AGE_GATE_MESSAGE_BOX:
        // The gate needs both a country that calls for it and no stored year. Otherwise an
        // underage player gets the box and anyone else goes straight on. Passing MESSAGE_BOX
        // instead of the action keeps the box from being followed by a gate.
        if (AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry() && !HasBirthYear())
            ShowAdvertisementAgeGate();
        else if (AdvertisementHelper::IsUnderage())
            ShowAdvertisementMessageBox(MESSAGE_BOX);
        else
            TriggerNextSceneFlowAction();
        break;
    case MESSAGE_BOX:
    case MESSAGE_BOX_AGE_GATE: ShowAdvertisementMessageBox(action); break;
    case NONE: TriggerNextSceneFlowAction(); break;
    }
}

void AdvertisementWarningView::ShowAdvertisementMessageBox(eWarningViewAction action) {
    DialogBuilder dialog;
    dialog.IsLocalized = true;
    dialog.ConfirmButtonText = "CONFIRM_BUTTON_MSG";
    dialog.MessageText = m_DialogMessageKey;
    dialog.TextSizeOverride = 32;
    // The action is captured by value, since the box can close after this function has returned.
    dialog.Closed.Add(this, [this, action] { OnMessageBoxClosed(action); });
    // Confirming merely closes the box, so the way on is decided in one place, the Closed handler.
    dialog.Confirmed.Add(&DialogBuilder::CloseDialog);
    dialog.ShowDialog();
}

void AdvertisementWarningView::OnMessageBoxClosed(eWarningViewAction action) {
    // Only this action puts a gate after the box, and a stored year makes it needless.
    if (action == eWarningViewAction::MESSAGE_BOX_AGE_GATE && !HasBirthYear())
        ShowAdvertisementAgeGate();
    else
        TriggerNextSceneFlowAction();
}

void AdvertisementWarningView::ShowAdvertisementAgeGate() {
    AgeGateBuilder gate;
    gate.ChallengeType = AdvertisementHelper::GetChallengeType();
    gate.FlowAction = AdvertisementHelper::GetFlowAction();
    gate.FullScreenCloseButtonEnabled = AdvertisementHelper::FullScreenCloseButtonEnabled();
    gate.MaxAttempts = 1;
    gate.SaveBirthYear = true;
    gate.ShowResultMessage = false;
    gate.ShowLeavingAgeGate = false;
    // Looks at the configured action, by name: "MESSAGE_BOX", "AGE_GATE_MESSAGE_BOX" and
    // "MESSAGE_BOX_AGE_GATE" all match and drop the title, while "AGE_GATE" keeps it.
    if (gate.ChallengeType == AgeGate::eChallengeType::AGE &&
        Contains(EnumName(AdvertisementHelper::Configuration().WarningViewAction()), "MESSAGE_BOX"))
        gate.ShowTitle = false;
    gate.Succeeded.Add(this, &AdvertisementWarningView::OnAgeGateSucceeded);
    gate.Closed.Add(this, &AdvertisementWarningView::OnAgeGateClosed);
    gate.ShowAgeGate();
}

void AdvertisementWarningView::OnAgeGateSucceeded() {
    // Under AGE_GATE_MESSAGE_BOX the box is skipped only for a player with a stored year who is
    // not underage; without a stored year the box still comes.
    if (AdvertisementHelper::GetWarningViewAction() != eWarningViewAction::AGE_GATE_MESSAGE_BOX ||
        (HasBirthYear() && !AdvertisementHelper::IsUnderage()))
        TriggerNextSceneFlowAction();
    else
        ShowAdvertisementMessageBox(eWarningViewAction::MESSAGE_BOX);
}

// After a success the success step has already decided how to go on: the close only records the pass.
void AdvertisementWarningView::OnAgeGateClosed(AgeGate::eResult result) {
    // A cancelled gate leaves the saved value as it was; any other result but success saves false.
    if (result != AgeGate::eResult::CANCELLED)
        SaveManager::Instance().Save(PASSED_AGE_GATE_KEY, result == AgeGate::eResult::SUCCESS);
    if (result == AgeGate::eResult::SUCCESS)
        return;
    // Reached after a cancel as well as after a failure, so either can quit the application.
    if (AdvertisementHelper::ShouldExitOnAgeGateFailure())
        Application::Quit();
    else
        TriggerNextSceneFlowAction();
}

void AdvertisementWarningView::TriggerNextSceneFlowAction() {
    // Several handlers can lead here for one view; the flag lets the event and the flow action
    // happen once.
    if (std::exchange(m_HasLeft, true))
        return;
    OnDidPassAdWarningView.Raise();
    FlowManager::Instance().TriggerAction(m_NextSceneActionKey, {}, {}, m_SceneLoadingMode);
}

} // namespace plumette
