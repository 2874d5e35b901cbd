#pragma once

// A screen, and the parts of a screen that follow its lifecycle.

#include "framework/core/Observer.h"

namespace plumette {

class ViewComponent;

/// Base of every screen: a component on the object that has its scene's name. The flow manager walks it
/// through
///
///     OnViewLoading, OnViewLoaded, OpenView > StartOpeningSequence > OnViewOpened
///     LoseFocus > StartFocusLosingSequence > OnFocusLost, GainFocus > StartFocusGainingSequence >
///     OnFocusGain CloseView > StartClosingSequence > OnViewClosed
///
/// A screen that needs time overrides a Start...Sequence, and calls the base when it is ready to go on.
/// Its observers are notified with the parameters at each change of state.
class View : public SubjectObserver {
public:
    enum class eStateId { LOADED, OPENING, OPENED, CLOSING, CLOSED, FOCUS_LOSING, FOCUS_LOST };

    eStateId State() const { return m_StateId; }
    /// Its key in the flow graph.
    const std::string& Key() const { return m_Key; }
    void SetKey(std::string key) { m_Key = std::move(key); }
    const std::string& FromViewKey() const { return m_FromViewKey; }
    const std::string& FromActionKey() const { return m_FromActionKey; }

    /// Those of the last lifecycle call that had any.
    const ValueTable& Parameters() const { return m_Parameters; }
    /// Null when there is none.
    Value GetParameter(std::string_view key) const;

    /// While this holds after OnViewLoading, the flow waits before opening the view.
    bool IsLoading() const { return m_IsLoading; }
    void StartLoading() { m_IsLoading = true; }
    void StopLoading() { m_IsLoading = false; }
    virtual bool HandlesQueuedActions() const { return true; }

    virtual void OnViewLoading(const ValueTable& parameters);
    virtual void OnViewLoaded(const ValueTable& parameters);
    virtual void OpenView(const ValueTable& parameters);
    virtual void GainFocus(const ValueTable& parameters);
    virtual void CloseView(const ValueTable& parameters);
    virtual void LoseFocus(const ValueTable& parameters);
    /// An action has led to this view while it was on top already.
    virtual void HandleAction(const std::string& action, const ValueTable& parameters);
    /// Asked for every action fired while this view is current; false refuses it.
    virtual bool OnTriggerAction(const std::string& action, const ValueTable& parameters);

    /// The flow has taken the view off its stack, possibly without closing it.
    void OnRemovedFromStack();

protected:
    void OnCreate() override;
    virtual bool InitialLoadingState() const { return false; }

    virtual void StartOpeningSequence();
    virtual void StartFocusGainingSequence();
    virtual void StartClosingSequence();
    virtual void StartFocusLosingSequence();

    // These report to the flow manager, which may go on to the next view before they return.
    virtual void OnViewOpened();
    virtual void OnFocusGain();
    virtual void OnViewClosed();
    virtual void OnFocusLost();

    eStateId m_StateId = eStateId::CLOSED;
    ValueTable m_Parameters;

private:
    void Enter(eStateId state, ValueTable parameters);
    template <class... Params, class... Args>
    void TellComponents(void (ViewComponent::*hook)(Params...), const Args&... args);
    void StartTelemetry();
    void EndTelemetry();

    std::string m_Key;
    std::string m_FromViewKey;
    std::string m_FromActionKey;
    bool m_IsLoading = false;
    std::vector<Ref<ViewComponent>> m_ViewComponents;
    /// The name of the telemetry context that this view holds open.
    std::optional<std::string> m_TelemetryContext;
};

/// Anywhere on or below a view's object: is told of the view's lifecycle, but cannot delay it.
class ViewComponent : public SubjectObserver {
public:
    Ref<View> CurrentView() const { return m_View; }
    void SetCurrentView(View* view) { m_View = view; }

    virtual bool OnTriggerAction(const std::string& /*action*/, const ValueTable&) { return true; }
    virtual void HandleAction(const std::string& /*action*/, const ValueTable&) {}
    virtual void OnViewLoading(const ValueTable&) {}
    virtual void OnViewLoaded(const ValueTable&) {}
    virtual void OpenView(const ValueTable&) {}
    virtual void GainFocus(const ValueTable&) {}
    virtual void CloseView(const ValueTable&) {}
    virtual void LoseFocus(const ValueTable&) {}
    virtual void StartOpeningSequence() {}
    virtual void StartFocusGainingSequence() {}
    virtual void StartClosingSequence() {}
    virtual void StartFocusLosingSequence() {}
    virtual void OnViewOpened() {}
    virtual void OnFocusGain() {}
    virtual void OnViewClosed() {}
    virtual void OnFocusLost() {}

protected:
    Ref<View> m_View;
};

} // namespace plumette
