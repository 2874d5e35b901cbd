#pragma once

#include "parents/gate/AgeGate.h"
#include "parents/gate/AgeGateParameterKeys.h"

namespace plumette {

class VUIStyleResource;

/// Asks for the parental gate. The builder may be dropped once the gate has been requested.
///
///     AgeGateBuilder gate;
///     gate.Succeeded.Add(this, &Menu::OpenSettings);
///     gate.ShowAgeGate();
///
/// It raises Opened, then one of Succeeded, Failed and Cancelled, then Closed. Those come while the gate
/// is closing and the flow is busy, so an action fired from them needs `queue` in the flow graph.
class AgeGateBuilder {
    struct Shared {
        Event<> opened, cancelled, succeeded, failed;
        ValueTable challengeParameters;
    };
    // The open gate holds a share, and so sees what is added after ShowAgeGate.
    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();

public:
    static constexpr const char* kDefaultAction = "GO_TO_AGE_GATE";
    static constexpr const char* kMixedAudienceAction = "GO_TO_MIXED_AUDIENCE_AGE_GATE";
    static constexpr const char* kDefaultNote = "AGEGATE_LEAVING_APP";

    void ShowAgeGate() const { ShowAgeGate(CreateFlowParameters()); }
    void ShowAgeGate(ValueTable parameters) const;
    ValueTable CreateFlowParameters() const;

    /// DEFAULT leaves the choice to the configuration.
    AgeGate::eChallengeType ChallengeType = AgeGate::eChallengeType::DEFAULT;
    std::shared_ptr<VUIStyleResource> Style;
    /// A birth-year challenge then stores the year and accepts a child's. Name the ChallengeType too.
    bool SaveBirthYear = false;
    bool ShowCloseButton = true;
    bool ShowChallengeMessage = true;
    bool ShowTitle = true;
    bool ShowResultMessage = true;
    /// Whether the note under the keypad is shown.
    bool ShowLeavingAgeGate = true;
    /// Whether a tap outside the panel closes the gate.
    bool FullScreenCloseButtonEnabled = true;
    /// The wrong answers that end it; 0 leaves the challenge's own limit.
    int MaxAttempts = 2;
    std::string FlowAction = kDefaultAction;
    /// The note's localisation key.
    std::string NoteMessage = kDefaultNote;
    /// See ChallengeParameterKeys.
    ValueTable& ChallengeParameters = m_Shared->challengeParameters;
    /// Written over the builder's own parameters.
    ValueTable FlowParameters;

    Event<>& Opened = m_Shared->opened;
    Event<>& Cancelled = m_Shared->cancelled;
    Event<>& Succeeded = m_Shared->succeeded;
    Event<>& Failed = m_Shared->failed;
    /// Calls those who were listening when the flow parameters were made.
    Event<AgeGate::eResult> Closed;
};

} // namespace plumette
