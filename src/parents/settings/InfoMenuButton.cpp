/*
 * Handles a press on a settings button by firing its flow action, either directly or once the
 * parental gate has been passed, as the settings' configuration says.
 */
#include "parents/settings/InfoMenuButton.h"

#include "ads/core/AdvertisementHelper.h"
#include "parents/gate/AgeGateBuilder.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "parents/settings/SettingsConfiguration.h"
#include "ui/dialogs/DialogBuilder.h"

namespace plumette {

void InfoMenuButton::Describe(Fields<InfoMenuButton>& fields) {
    fields.Inherit<UIButton>();
    fields.Add("m_AgeGateChallengeType", &InfoMenuButton::m_AgeGateChallengeType);
    fields.Add("m_ShowLeavingAgeGate", &InfoMenuButton::m_ShowLeavingAgeGate);
}

void InfoMenuButton::OnButtonFire() {
    UIButton::OnButtonFire();
    // The base class has already handled the press by now; an ad on its way or an open app list
    // holds back only the action.
    if (AdvertisementHelper::IsAttemptingToShowAd() || !m_IsMoreAppsNotOpened)
        return;
    if (!SettingsInitializer::Configuration().ShouldUseAgeGate())
        return TriggerFlowAction();

    AgeGateBuilder gate;
    gate.ChallengeType = m_AgeGateChallengeType;
    gate.ShowLeavingAgeGate = m_ShowLeavingAgeGate;
    // Only success is listened to, so a cancelled or failed gate leaves the action unfired.
    gate.Succeeded.Add(this, &InfoMenuButton::TriggerFlowAction);
    AgeGateTelemetry::AddProperty("entry_point", GATE_TYPE_NAME);
    AgeGateTelemetry::AddProperty("app_name", GATE_TYPE_NAME);
    gate.ShowAgeGate();
}

void InfoMenuButton::TriggerFlowAction() const {
    DialogBuilder::TriggerFlowAction(m_ActionKey);
}

} // namespace plumette
