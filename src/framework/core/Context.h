#pragma once

// A state machine made of components.

#include "framework/core/Observer.h"

namespace plumette {

class Context;

/// One state of a Context. Subclasses override the hooks and call SetIsDone to move on.
class State : public SubjectObserver {
public:
    static void Describe(Fields<State>& fields);

    const std::string& StateId() const { return m_StateId; }
    const std::string& NextStateID() const { return m_NextStateID; }
    bool IsDone() const { return m_IsDone; }
    void SetIsDone(bool done) { m_IsDone = done; }
    bool IsRunning() const { return m_IsRunning; }
    Ref<Context> CurrentContext() const { return m_CurrentContext; }

    virtual void AssignContext(Context* context);
    virtual void OnBegin();
    virtual void OnEnd();
    virtual void UpdateState() {}
    virtual void LateUpdateState() {}
    virtual std::string GetNextStateId() { return m_NextStateID; }

    /// Called first thing in every OnBegin.
    Callback<State&> OnStateBegin;
    /// Called by the next OnEnd only.
    Callback<> OnStateDone;

protected:
    std::string m_StateId;
    std::string m_NextStateID;
    bool m_IsDone = false;
    bool m_IsRunning = false;
    Ref<Context> m_CurrentContext;
};

/// Runs one of its states at a time, while the game is not paused.
class Context : public SubjectObserver {
public:
    static void Describe(Fields<Context>& fields);

    Ref<State> CurrentState() const { return m_CurrentState; }
    const std::string& PreviousStateId() const { return m_PreviousStateId; }

    /// Ends the current state and begins the named one at once; an unknown id leaves none.
    virtual void SetCurrentState(const std::string& stateId);
    virtual void AssignContextToAllStates();
    virtual Ref<State> GetState(std::string_view stateId) const;

protected:
    void OnCreate() override { AssignContextToAllStates(); }
    void OnFrame() override;
    void OnLateFrame() override;

    std::vector<Ref<State>> m_States;
    Ref<State> m_CurrentState;
    std::string m_PreviousStateId;
};

} // namespace plumette
