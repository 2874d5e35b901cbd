// Plumette's two appearances at the end of a club design: with a heart, and with a gift.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace plumette {

class IAssetHandle;
class Texture;
class VeltoAnimator;
class WorldSpaceMask;

/// Loads a puppet below its object, and plays the puppet's entrance followed by its idle loop.
class PayoffPuppet : public Component {
public:
    static void Describe(Fields<PayoffPuppet>& fields);

    /// Starts the load; call it some frames ahead.
    void Initialize();
    /// A puppet that is still loading enters as soon as it has arrived.
    virtual void PlayIn();
    void PlayIdle();

protected:
    explicit PayoffPuppet(const char* assetKey) : m_AssetKey(assetKey) {}

    void OnDestroy() override;
    virtual Ref<VeltoAnimator> OnAnimatorInstantiated(SceneObject& puppet);
    /// Holds the last pose, and then calls back.
    void PlayOnce(const std::string& animation, Callback<> onCompleted);

private:
    void OnAnimatorLoaded();

    const char* m_AssetKey;
    std::string m_IdleAnimation, m_InAnimation;
    std::shared_ptr<IAssetHandle> m_AnimatorHandle;
    Ref<VeltoAnimator> m_ZQAnimator;
    bool m_IsDue = false;
};

/// Pops up with a heart when the last nail matches.
class ZQHeartAnimator : public PayoffPuppet {
public:
    static void Describe(Fields<ZQHeartAnimator>& fields);

    ZQHeartAnimator() : PayoffPuppet("ZQHeartVIPPuppet") {}

    void PlayIn() override;
    void PlayOut();

protected:
    Ref<VeltoAnimator> OnAnimatorInstantiated(SceneObject& puppet) override;

private:
    std::string m_OutAnimation;
    AudioClipPtr m_InSFX, m_GiggleSFX, m_OutSFX;
};

/// The root of the heart puppet: cuts its pieces to the window that it appears in.
class ZQHeartMaskAnchor : public Component {
public:
    static void Describe(Fields<ZQHeartMaskAnchor>& fields);

    Ref<VeltoAnimator> GetAnimator() const { return m_Animator; }
    void ApplyMask();

private:
    Ref<VeltoAnimator> m_Animator;
    Ref<Transform> m_Anchor;
    std::vector<Ref<WorldSpaceMask>> m_WorldSpaceMasks;
    std::shared_ptr<Texture> m_WorldSpaceMaskTexture;
};

/// Brings the gift of a new level.
class ZQPayoffAnimator : public PayoffPuppet {
public:
    ZQPayoffAnimator() : PayoffPuppet("VipZQGiftPayoffPuppet") {}
};

} // namespace plumette
