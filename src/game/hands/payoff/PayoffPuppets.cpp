/*
 * Loads a puppet below the component's object and plays its entrance, its idle loop and, for the
 * heart, an exit with sounds. A PlayIn that comes before the animator leaves m_IsDue set, and the
 * puppet's arrival then starts the entrance itself. The heart puppet supplies its animator through
 * the component at its root, which masks the pieces first.
 */
#include "game/hands/payoff/PayoffPuppets.h"

#include "content/assets/AssetLoader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "media/audio/AudioManager.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "toolkit/timing/DelayCall.h"
#include "ui/widgets/masks/WorldSpaceMask.h"

namespace plumette {
namespace {

constexpr float kGiggleSfxDelay = 1.46f;
constexpr float kOutSfxDelay = 0.35f;

} // namespace

void PayoffPuppet::Describe(Fields<PayoffPuppet>& fields) {
    fields.Add("m_IdleAnimation", &PayoffPuppet::m_IdleAnimation)
        .Add("m_InAnimation", &PayoffPuppet::m_InAnimation);
}

void PayoffPuppet::Initialize() {
    // The handle doubles as the mark that a load was started, so PlayIn can call this again
    // without loading twice.
    if (!m_AnimatorHandle)
        m_AnimatorHandle =
            AssetLoaderExtension::Load(this, m_AssetKey, {this, &PayoffPuppet::OnAnimatorLoaded});
}

void PayoffPuppet::OnAnimatorLoaded() {
    const auto adopt = [this](Ref<SceneObject> puppet) {
        m_ZQAnimator = OnAnimatorInstantiated(*puppet);
        // The qualified call goes past an override: ZQHeartAnimator::PlayIn has already started
        // its sounds, and a virtual call would play them a second time.
        if (m_IsDue)
            PayoffPuppet::PlayIn();
    };
    AssetLoaderExtension::InstantiateAsync(this, m_AnimatorHandle, {this, adopt}, &Object(), false);
}

Ref<VeltoAnimator> PayoffPuppet::OnAnimatorInstantiated(SceneObject& puppet) {
    return puppet.GetComponent<VeltoAnimator>();
}

void PayoffPuppet::OnDestroy() {
    AssetLoaderExtension::Unload(this, m_AnimatorHandle);
}

void PayoffPuppet::PlayIn() {
    m_IsDue = true;
    Initialize();
    // The wait of one frame lets a clip that cut the entrance short begin, so PlayIdle finds the
    // animator busy and leaves the exit alone.
    PlayOnce(m_InAnimation, {this, [this] { DelayCall::ByOneFrame({this, &PayoffPuppet::PlayIdle}); }});
}

void PayoffPuppet::PlayIdle() {
    // The entrance also reports its end when the exit cuts it short.
    if (m_ZQAnimator && !m_ZQAnimator->IsPlaying())
        m_ZQAnimator->Play(m_IdleAnimation, {.wrapMode = WrapMode::Loop});
}

void PayoffPuppet::PlayOnce(const std::string& animation, Callback<> onCompleted) {
    // Before the animator has arrived nothing plays, and onCompleted is dropped.
    if (m_ZQAnimator)
        m_ZQAnimator->Play(animation, {.wrapMode = WrapMode::ClampForever, .clipEndedCallback = onCompleted});
}

void ZQHeartAnimator::Describe(Fields<ZQHeartAnimator>& fields) {
    fields.Inherit<PayoffPuppet>()
        .Add("m_OutAnimation", &ZQHeartAnimator::m_OutAnimation)
        .Add("m_InSFX", &ZQHeartAnimator::m_InSFX)
        .Add("m_GiggleSFX", &ZQHeartAnimator::m_GiggleSFX)
        .Add("m_OutSFX", &ZQHeartAnimator::m_OutSFX);
}

Ref<VeltoAnimator> ZQHeartAnimator::OnAnimatorInstantiated(SceneObject& puppet) {
    const auto anchor = puppet.GetComponent<ZQHeartMaskAnchor>();
    // The mask is set before the animator is returned, and so before the entrance can start.
    anchor->ApplyMask();
    return anchor->GetAnimator();
}

void ZQHeartAnimator::PlayIn() {
    AudioManager::Instance().PlaySFX(m_InSFX);
    // Both sounds count from this call and not from the clip, so a puppet that arrives late does
    // not shift them.
    DelayCall::BySeconds(kGiggleSfxDelay, {this, [this] { AudioManager::Instance().PlaySFX(m_GiggleSFX); }});
    PayoffPuppet::PlayIn();
}

void ZQHeartAnimator::PlayOut() {
    DelayCall::BySeconds(kOutSfxDelay, {this, [this] { AudioManager::Instance().PlaySFX(m_OutSFX); }});
    // Switching off this object hides the puppet below it as well.
    PlayOnce(m_OutAnimation, {this, [this] { Object().SetActive(false); }});
}

void ZQHeartMaskAnchor::Describe(Fields<ZQHeartMaskAnchor>& fields) {
    fields.Add("m_Animator", &ZQHeartMaskAnchor::m_Animator)
        .Add("m_Anchor", &ZQHeartMaskAnchor::m_Anchor)
        .Add("m_WorldSpaceMasks", &ZQHeartMaskAnchor::m_WorldSpaceMasks)
        .Add("m_WorldSpaceMaskTexture", &ZQHeartMaskAnchor::m_WorldSpaceMaskTexture);
}

void ZQHeartMaskAnchor::ApplyMask() {
    // Without an anchor the pieces stay as they are.
    if (!m_Anchor)
        return;
    for (const auto& mask : m_WorldSpaceMasks)
        mask->SetMask(m_Anchor, m_WorldSpaceMaskTexture);
}

} // namespace plumette
