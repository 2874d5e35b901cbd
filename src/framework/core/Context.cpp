/*
 * Runs a state machine one state at a time. Each frame, a state that is done is ended and its
 * successor begun before the update, so the new state gets its first UpdateState in that same
 * frame. While PauseManager reports a pause, neither updates nor changes made by OnFrame happen.
 */
#include "framework/core/Context.h"

#include "framework/pause/PauseManager.h"

namespace plumette {

void State::Describe(Fields<State>& fields) {
    fields.Inherit<SubjectObserver>();
    fields.Add("m_StateId", &State::m_StateId).Add("m_NextStateID", &State::m_NextStateID);
}

void State::AssignContext(Context* context) {
    m_CurrentContext = context;
}

void State::OnBegin() {
    OnStateBegin(*this);
    m_IsRunning = true;
    // Without this, a state entered a second time would still be done and be left on the next
    // frame. It also wipes a SetIsDone(true) made from OnStateBegin.
    m_IsDone = false;
}

void State::OnEnd() {
    m_IsRunning = false;
    if (OnStateDone) {
        OnStateDone();
        OnStateDone = nullptr;
    }
}

void Context::Describe(Fields<Context>& fields) {
    fields.Inherit<SubjectObserver>().Add("m_States", &Context::m_States);
}

void Context::SetCurrentState(const std::string& stateId) {
    if (State* ending = m_CurrentState) {
        ending->OnEnd();
        // With "B" current and "A" previous, passing PreviousStateId() finds "A" here; after the
        // next line the same reference would read "B".
        const Ref<State> next = GetState(stateId); // The id may be m_PreviousStateId itself.
        m_PreviousStateId = ending->StateId();
        m_CurrentState = next;
    } else {
        m_CurrentState = GetState(stateId);
    }
    if (m_CurrentState)
        m_CurrentState->OnBegin();
}

void Context::AssignContextToAllStates() {
    std::erase(m_States, nullptr);
    for (const auto& state : m_States)
        state->AssignContext(this);
}

Ref<State> Context::GetState(std::string_view stateId) const {
    for (const auto& state : m_States) {
        if (state && state->StateId() == stateId)
            return state;
    }
    return nullptr;
}

void Context::OnFrame() {
    if (PauseManager::Instance().IsPaused() || !m_CurrentState)
        return;
    if (m_CurrentState->IsDone())
        SetCurrentState(m_CurrentState->GetNextStateId());
    if (m_CurrentState)
        m_CurrentState->UpdateState();
}

void Context::OnLateFrame() {
    if (!PauseManager::Instance().IsPaused() && m_CurrentState)
        m_CurrentState->LateUpdateState();
}

} // namespace plumette
