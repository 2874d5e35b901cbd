/*
 * Declares a card whose visibility and completion steps can be overridden, while Activate,
 * Deactivate and BloopIn keep a fixed order around them.
 */
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace plumette {

class Bloop;
class PulseObject;
class UIButton;

/// One of the hub's cards: it shows, hides, throbs and pops in.
class MainMenuCard : public Component {
public:
    static void Describe(Fields<MainMenuCard>& fields);

    const Ref<UIButton>& GetUIButton() const { return m_UIButton; }
    // Dereferences without a check, so the pulse must be set before this is called.
    PulseObject& Pulse() const { return *m_Pulse; }
    SceneObject& Reflection() const { return *m_Reflection; }

    virtual void SetVisibleState(bool visible);
    void Activate(bool startPulse = false, float pulseInitialDelay = 0);
    void Deactivate(bool visibleState);
    void BloopIn(Callback<> onCompleted = {});

protected:
    virtual void CompletedBloopTransition();

    Ref<UIButton> m_UIButton;
    Ref<Bloop> m_ButtonBloop;
    Ref<Bloop> m_ReflectionBloop;
    // Callbacks waiting for the pop-in to end; calling BloopIn again before then adds to them, and
    // the next completion raises them all.
    Event<> m_OnBloopCompleted;

private:
    Ref<PulseObject> m_Pulse;
    Ref<SceneObject> m_Reflection;
};

} // namespace plumette
