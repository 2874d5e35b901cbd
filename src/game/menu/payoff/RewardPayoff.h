#pragma once

#include "base/Event.h"
#include "content/assets/IAssetHandle.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace plumette {

class Hover;
class Material;
class ParticleSystem;
class PayoffGift;
class Renderer;
class VeltoSprite;
struct Reward;

/// The picture of a pattern that comes out of a gift.
class PayoffPattern : public Component {
public:
    static void Describe(Fields<PayoffPattern>& fields);

    void SetupPattern(std::string_view patternId, std::string_view colorID);
    Bounds PatternBounds() const;

private:
    Ref<VeltoSprite> m_Sprite;
};

/// Dims the salon, offers the gift of the level just completed, and lets its rewards fly out.
class RewardPayoff : public Component {
public:
    /// Gets the rewards as they float in their places, each with its id.
    using PayoffCallback = Callback<const std::vector<Ref<Hover>>&>;

    /// The places for one number of rewards.
    struct RewardAnchor {
        static void Describe(Fields<RewardAnchor>& fields);

        std::vector<Ref<Transform>> RewardAnchors;
    };

    static void Describe(Fields<RewardPayoff>& fields);

    /// Dims the salon and starts to load the rewards' pictures.
    void Initialize();
    void StartRewardPayoff(PayoffCallback onComplete, std::string giftColor);
    void EnableGift(std::string color);
    /// Just in front of the dimming.
    float ZDepthForRewards() const;
    void FadeoutOverlay();
    void CleanupRewards();

protected:
    void OnDestroy() override;

private:
    /// Rewards that share an asset share its load. `dress` makes a copy show this reward.
    void LoadVisual(const std::string& key, std::string id, Callback<SceneObject&> dress = {});
    void LoadReward(const Reward& reward);
    void Prepare(SceneObject& visual, std::string id);
    void ShowRewards();
    void FlyOut(SceneObject& visual, Transform& place, float z);
    void OnPartEnded();

    Ref<PayoffGift> m_RewardGift;
    Ref<SceneObject> m_GiftGodrays;
    Ref<Hover> m_RewardHoverTemplate;
    Ref<Renderer> m_RewardPayoffBackground;
    std::vector<Ref<Renderer>> m_FullscreenGodrays;
    /// For one reward, for two, and so on.
    std::vector<RewardAnchor> m_RewardAnchors;
    Ref<ParticleSystem> m_RewardsParticles;

    struct Loading {
        AssetHandlePtr handle;
        Event<> loaded;
    };

    bool m_IsFtux = false;
    std::map<std::string, Loading> m_LoadingRewardHandles;
    /// In the order in which they became ready.
    std::vector<Ref<Hover>> m_RewardHovers;
    std::shared_ptr<Material> m_FullscreenGodrayMaterial;
    Tween m_RewardShowSequence;
    /// Of the show and the line that goes with it.
    int m_PartsPlaying = 0;
    PayoffCallback m_OnPayoffComplete;
};

} // namespace plumette
