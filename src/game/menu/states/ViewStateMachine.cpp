/*
 * Runs a screen as a set of states that follow the lifecycle of its view. The flow component hands
 * view events on to the context it holds. Loading reaches every ViewState in the context, opening
 * makes the starting state current, and focus and closing go to the current state alone, or
 * nowhere when that is not a ViewState.
 */
#include "game/menu/states/ViewStateMachine.h"

#include "engine/scene/SceneObject.h"

namespace plumette {

Ref<ViewContext> ViewState::GetViewContext() const {
    return CurrentContext().As<ViewContext>();
}

void ViewContext::Describe(Fields<ViewContext>& fields) {
    fields.Inherit<Context>().Add("m_StartingState", &ViewContext::m_StartingState);
}

void ViewContext::OnViewLoaded(const ValueTable& parameters) {
    for (const Ref<State>& state : m_States) {
        if (const auto viewState = state.As<ViewState>())
            viewState->Initialize(parameters);
    }
}

void ViewContext::OnViewOpened() {
    // m_StartingState has to be set by the time the view opens.
    SetCurrentState(m_StartingState->StateId());
}

void ViewContext::LoseFocus(const ValueTable& parameters) {
    if (const auto state = CurrentState())
        state->LoseFocus(parameters);
}

void ViewContext::GainFocus(const ValueTable& parameters) {
    if (const auto state = CurrentState())
        state->GainFocus(parameters);
}

void ViewContext::CloseView(const ValueTable& parameters) {
    if (const auto state = CurrentState())
        state->CloseView(parameters);
}

void ViewContext::OnViewClosed() {
    if (const auto state = CurrentState())
        state->OnViewClosed();
}

void ViewContextFlowComponent::Describe(Fields<ViewContextFlowComponent>& fields) {
    fields.Inherit<ViewComponent>().Add("m_ViewContext", &ViewContextFlowComponent::m_ViewContext);
}

void ViewContextFlowComponent::OnCreate() {
    if (!m_ViewContext)
        m_ViewContext = GetComponent<ViewContext>();
}

} // namespace plumette
