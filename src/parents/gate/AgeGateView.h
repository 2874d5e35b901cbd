#pragma once

#include "engine/scene/Random.h"
#include "parents/gate/AgeGate.h"
#include "parents/gate/AgeGateParameterKeys.h"
#include "ui/views/VUIView.h"

namespace plumette {

class IAgeGateViewUI;

/// The screen of the parental gate, set up from the parameters that an AgeGateBuilder makes. It fires
/// SUCCESS or CLOSE, and tells the requester the result as it closes.
class AgeGateView : public VUIView {
public:
    using FlowParameterKeys = AgeGateParameterKeys;

    static void Describe(Fields<AgeGateView>& fields);
    /// From a kind or its name; DEFAULT for anything else.
    static AgeGate::eChallengeType ParseChallengeType(const Value& value);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OpenView(const ValueTable& parameters) override;
    void CloseView(const ValueTable& parameters) override;

protected:
    void OnCreate() override;
    void OnViewClosed() override;
    void OnDestroy() override;

    Ref<AgeGate> m_AgeGate;

private:
    void ApplyOptions(const ValueTable& parameters);
    void ChooseChallenge(const ValueTable& parameters);
    void OnAgeGateResultReceived(AgeGate::eResult result);
    void SendTelemetryAgeGateSuccess() const;
    void LogCloseEvent() const;
    void RestoreRandomState();
    void RestoreMultiTouch();

    Ref<IAgeGateViewUI> m_UI;
    Callback<> m_Opened;
    Callback<AgeGate::eResult> m_Closed;
    AgeGate::eResult m_Result = AgeGate::eResult::CANCELLED;
    Value m_ViewLoadedParameters;
    /// The view that the gate was opened from.
    std::string m_Location;
    /// In upper case; empty when the request names none.
    std::string m_FiringLocation;
    // What the gate has changed, until it is put back.
    std::optional<bool> m_InputMultitouchEnabledValue;
    std::optional<Random::State> m_RandomState;
};

} // namespace plumette
