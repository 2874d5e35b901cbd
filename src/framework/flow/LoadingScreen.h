#pragma once

#include "base/Value.h"
#include "engine/scene/Component.h"

namespace plumette {

/// Covers a change of view. The flow waits while it is busy showing or hiding; this base does both at once.
class LoadingScreen : public Component {
public:
    static void Describe(Fields<LoadingScreen>& fields);

    bool IsBusy() const { return m_IsBusy; }
    bool DestroyOnHidden() const { return m_DestroyOnHidden; }

    virtual void Show(Callback<> onShown, const ValueTable& flowParameters);
    virtual void Hide(Callback<> onHidden);

protected:
    virtual void StartShowSequence() { OnShowSequenceStarted(); }
    virtual void OnShowSequenceStarted() { OnShown(); }
    virtual void StartHideSequence() { OnHidingSequenceStarted(); }
    virtual void OnHidingSequenceStarted() { OnHidden(); }
    virtual void OnShown();
    virtual void OnHidden();
    virtual void DestroyLoadingScreen();

    bool m_DestroyOnHidden = false;
    bool m_DeactivateAfterLoading = true;
    bool m_IsBusy = false;
    ValueTable m_FlowParameters;

private:
    Event<> m_ShowDelegate;
    Event<> m_HideDelegate;
};

} // namespace plumette
