#pragma once

#include "framework/core/Context.h"
#include "framework/flow/View.h"

namespace plumette {

class ViewContext;

/// One phase of a screen. All are initialised at load; only the current one hears of focus and closing.
class ViewState : public State {
public:
    Ref<ViewContext> GetViewContext() const;

    /// Where a state decides whether it applies to this visit.
    virtual void Initialize(const ValueTable&) {}
    virtual void LoseFocus(const ValueTable&) {}
    virtual void GainFocus(const ValueTable&) {}
    virtual void CloseView(const ValueTable&) {}
    virtual void OnViewClosed() {}
};

/// A state machine that starts when its view opens.
class ViewContext : public Context {
public:
    static void Describe(Fields<ViewContext>& fields);

    /// Null when the current state is a plain State.
    Ref<ViewState> CurrentState() const { return m_CurrentState.As<ViewState>(); }

    virtual void OnViewLoaded(const ValueTable& parameters);
    virtual void OnViewOpened();
    virtual void LoseFocus(const ValueTable& parameters);
    virtual void GainFocus(const ValueTable& parameters);
    virtual void CloseView(const ValueTable& parameters);
    virtual void OnViewClosed();

private:
    Ref<ViewState> m_StartingState;
};

/// Passes a view's lifecycle on to a ViewContext: the one beside it, unless given.
class ViewContextFlowComponent : public ViewComponent {
public:
    static void Describe(Fields<ViewContextFlowComponent>& fields);

    void OnViewLoaded(const ValueTable& parameters) override { m_ViewContext->OnViewLoaded(parameters); }
    void OnViewOpened() override { m_ViewContext->OnViewOpened(); }
    void LoseFocus(const ValueTable& parameters) override { m_ViewContext->LoseFocus(parameters); }
    void GainFocus(const ValueTable& parameters) override { m_ViewContext->GainFocus(parameters); }
    void CloseView(const ValueTable& parameters) override { m_ViewContext->CloseView(parameters); }
    void OnViewClosed() override { m_ViewContext->OnViewClosed(); }

protected:
    void OnCreate() override;

private:
    Ref<ViewContext> m_ViewContext;
};

} // namespace plumette
