#pragma once

#include "engine/motion/Animator.h"
#include "framework/core/Observer.h"

#include <deque>

namespace plumette {

/// What happens at a clip's end. ClampForever is Once without going on to the next animation.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
BOOST_DESCRIBE_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)

/// The options of one play: `animator.Play("Wave", {.wrapMode = WrapMode::Loop})`.
struct AnimationParameters {
    bool crossFade = false;
    std::optional<float> crossFadeDuration;
    /// Waits for its turn in the queue.
    bool queue = false;
    std::optional<float> speed;
    std::optional<WrapMode> wrapMode;
    bool clearQueue = true;
    /// Gets the animation's name when it ends or is replaced.
    Callback<const std::string&> clipEndedCallback;
};

/// Plays the clips of the Animator on or below its object by name, with a queue and idle animations.
/// Observers get an sNotification whose arguments are the object, as a Ref, and the animation's name.
class VeltoAnimator : public Subject {
public:
    using ClipList = std::vector<std::shared_ptr<AnimationClip>>;

    static constexpr const char* kOnPlayAnimation = "ON_PLAY_ANIMATION";
    static constexpr const char* kOnAnimationEnded = "ON_ANIMATION_ENDED";
    static constexpr const char* kOnAnimationDestroyed = "ON_ANIMATION_DESTROYED";
    static constexpr std::string_view kRootName = "Root";
    static constexpr std::string_view kRuntimeClipNamePrefix = "Custom";

    static void Describe(Fields<VeltoAnimator>& fields);

    /// An empty name does nothing; an unknown one only ends what `IsPlaying` reports.
    void Play(std::string animationName, AnimationParameters parameters = {});
    void QueueAnimation(std::string animationName, AnimationParameters parameters = {});
    void PlayNextAnimation();
    void PlayDefaultAnimation();
    void PlayOnEnableAnimation();
    /// Leaves the queue alone.
    void PlayAnimationClip(const std::shared_ptr<AnimationClip>& clip, AnimationParameters parameters = {},
                           bool autoAddMissingClips = true);
    void Stop(const AnimationParameters& parameters = {});
    void PauseAnimation();
    void ResumeAnimation();

    bool IsPlaying() const { return m_IsPlaying; }
    /// Whether the animator is in that state.
    bool IsPlaying(std::string_view animationName);
    bool IsPlayingDefaultAnimation();
    /// Empty once it has ended.
    const std::string& CurrentAnimation() const { return m_LastAnimationName; }
    WrapMode CurrentWrapMode() const { return m_WrapMode; }

    float GetSpeed();
    /// Later plays keep it.
    void SetSpeed(float speed);
    void ResetParameters();

    /// Puts a clip from elsewhere into the lowest free slot of the controller.
    void AddAnimationClip(const std::shared_ptr<AnimationClip>& clip);
    void RemoveAnimationClip(std::string_view clipName);
    std::shared_ptr<AnimationClip> GetAnimationClip(std::string_view clipName, bool inChildren = false);
    ClipList GetAnimationClips();
    bool HasAnimation(std::string_view name) { return GetAnimationClip(name) != nullptr; }
    bool HasAnimationClip(const std::shared_ptr<AnimationClip>& clip) {
        return clip && HasAnimation(clip->name);
    }
    bool AnimationExists(std::string_view name) { return FindClip(name) != nullptr; }
    /// In seconds; 0 for an unknown name.
    float GetAnimationClipLength(std::string_view name);

    const std::vector<std::string>& DefaultAnimations() const { return m_DefaultAnimations; }
    void SetIdleAnimations(std::vector<std::string> names) { m_DefaultAnimations = std::move(names); }
    void SetAnimationController(std::shared_ptr<ClipSet> controller);
    bool IsRuntimeControllerNull();
    Ref<Animator> InternalAnimator();

    /// Shows or hides the child named "Root".
    void ToggleRoot(bool toggle);
    bool IsRootActive() const { return !m_Root || m_Root->IsActive(); }

    /// Plays a default animation when enabled, and whenever the queue runs dry.
    bool PlayAutomatically = true;
    /// The clip to play each time the component is enabled.
    std::string OnEnabledAnimation;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Initialize();
    void PlayAnimation(std::string name, AnimationParameters parameters, std::string replacedName = {});
    void OnAnimationClipStart();
    void OnAnimationClipEnd();
    /// Unlike SetSpeed, it does not outlast the animation.
    void SetCurrentSpeed(float speed);
    std::shared_ptr<AnimationClip> FindClip(std::string_view name);
    void Notify(const char* key, const std::string& animationName);

    std::vector<std::string> m_DefaultAnimations;
    bool m_PlayDefaultAtRandom = false;
    WrapMode m_InitialWrapMode = WrapMode::Default;
    float m_InitialSpeed = 1;
    float m_CrossFadeDuration = 0.1f;

    Ref<Animator> m_Animator;
    Ref<SceneObject> m_Root;
    /// From the name of each clip added at run time to that of its slot.
    std::map<std::string, std::string, std::less<>> m_RuntimeOverrideTriggers;
    std::deque<std::pair<std::string, AnimationParameters>> m_AnimationQueue;
    std::map<std::string, Callback<const std::string&>> m_OnClipEnded;
    std::string m_LastAnimationName;
    AnimationParameters m_LastAnimationParameters;
    WrapMode m_WrapMode = WrapMode::Default;
    size_t m_DefaultAnimationIndex = 0;
    bool m_IsPlaying = false, m_IsInitialized = false;
};

} // namespace plumette
