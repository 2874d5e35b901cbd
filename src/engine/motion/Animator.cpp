/*
 * Plays one clip at a time, chosen by state name. A trigger waits in `m_Trigger` until the next
 * `Animate`, which enters its state through `CrossFade` and then advances the clip. `ClipOf`
 * settles which clip a name stands for, with an override coming before the controller's own.
 */
#include "engine/motion/Animator.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Inherit<ClipDriver>();
    fields.Add("m_Controller", &Animator::m_Controller)
        .Add("m_TransitionSeconds", &Animator::m_TransitionSeconds)
        .Add("__Speed__", &Animator::m_Speed);
    fields.Method("Play", &Animator::Play).Method("SetTrigger", &Animator::SetTrigger);
}

// Overrides go by state name, so the old set's must not carry over to the new one. Nothing starts
// here: a state must be entered, or the component enabled again.
void Animator::SetController(std::shared_ptr<ClipSet> controller) {
    Stop();
    m_Overrides.clear();
    m_Controller = std::move(controller);
}

void Animator::OverrideClip(std::string_view state, std::shared_ptr<AnimationClip> clip) {
    m_Overrides[std::string(state)] = std::move(clip);
}

std::vector<std::shared_ptr<AnimationClip>> Animator::AllClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    if (m_Controller) {
        for (const auto& clip : m_Controller->clips)
            clips.push_back(ClipOf(clip->name));
    }
    return clips;
}

bool Animator::IsInitialized() const {
    return m_Controller && Object().IsActiveInHierarchy();
}

void Animator::CrossFade(std::string_view state, float seconds) {
    auto clip = ClipOf(state);
    if (!clip) {
        Log::Error("{}: the animator has no state '{}'", Object().Path(), state);
        return;
    }
    m_State = state;
    Begin(std::move(clip), seconds);
}

void Animator::Stop() {
    ClipDriver::Stop();
    // An empty state is what lets the next `OnEnable` start the default clip.
    m_State.clear();
    ResetTriggers();
}

void Animator::OnEnable() {
    ClipDriver::OnEnable();
    if (m_State.empty() && m_Controller && !m_Controller->defaultClip.empty())
        Play(m_Controller->defaultClip);
}

void Animator::Animate(float seconds) {
    // The trigger is cleared before its state is entered, so an unknown name is logged once and
    // not in every frame.
    if (!m_Trigger.empty())
        CrossFade(std::exchange(m_Trigger, {}), m_State.empty() ? 0 : m_TransitionSeconds);
    Advance(seconds, m_Speed);
}

std::shared_ptr<AnimationClip> Animator::ClipOf(std::string_view state) const {
    if (const auto found = m_Overrides.find(state); found != m_Overrides.end() && found->second)
        return found->second;
    return m_Controller ? m_Controller->Find(state) : nullptr;
}

} // namespace plumette
