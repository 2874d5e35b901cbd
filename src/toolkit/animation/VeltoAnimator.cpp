/*
 * Plays animations by name through one Animator, with a queue and a record of what is playing.
 * Play either queues a request or hands it to PlayAnimation, which starts the state, notifies
 * observers and records the name. The clips' boundary events then come in through
 * OnAnimationClipStart and OnAnimationClipEnd, which turn a ping-pong around, repeat a loop, run
 * the end callback or go on to the next in the queue. The Animator is looked up once, on first
 * use, which is why much of the code asks InternalAnimator for it.
 */
#include "toolkit/animation/VeltoAnimator.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Random.h"

namespace plumette {
namespace {

// Inactive children are searched too, so that ToggleRoot can find a root that is hidden and show
// it again.
Ref<SceneObject> FindRoot(const SceneObject& object) {
    for (const auto& transform : object.GetComponentsInChildren<Transform>(Search::IncludeInactive)) {
        if (EqualsIgnoreCase(transform->Object().Name(), VeltoAnimator::kRootName))
            return &transform->Object();
    }
    return nullptr;
}

bool Repeats(WrapMode mode) {
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

} // namespace

void VeltoAnimator::Describe(Fields<VeltoAnimator>& fields) {
    using Self = VeltoAnimator;
    fields.Add("m_DefaultAnimations", &Self::m_DefaultAnimations)
        .Add("m_PlayDefaultAtRandom", &Self::m_PlayDefaultAtRandom);
    fields.Add("m_PlayAutomatically", &Self::PlayAutomatically)
        .Add("m_OnEnabledAnimation", &Self::OnEnabledAnimation);
    fields.Add("m_WrapMode", &Self::m_InitialWrapMode).Add("m_Speed", &Self::m_InitialSpeed);
    fields.Add("m_CrossFadeDuration", &Self::m_CrossFadeDuration);
    // The clips' boundary events reach the two private handlers under these names.
    fields.Method(AnimationClip::kStartEvent, &Self::OnAnimationClipStart);
    fields.Method(AnimationClip::kEndEvent, &Self::OnAnimationClipEnd);
}

void VeltoAnimator::Play(std::string animationName, AnimationParameters parameters) {
    if (animationName.empty())
        return;
    if (parameters.queue) {
        QueueAnimation(std::move(animationName), std::move(parameters));
        if (!m_IsPlaying || (PlayAutomatically && !IsPlayingDefaultAnimation()))
            PlayNextAnimation();
        return;
    }

    // With the name cleared, restarting the same animation counts as a change in PlayAnimation, so
    // observers hear of its end and its new start. The old name is passed along for that first
    // message.
    const std::string previous = std::exchange(m_LastAnimationName, {});
    if (parameters.clearQueue)
        m_AnimationQueue.clear();
    // The replaced animation's callback runs before the new one starts, and only if the old one
    // was still playing.
    if (const auto ended = m_OnClipEnded.find(previous); m_IsPlaying && ended != m_OnClipEnded.end())
        ended->second(previous);
    PlayAnimation(std::move(animationName), std::move(parameters), previous);
}

void VeltoAnimator::QueueAnimation(std::string animationName, AnimationParameters parameters) {
    if (animationName.empty())
        Log::Warning("\"{}\" does not exist in the AnimatorController.", animationName);
    else
        m_AnimationQueue.emplace_back(std::move(animationName), std::move(parameters));
}

void VeltoAnimator::PlayNextAnimation() {
    if (!m_AnimationQueue.empty()) {
        // Taken off the queue before it plays, because PlayAnimation notifies observers, and they
        // may change the queue.
        auto [name, parameters] = std::move(m_AnimationQueue.front());
        m_AnimationQueue.pop_front();
        PlayAnimation(std::move(name), std::move(parameters));
    } else if (PlayAutomatically) {
        PlayDefaultAnimation();
    } else {
        m_IsPlaying = false;
    }
}

// The choice goes through the queue: when Play calls PlayNextAnimation again, the queue has an
// entry, so the two do not call each other without end.
void VeltoAnimator::PlayDefaultAnimation() {
    if (m_DefaultAnimations.empty())
        return;
    // This has to come before GetSpeed is read below. A ping-pong on its way back at -1 would
    // otherwise pass its backward speed on to the default animation.
    ResetParameters();
    // In turn, three names give 0, 1, 2 and then 3 % 3 = 0, the first again.
    Play(m_PlayDefaultAtRandom ? Random::Pick(m_DefaultAnimations)
                               : m_DefaultAnimations[m_DefaultAnimationIndex++ % m_DefaultAnimations.size()],
         {.queue = true, .speed = GetSpeed(), .wrapMode = m_WrapMode});
}

void VeltoAnimator::PlayOnEnableAnimation() {
    Play(OnEnabledAnimation);
}

// Clips are matched by name alone: if the name is already known, the known clip plays and this one
// is not added. A null clip plays nothing.
void VeltoAnimator::PlayAnimationClip(const std::shared_ptr<AnimationClip>& clip,
                                      AnimationParameters parameters, bool autoAddMissingClips) {
    if (autoAddMissingClips && !HasAnimationClip(clip))
        AddAnimationClip(clip);
    if (HasAnimationClip(clip))
        PlayAnimation(clip->name, std::move(parameters));
}

void VeltoAnimator::PlayAnimation(std::string name, AnimationParameters parameters,
                                  std::string replacedName) {
    // A clip added at run time plays under its slot's name, which from here on is also the name
    // that is recorded, notified and used as the key of its callback.
    if (const auto slot = m_RuntimeOverrideTriggers.find(name); slot != m_RuntimeOverrideTriggers.end())
        name = slot->second;
    m_IsPlaying =
        !IsRuntimeControllerNull() && m_Animator->IsInitialized() && m_Animator->Controller()->Find(name);
    // A refused name leaves the speed, the wrap mode and the callbacks as they were.
    if (!m_IsPlaying)
        return;

    // A speed given here becomes the fallback for later plays that give none, while a given wrap
    // mode leaves m_InitialWrapMode alone and so lasts for this play only.
    SetSpeed(parameters.speed.value_or(m_InitialSpeed));
    m_WrapMode = parameters.wrapMode.value_or(m_InitialWrapMode);
    if (parameters.clipEndedCallback)
        m_OnClipEnded[name] = parameters.clipEndedCallback;
    m_Animator->ResetTriggers();
    if (parameters.crossFade)
        m_Animator->CrossFade(name, parameters.crossFadeDuration.value_or(m_CrossFadeDuration));

    // A loop comes back with the name already recorded, so its rounds are not notified. Play has
    // cleared that name and gives the replaced one itself; on the way from the queue it is still
    // in m_LastAnimationName.
    if (m_LastAnimationName != name) {
        if (replacedName.empty())
            replacedName = m_LastAnimationName;
        if (!replacedName.empty())
            Notify(kOnAnimationEnded, replacedName);
        Notify(kOnPlayAnimation, name);
    }
    if (!parameters.crossFade && m_Animator)
        m_Animator->SetTrigger(name);
    // Recorded after the notifications, so an observer that asks for CurrentAnimation during them
    // does not get the new name yet.
    m_LastAnimationName = std::move(name);
    m_LastAnimationParameters = std::move(parameters);
}

// The recorded name stays, so CurrentAnimation still gives it after a stop. Clearing the queue
// also drops the waiting end callbacks without running them.
void VeltoAnimator::Stop(const AnimationParameters& parameters) {
    m_IsPlaying = false;
    if (m_IsInitialized && parameters.clearQueue) {
        m_AnimationQueue.clear();
        m_OnClipEnded.clear();
    }
    if (m_Animator)
        m_Animator->Stop();
}

// Only the Animator is switched off; m_IsPlaying stays as it was.
void VeltoAnimator::PauseAnimation() {
    if (InternalAnimator())
        m_Animator->SetEnabled(false);
}

void VeltoAnimator::ResumeAnimation() {
    if (InternalAnimator())
        m_Animator->SetEnabled(true);
}

// Compared with the Animator's state as given: the name of a clip added at run time is not turned
// into that of its slot.
bool VeltoAnimator::IsPlaying(std::string_view animationName) {
    return !animationName.empty() && InternalAnimator() && m_Animator->CurrentState() == animationName;
}

bool VeltoAnimator::IsPlayingDefaultAnimation() {
    return std::ranges::any_of(m_DefaultAnimations,
                               [this](const std::string& name) { return IsPlaying(name); });
}

// Negative while a ping-pong runs backwards.
float VeltoAnimator::GetSpeed() {
    return InternalAnimator() ? m_Animator->Speed() : m_InitialSpeed;
}

void VeltoAnimator::SetSpeed(float speed) {
    m_InitialSpeed = speed;
    SetCurrentSpeed(speed);
}

void VeltoAnimator::SetCurrentSpeed(float speed) {
    if (InternalAnimator())
        m_Animator->SetSpeed(speed);
}

void VeltoAnimator::ResetParameters() {
    SetCurrentSpeed(m_InitialSpeed);
    m_WrapMode = m_InitialWrapMode;
}

void VeltoAnimator::AddAnimationClip(const std::shared_ptr<AnimationClip>& clip) {
    if (!clip || IsRuntimeControllerNull())
        return;
    // Frees the slot held under the same name, so adding a clip again does not use up a second
    // one.
    RemoveAnimationClip(clip->name);
    for (const auto& slot : m_Animator->Controller()->clips) {
        const auto holdsIt = [&](const auto& entry) { return entry.second == slot->name; };
        if (Contains(slot->name, kRuntimeClipNamePrefix) &&
            std::ranges::none_of(m_RuntimeOverrideTriggers, holdsIt)) {
            // Without these events the clip would not report its end, and its callback and the
            // queue behind it would be left waiting.
            clip->AddBoundaryEvents();
            m_RuntimeOverrideTriggers[clip->name] = slot->name;
            m_Animator->OverrideClip(slot->name, clip);
            return;
        }
    }
    Log::Warning("All runtime AnimationClip slots are full (>= {}). Please remove some unused runtime "
                 "AnimationClips (or reimport with a larger \"Custom Animation Count\" value).",
                 m_RuntimeOverrideTriggers.size());
}

// A name without a slot is no error; AddAnimationClip relies on that.
void VeltoAnimator::RemoveAnimationClip(std::string_view clipName) {
    if (const auto slot = m_RuntimeOverrideTriggers.find(clipName); slot != m_RuntimeOverrideTriggers.end()) {
        m_Animator->OverrideClip(slot->second, nullptr);
        m_RuntimeOverrideTriggers.erase(slot);
    }
}

std::shared_ptr<AnimationClip> VeltoAnimator::GetAnimationClip(std::string_view clipName, bool inChildren) {
    // This also returns when there is no Animator, so m_Animator can be used below. The object's
    // own clip wins over those of its children.
    if (GetAnimationClips().empty())
        return nullptr;
    auto clip = FindClip(clipName);
    if (inChildren) {
        for (const auto& other : m_Animator->GetComponentsInChildren<VeltoAnimator>())
            clip = clip ? clip : other->FindClip(clipName);
    }
    return clip;
}

VeltoAnimator::ClipList VeltoAnimator::GetAnimationClips() {
    if (!IsRuntimeControllerNull())
        return m_Animator->AllClips();
    Log::Error("RuntimeAnimatorController is null.");
    return {};
}

float VeltoAnimator::GetAnimationClipLength(std::string_view name) {
    const auto clip = FindClip(name);
    return clip ? clip->length : 0;
}

void VeltoAnimator::SetAnimationController(std::shared_ptr<ClipSet> controller) {
    // The slots belong to the old controller, so clips added at run time have to be added again.
    m_RuntimeOverrideTriggers.clear();
    InternalAnimator()->SetController(std::move(controller));
}

bool VeltoAnimator::IsRuntimeControllerNull() {
    return !InternalAnimator() || !m_Animator->Controller();
}

Ref<Animator> VeltoAnimator::InternalAnimator() {
    Initialize();
    return m_Animator;
}

void VeltoAnimator::ToggleRoot(bool toggle) {
    if (!m_Root)
        m_Root = FindRoot(Object());
    if (m_Root)
        m_Root->SetActive(toggle);
}

void VeltoAnimator::OnEnable() {
    Initialize();
    if (!OnEnabledAnimation.empty())
        PlayOnEnableAnimation();
    else if (PlayAutomatically)
        PlayDefaultAnimation();
}

void VeltoAnimator::OnDisable() {
    if (!m_LastAnimationName.empty())
        Notify(kOnAnimationEnded, m_LastAnimationName);
    Stop();
}

void VeltoAnimator::OnDestroy() {
    // The observers are forgotten first, so that nothing is told about an object on its way out; what was
    // playing has been reported as ended when the object was switched off.
    Subject::OnDestroy();
    if (!m_LastAnimationName.empty())
        Notify(kOnAnimationDestroyed, m_LastAnimationName);
}

void VeltoAnimator::Initialize() {
    // The flag is set before the work, because IsRuntimeControllerNull and ResetParameters come
    // back here through InternalAnimator and would otherwise recurse without end.
    if (std::exchange(m_IsInitialized, true))
        return;
    m_Animator = GetComponentInChildren<Animator>(Search::IncludeInactive);
    if (IsRuntimeControllerNull())
        Log::Warning("There are no AnimationControllers on {}", Object().Name());
    ResetParameters();
    m_Root = FindRoot(Object());
    if (!m_Root)
        Log::Warning("Could not find root. VeltoAnimators expecting root transform named Root");
}

void VeltoAnimator::OnAnimationClipStart() {
    // A start event at negative speed means that the ping-pong is back at its beginning. At speed
    // 1 it went back at -1; the state is played anew and SetSpeed below makes it 1 again.
    if (m_WrapMode == WrapMode::PingPong && GetSpeed() < 0 && !m_LastAnimationName.empty())
        m_Animator->Play(m_LastAnimationName);
    SetSpeed(m_LastAnimationParameters.speed.value_or(m_InitialSpeed));
}

void VeltoAnimator::OnAnimationClipEnd() {
    const std::string name = m_LastAnimationName;
    if (!Repeats(m_WrapMode))
        m_IsPlaying = false;
    else if (m_AnimationQueue.empty() && m_WrapMode == WrapMode::PingPong)
        SetCurrentSpeed(-std::abs(GetSpeed()));
    else if (m_AnimationQueue.empty())
        PlayAnimation(name, m_LastAnimationParameters);
    if (name.empty())
        return;

    // A waiting queue ends a loop or a ping-pong at the end of the clip, as if it were to play
    // once.
    if (!Repeats(m_WrapMode) || !m_AnimationQueue.empty()) {
        // Taken out before it runs, so it runs once and can itself register another for the same
        // name.
        if (const auto ended = m_OnClipEnded.extract(name))
            ended.mapped()(name);
        if (m_WrapMode != WrapMode::ClampForever)
            PlayNextAnimation();
    }
    // If the next animation has started, PlayAnimation has dealt with the change; the end is told
    // here only when nothing plays.
    if (!m_IsPlaying) {
        m_LastAnimationName.clear();
        Notify(kOnAnimationEnded, name);
    }
}

std::shared_ptr<AnimationClip> VeltoAnimator::FindClip(std::string_view name) {
    const ClipList clips = InternalAnimator() ? m_Animator->AllClips() : ClipList();
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found != clips.end() ? *found : nullptr;
}

void VeltoAnimator::Notify(const char* key, const std::string& animationName) {
    NotifyObservers(Value::Of(sNotification(key, {Value::Of(Ref(&Object())), animationName})));
}

} // namespace plumette
