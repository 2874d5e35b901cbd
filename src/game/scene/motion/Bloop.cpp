/*
 * Plays a pop as a tween sequence on the target's scale, and chains a pop out, a callback and a
 * pop in for a transition. The callbacks wait in members while the tweens run. A transition's
 * completed action therefore outlasts the closing half and runs when the Show that follows is
 * done.
 */
#include "game/scene/motion/Bloop.h"

#include "engine/motion/Tweens.h"
#include "media/audio/AudioManager.h"

namespace plumette {
namespace {

constexpr Ease kEase = Ease::InOutQuad;
constexpr int kVibrato = 10;

// The lambda holds its own pointer to the clip, so the sound is settled when the sequence is
// built.
Callback<> Sounding(const AudioClipPtr& clip) {
    if (!clip)
        return nullptr;
    return [clip] { AudioManager::Instance().PlaySFX(clip); };
}

} // namespace

void Bloop::Describe(Fields<Bloop>& fields) {
    fields.Add("m_Target", &Bloop::m_Target).Add("m_ScaleTime", &Bloop::m_ScaleTime);
    fields.Add("m_Punch", &Bloop::m_Punch).Add("m_PunchTime", &Bloop::m_PunchTime);
    fields.Add("m_BloopInSFX", &Bloop::m_BloopInSFX).Add("m_BloopOutSFX", &Bloop::m_BloopOutSFX);
}

void Bloop::Show(float scaleTime, float punchTime, Callback<> completedAction) {
    // An empty action leaves the stored one in place; Transition relies on this when it calls Show
    // without arguments.
    if (completedAction)
        m_OnCompletedAction = std::move(completedAction);
    if (scaleTime >= 0)
        m_ScaleTime = scaleTime;
    // Unlike the scale time, a given punch time serves this show only.
    if (punchTime < 0)
        punchTime = m_PunchTime;

    Target().SetLocalScale(Vec3(0));
    Tweens::Sequence(this)
        .Append(Tweens::Scale(Target(), 1, m_ScaleTime).SetEase(kEase))
        .AppendCallback(Sounding(m_BloopInSFX))
        .Append(Tweens::PunchScale(Target(), Vec3(m_Punch), punchTime, kVibrato).SetEase(kEase))
        .AppendCallback({this, &Bloop::CompleteBloop});
}

void Bloop::StartTransition(Callback<> transitionAction, Callback<> completedAction) {
    // Both actions are replaced even by empty ones, so a completed action still waiting from
    // before is dropped.
    m_OnTransitionAction = std::move(transitionAction);
    m_OnCompletedAction = std::move(completedAction);
    // With a punch of 0.2 the target swells to 1.2, sounds, then shrinks to 0, where Transition
    // takes over.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(Target(), 1 + m_Punch, m_PunchTime).SetEase(kEase))
        .AppendCallback(Sounding(m_BloopOutSFX))
        .Append(Tweens::Scale(Target(), 0, m_ScaleTime).SetEase(kEase))
        .AppendCallback({this, &Bloop::Transition});
}

void Bloop::OnDestroy() {
    for (const AudioClipPtr& clip : {m_BloopInSFX, m_BloopOutSFX}) {
        if (clip && !AudioManager::IsInstanceNull())
            AudioManager::Instance().StopSFX(clip);
    }
}

void Bloop::Transition() {
    // The swap runs while the scale is 0, before Show makes the object grow again.
    m_OnTransitionAction();
    Show();
}

} // namespace plumette
