/*
 * Takes a screen through its states and passes each step on to its view components. Requests such
 * as OpenView record state and parameters, tell the components and run a Start...Sequence, which
 * in this base goes straight on to the matching completion method, such as OnViewOpened.
 * Completion methods reuse the stored parameters and report to the flow manager before telling the
 * components. Telemetry starts on opening and not on gaining focus, and losing focus does not end
 * it.
 */
#include "framework/flow/View.h"

#include "framework/flow/FlowManager.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {

// Hook and argument types are deduced separately, so a hook that takes a const reference accepts a
// plain value. References that have become empty are skipped.
template <class... Params, class... Args>
void View::TellComponents(void (ViewComponent::*hook)(Params...), const Args&... args) {
    for (ViewComponent* component : m_ViewComponents) {
        if (component)
            (component->*hook)(args...);
    }
}

void View::OnCreate() {
    m_IsLoading = InitialLoadingState();
    // The list is taken once, inactive objects included; components added later are not told of
    // the lifecycle.
    m_ViewComponents = GetComponentsInChildren<ViewComponent>(Search::IncludeInactive);
    for (const auto& component : m_ViewComponents)
        component->SetCurrentView(this);
}

Value View::GetParameter(std::string_view key) const {
    const Value* value = m_Parameters.Find(key);
    return value ? *value : Value();
}

// The table is taken by value, so the completion methods can pass m_Parameters itself. State and
// parameters are stored before observers are notified, so they see the new ones.
void View::Enter(eStateId state, ValueTable parameters) {
    m_StateId = state;
    m_Parameters = parameters;
    NotifyObservers(std::move(parameters));
}

void View::OnViewLoading(const ValueTable& parameters) {
    TellComponents(&ViewComponent::OnViewLoading, parameters);
}

void View::OnViewLoaded(const ValueTable& parameters) {
    Enter(eStateId::LOADED, parameters);
    TellComponents(&ViewComponent::OnViewLoaded, parameters);
    m_FromViewKey = FlowManager::Instance().LastActiveViewKey();
    m_FromActionKey = FlowManager::Instance().LastUsedActionKey();
}

void View::OpenView(const ValueTable& parameters) {
    Enter(eStateId::OPENING, parameters);
    TellComponents(&ViewComponent::OpenView, parameters);
    StartOpeningSequence();
}

// Shares the OPENING state with OpenView, so the state alone does not tell a first opening from a
// return to the top.
void View::GainFocus(const ValueTable& parameters) {
    Enter(eStateId::OPENING, parameters);
    TellComponents(&ViewComponent::GainFocus, parameters);
    StartFocusGainingSequence();
}

void View::CloseView(const ValueTable& parameters) {
    Enter(eStateId::CLOSING, parameters);
    TellComponents(&ViewComponent::CloseView, parameters);
    StartClosingSequence();
}

void View::LoseFocus(const ValueTable& parameters) {
    Enter(eStateId::FOCUS_LOSING, parameters);
    TellComponents(&ViewComponent::LoseFocus, parameters);
    StartFocusLosingSequence();
}

void View::HandleAction(const std::string& action, const ValueTable& parameters) {
    TellComponents(&ViewComponent::HandleAction, action, parameters);
}

bool View::OnTriggerAction(const std::string& action, const ValueTable& parameters) {
    // One refusal is enough, but &= does not stop early, so the remaining components are still
    // asked. A view without components allows the action.
    bool allowed = true;
    for (ViewComponent* component : m_ViewComponents) {
        if (component)
            allowed &= component->OnTriggerAction(action, parameters);
    }
    return allowed;
}

// A closed view ends its telemetry in OnViewClosed; one removed in another state ends it here.
void View::OnRemovedFromStack() {
    if (m_StateId != eStateId::CLOSED)
        EndTelemetry();
}

void View::StartOpeningSequence() {
    TellComponents(&ViewComponent::StartOpeningSequence);
    OnViewOpened();
}

void View::StartFocusGainingSequence() {
    TellComponents(&ViewComponent::StartFocusGainingSequence);
    OnFocusGain();
}

void View::StartClosingSequence() {
    TellComponents(&ViewComponent::StartClosingSequence);
    OnViewClosed();
}

void View::StartFocusLosingSequence() {
    TellComponents(&ViewComponent::StartFocusLosingSequence);
    OnFocusLost();
}

void View::OnViewOpened() {
    Enter(eStateId::OPENED, m_Parameters);
    FlowManager::Instance().OnViewOpenedOrFocusGained();
    TellComponents(&ViewComponent::OnViewOpened);
    StartTelemetry();
}

void View::OnFocusGain() {
    Enter(eStateId::OPENED, m_Parameters);
    FlowManager::Instance().OnViewOpenedOrFocusGained();
    TellComponents(&ViewComponent::OnFocusGain);
}

void View::OnViewClosed() {
    Enter(eStateId::CLOSED, m_Parameters);
    // A view can close when no flow manager exists; its components are still told and its
    // telemetry still ended.
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance().OnViewClosedOrFocusLost(m_Parameters);
    TellComponents(&ViewComponent::OnViewClosed);
    EndTelemetry();
}

void View::OnFocusLost() {
    Enter(eStateId::FOCUS_LOST, m_Parameters);
    FlowManager::Instance().OnViewClosedOrFocusLost(m_Parameters);
    TellComponents(&ViewComponent::OnFocusLost);
}

void View::StartTelemetry() {
    const auto node = FlowManager::Instance().CurrentViewNode();
    if (!node || !node->TrackTelemetry)
        return;
    // The name is kept because another view may be current by the time EndTelemetry needs it.
    m_TelemetryContext = node->ContextName;
    VeltoTelemetry::StartContext(std::make_shared<TelemetryContext>(node->ContextName));
    VeltoTelemetry::StartTimedEvent(node->ContextName);
}

void View::EndTelemetry() {
    // Taking the name out first makes a second call do nothing, as it does for a view that was
    // never tracked.
    if (const auto context = std::exchange(m_TelemetryContext, std::nullopt)) {
        VeltoTelemetry::EndTimedEvent(*context);
        VeltoTelemetry::EndContext();
    }
}

} // namespace plumette
