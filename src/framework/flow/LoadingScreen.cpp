/*
 * Runs the show and hide sequences of a loading screen and tells the callers when each is over.
 * Show and Hide store the callback before starting the sequence, because the base sequence reaches
 * OnShown or OnHidden before the call returns. A subclass that needs time delays those two
 * methods, and IsBusy stays true until they run.
 */
#include "framework/flow/LoadingScreen.h"

#include "engine/scene/SceneObject.h"

namespace plumette {

void LoadingScreen::Describe(Fields<LoadingScreen>& fields) {
    fields.Add("m_DestroyOnHidden", &LoadingScreen::m_DestroyOnHidden);
    fields.Add("m_DeactivateAfterLoading", &LoadingScreen::m_DeactivateAfterLoading);
}

void LoadingScreen::Show(Callback<> onShown, const ValueTable& flowParameters) {
    m_FlowParameters = flowParameters;
    m_ShowDelegate.Add(std::move(onShown));
    Object().SetActive(true);
    m_IsBusy = true;
    StartShowSequence();
}

void LoadingScreen::Hide(Callback<> onHidden) {
    m_HideDelegate.Add(std::move(onHidden));
    m_IsBusy = true;
    StartHideSequence();
}

void LoadingScreen::OnShown() {
    m_IsBusy = false;
    // The event is emptied before it is raised, so each callback runs once and one added meanwhile
    // waits for the next showing.
    std::exchange(m_ShowDelegate, {}).Raise();
}

void LoadingScreen::OnHidden() {
    std::exchange(m_HideDelegate, {}).Raise();
    m_IsBusy = false;
    if (m_DeactivateAfterLoading)
        Object().SetActive(false);
    if (m_DestroyOnHidden)
        DestroyLoadingScreen();
}

void LoadingScreen::DestroyLoadingScreen() {
    Destroy(&Object());
}

} // namespace plumette
