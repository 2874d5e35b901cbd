#pragma once

#include "game/hands/views/InactivityView.h"

namespace plumette {

class FinalizeButton;

/// Base of the screens that show the whole hand or foot. It opens by zooming out from the nail that was just
/// worked on, and decides whether the design is complete.
class HandView : public InactivityView {
public:
    static void Describe(Fields<HandView>& fields);

    void HandCompleteCheck();
    /// For the developer menus: plays the opening once more.
    void DebugStartPayoff();

protected:
    void StartOpeningSequence() override;
    void OnViewOpened() override;
    void CloseView(const ValueTable& parameters) override;

    virtual void LoadHand();
    virtual void ZoomOnHand();
    virtual void StartPayoff() {}
    void OnZoomComplete();

    Ref<FinalizeButton> m_FinalizeButton;
    /// What the last HandCompleteCheck found.
    bool m_RequirementsMet = false;

private:
    Routine ZoomOnHandSequence();

    bool m_UsedDebugComplete = false;
};

} // namespace plumette
