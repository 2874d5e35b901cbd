#pragma once

#include "engine/motion/ClipDriver.h"

namespace plumette {

/// A state machine over a set of clips. Each clip is a state, entered from any other by the trigger of the
/// same name. The global pause does not stop it.
class Animator : public ClipDriver {
public:
    static void Describe(Fields<Animator>& fields);

    const std::shared_ptr<ClipSet>& Controller() const { return m_Controller; }
    void SetController(std::shared_ptr<ClipSet> controller);
    /// Makes a state play another clip from its next entry on; null gives it its own back.
    void OverrideClip(std::string_view state, std::shared_ptr<AnimationClip> clip);
    /// The clip of each state, with the overrides in place.
    std::vector<std::shared_ptr<AnimationClip>> AllClips() const override;
    /// It has a controller and its object is active.
    bool IsInitialized() const;

    /// The state is entered, from its start, in the next animation update. The last trigger wins.
    void SetTrigger(std::string_view name) { m_Trigger = name; }
    void ResetTriggers() { m_Trigger.clear(); }

    // These enter the state at once. An unknown one is logged.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    void Stop() override;

    /// A state that has run to its end stays current. Empty when there is none.
    const std::string& CurrentState() const { return m_State; }

    /// Negative plays backwards.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

protected:
    void OnEnable() override;
    void Animate(float seconds) override;

private:
    std::shared_ptr<AnimationClip> ClipOf(std::string_view state) const;

    std::shared_ptr<ClipSet> m_Controller;
    /// How long a trigger blends from the pose before.
    float m_TransitionSeconds = 0;
    float m_Speed = 1;

    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> m_Overrides;
    std::string m_State, m_Trigger;
};

} // namespace plumette
