/*
 * Plays frame clips on a sprite and reports their start, frame events and end. PlayFromFrame looks
 * the clip up, picks a behaviour for its wrap mode and hands over to it; OnFrame then drives that
 * behaviour, which calls back into TriggerFrameEvent and OnAnimationCompleted. Listeners may start
 * or stop clips from inside these calls, so the order of steps matters. A pause handler beside the
 * sprite holds it during the global pause. A second kind of sprite applies its animated index,
 * alpha and visibility late in the frame.
 */
#include "toolkit/sprites/VeltoAnimatedSprite.h"

#include "engine/scene/SceneObject.h"

namespace plumette {

void VeltoAnimatedSprite::Describe(Fields<VeltoAnimatedSprite>& fields) {
    using Self = VeltoAnimatedSprite;
    fields.Inherit<VeltoSprite>();
    fields.Add("m_AnimationData", &Self::m_AnimationData).Add("m_ClipId", &Self::m_ClipId);
    fields.Add("m_PlayAutomaticallyOnStart", &Self::PlayAutomaticallyOnStart);
    fields.Add("m_PlayReverseOnStart", &Self::PlayReverseOnStart);
}

void VeltoAnimatedSprite::SetAnimationData(VeltoSpriteAnimationData* data) {
    if (data == m_AnimationData)
        return;
    // The old run ends before the data changes, because m_CurrentClip and the behaviour's own clip
    // point into the old data's list.
    Stop();
    m_CurrentClip = nullptr;
    m_AnimationData = data;
    SetClipId(0);
}

void VeltoAnimatedSprite::SetClipId(int id) {
    m_ClipId = id;
    // FindClip returns null for a clip without frames, so frame 0 exists here. An id that is not
    // found is still stored, and the picture stays.
    if (const Clip* clip = m_AnimationData ? m_AnimationData->FindClip(id) : nullptr)
        SwitchCollectionAndSprite(clip->m_ClipFrames[0].m_Sprite.atlas, clip->m_ClipFrames[0].m_Sprite.name);
}

void VeltoAnimatedSprite::PlayFromFrame(int clipId, int frame, bool playInReverse) {
    m_ClipId = clipId;
    AnimationStarted(*this, clipId);
    Stop();
    // Looked up by m_ClipId after the event, so a listener that calls SetClipId from
    // AnimationStarted changes which clip plays.
    m_CurrentClip = m_AnimationData ? m_AnimationData->FindClip(m_ClipId) : nullptr;
    if (!m_CurrentClip)
        return OnAnimationCompleted();

    const Clip::eWrapMode wrapMode = m_CurrentClip->m_WrapMode;
    // A behaviour is reused from clip to clip while its name matches the wrap mode; a custom one
    // is kept whatever the mode.
    if (!m_IsUsingCustomBehaviour &&
        (!m_CurrentBehaviour || m_CurrentBehaviour->BehaviourName() != EnumName(wrapMode)))
        m_CurrentBehaviour = MakeBehaviour(*this, wrapMode);
    const auto behaviour = m_CurrentBehaviour;
    behaviour->Play(frame, playInReverse);
}

void VeltoAnimatedSprite::PlayFromFrame(std::string_view name, int frame, bool playInReverse) {
    // An unknown name becomes -1, which is then the id that the started and completed events
    // carry.
    PlayFromFrame(m_AnimationData ? m_AnimationData->GetClipIdByName(name) : -1, frame, playInReverse);
}

void VeltoAnimatedSprite::Pause() {
    if (m_CurrentBehaviour)
        m_CurrentBehaviour->Pause();
}

void VeltoAnimatedSprite::Resume() {
    if (m_CurrentBehaviour)
        m_CurrentBehaviour->Resume();
}

void VeltoAnimatedSprite::Stop() {
    if (m_CurrentBehaviour)
        m_CurrentBehaviour->Stop();
}

void VeltoAnimatedSprite::SetRatio(float ratio) {
    // With 8 frames, a ratio of 0.5 gives clip time 4. A ratio of 1 gives time 8, for which
    // SetClipTime shows frame 7.
    if (const auto behaviour = m_CurrentBehaviour; HasRun())
        behaviour->SetClipTime(Clamp01(ratio) * m_CurrentClip->FrameCount());
}

void VeltoAnimatedSprite::SetCustomBehaviourForAllAnimations(
    std::shared_ptr<VeltoSpriteAnimationBehaviour> behaviour) {
    // Stops the outgoing behaviour while it is still the current one. A null replacement makes the
    // next PlayFromFrame build one for the clip's wrap mode.
    Stop();
    m_IsUsingCustomBehaviour = behaviour != nullptr;
    m_CurrentBehaviour = std::move(behaviour);
}

void VeltoAnimatedSprite::RemoveCustomBehaviour() {
    if (m_IsUsingCustomBehaviour)
        SetCustomBehaviourForAllAnimations(nullptr);
}

void VeltoAnimatedSprite::TriggerFrameEvent(int frameIndex) {
    if (const Clip* clip = CurrentClip())
        FrameEvent(*this, *clip, clip->m_ClipFrames.at(frameIndex), frameIndex);
}

void VeltoAnimatedSprite::OnAnimationCompleted() {
    // Cleared first, so that a listener can go on with another clip.
    m_CurrentClip = nullptr;
    AnimationCompleted(*this, m_ClipId);
}

void VeltoAnimatedSprite::OnCreate() {
    VeltoSprite::OnCreate();
    if (!GetComponent<VeltoAnimatedSpritePauseHandler>())
        Object().AddComponent<VeltoAnimatedSpritePauseHandler>();
}

void VeltoAnimatedSprite::OnStart() {
    if (PlayAutomaticallyOnStart)
        Play(m_ClipId, PlayReverseOnStart);
}

void VeltoAnimatedSprite::OnFrame() {
    if (const auto behaviour = m_CurrentBehaviour; HasRun())
        behaviour->Update();
}

void VeltoAnimatedSpritePauseHandler::OnPaused() {
    if (const auto sprite = GetComponent<VeltoAnimatedSprite>(); sprite && sprite->IsPlaying()) {
        sprite->Pause();
        m_HeldSprite = sprite;
    }
}

void VeltoAnimatedSpritePauseHandler::OnResumed() {
    // The exchange empties the handle, so a second resume without a pause between does nothing.
    if (const auto sprite = std::exchange(m_HeldSprite, nullptr))
        sprite->Resume();
}

void VeltoAnimationCurveSprite::Describe(Fields<VeltoAnimationCurveSprite>& fields) {
    using Self = VeltoAnimationCurveSprite;
    fields.Inherit<VeltoSprite>();
    fields.Add("m_IsAnimatingSpriteId", &Self::IsAnimatingSpriteId)
        .Add("m_AnimationSpriteId", &Self::m_AnimationSpriteId);
    fields.Add("m_IsAnimatingAlpha", &Self::IsAnimatingAlpha).Add("m_Alpha", &Self::m_Alpha);
    fields.Add("m_IsAnimatingRenderer", &Self::IsAnimatingRenderer)
        .Add("m_IsRendererEnabled", &Self::m_IsRendererEnabled);
    fields.Add("m_EnabledThreshold", &Self::m_EnabledThreshold);
}

void VeltoAnimationCurveSprite::SetAnimationSpriteId(float id) {
    m_AnimationSpriteId = id;
    SetSpriteId(static_cast<int>(id));
}

void VeltoAnimationCurveSprite::SetIsRendererEnabled(float value) {
    m_IsRendererEnabled = value;
    // The threshold itself counts as shown: with 0.5, a value of 0.5 shows the sprite and 0.49
    // hides it through IsSeenBy.
    m_IsShown = value >= m_EnabledThreshold;
}

void VeltoAnimationCurveSprite::OnLateFrame() {
    if (IsAnimatingSpriteId)
        SetSpriteId(RoundToInt(m_AnimationSpriteId));
    // m_PrevAlpha starts empty, so the first pass applies the alpha. After that a colour set from
    // elsewhere stays until m_Alpha changes.
    if (IsAnimatingAlpha && std::exchange(m_PrevAlpha, m_Alpha) != m_Alpha)
        SetAlpha(m_Alpha);
    if (IsAnimatingRenderer)
        SetIsRendererEnabled(m_IsRendererEnabled);
}

} // namespace plumette
