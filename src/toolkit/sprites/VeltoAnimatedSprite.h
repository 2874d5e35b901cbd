#pragma once

#include "framework/pause/PauseManager.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "toolkit/sprites/VeltoSpriteAnimation.h"

namespace plumette {

/// A sprite that plays frame clips. It stands still while the game is paused.
class VeltoAnimatedSprite : public VeltoSprite {
public:
    using Clip = VeltoSpriteAnimationClip;

    static void Describe(Fields<VeltoAnimatedSprite>& fields);

    Ref<VeltoSpriteAnimationData> AnimationData() const { return m_AnimationData; }
    void SetAnimationData(VeltoSpriteAnimationData* data);
    int ClipId() const { return m_ClipId; }
    /// Shows the clip's first frame without playing it.
    void SetClipId(int id);

    // A clip that is not there completes at once, so that nobody waits for it.
    void Play(int clipId, bool playInReverse = false) { PlayFromFrame(clipId, 0, playInReverse); }
    void Play(std::string_view name, bool playInReverse = false) { PlayFromFrame(name, 0, playInReverse); }
    void PlayFromFrame(int clipId, int frame, bool playInReverse = false);
    void PlayFromFrame(std::string_view name, int frame, bool playInReverse = false);
    void Pause();
    void Resume();
    /// Keeps the frame that shows, and reports no completion.
    void Stop();
    void SetRatio(float ratio);

    const Clip* CurrentClip() const { return m_AnimationData ? m_CurrentClip : nullptr; }
    Clip::eWrapMode AnimationWrapMode() const {
        return CurrentClip() ? m_CurrentClip->m_WrapMode : Clip::eWrapMode::ONCE;
    }
    bool IsPlaying() const { return HasRun() && m_CurrentBehaviour->IsPlaying(); }
    bool IsReverse() const { return HasRun() && m_CurrentBehaviour->IsInReverse(); }
    /// In frames.
    float ClipTime() const { return m_CurrentBehaviour ? m_CurrentBehaviour->ClipTime() : 0; }

    void SetCustomBehaviourForAllAnimations(std::shared_ptr<VeltoSpriteAnimationBehaviour> behaviour);
    void RemoveCustomBehaviour();
    bool IsUsingCustomBehaviour() const { return m_IsUsingCustomBehaviour; }

    // For the behaviours.
    void TriggerFrameEvent(int frameIndex);
    void OnAnimationCompleted();

    Event<VeltoAnimatedSprite&, int> AnimationStarted, AnimationCompleted;
    Event<VeltoAnimatedSprite&, const Clip&, const VeltoSpriteAnimationFrame&, int> FrameEvent;
    bool PlayAutomaticallyOnStart = false;
    bool PlayReverseOnStart = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool HasRun() const { return CurrentClip() && m_CurrentBehaviour; }

    Ref<VeltoSpriteAnimationData> m_AnimationData;
    int m_ClipId = 0;
    const Clip* m_CurrentClip = nullptr;
    // Shared with the step under way, because a frame event may replace it.
    std::shared_ptr<VeltoSpriteAnimationBehaviour> m_CurrentBehaviour;
    bool m_IsUsingCustomBehaviour = false;
};

/// Holds the animated sprite beside it during the global pause, and resumes only what it held itself.
class VeltoAnimatedSpritePauseHandler : public PausableBehaviour {
protected:
    void OnPaused() override;
    void OnResumed() override;

private:
    Ref<VeltoAnimatedSprite> m_HeldSprite;
};

/// A sprite whose index, alpha and visibility are numbers that a keyframe clip writes.
class VeltoAnimationCurveSprite : public VeltoSprite {
public:
    static void Describe(Fields<VeltoAnimationCurveSprite>& fields);

    float AnimationSpriteId() const { return m_AnimationSpriteId; }
    void SetAnimationSpriteId(float id);
    float IsRendererEnabled() const { return m_IsShown ? 1 : 0; }
    void SetIsRendererEnabled(float value);

    bool IsSeenBy(const Camera& camera) const override { return m_IsShown && VeltoSprite::IsSeenBy(camera); }

    bool IsAnimatingSpriteId = false, IsAnimatingAlpha = false, IsAnimatingRenderer = false;

protected:
    void OnLateFrame() override;

private:
    float m_EnabledThreshold = 0.5f;
    float m_AnimationSpriteId = 0, m_Alpha = 1, m_IsRendererEnabled = 1;
    std::optional<float> m_PrevAlpha;
    bool m_IsShown = true;
};

} // namespace plumette
