#pragma once

#include "parents/gate/AgeGate.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

/// A button that fires its m_ActionKey, behind the parental gate unless the settings' document waives that.
class InfoMenuButton : public UIButton {
public:
    static constexpr const char* GATE_TYPE_NAME = "Settings";

    static void Describe(Fields<InfoMenuButton>& fields);

    void OnButtonFire() override;
    // It does nothing between these two.
    void OnMoreAppsTapped() { m_IsMoreAppsNotOpened = false; }
    void OnMoreAppsClosed() { m_IsMoreAppsNotOpened = true; }

private:
    void TriggerFlowAction() const;

    AgeGate::eChallengeType m_AgeGateChallengeType = AgeGate::eChallengeType::DEFAULT;
    bool m_ShowLeavingAgeGate = true;
    bool m_IsMoreAppsNotOpened = true;
};

} // namespace plumette
