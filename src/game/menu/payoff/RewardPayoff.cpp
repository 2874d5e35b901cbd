/*
 * Stages the payoff of a level, from the dimmed background to the rewards in their places.
 * Initialize starts loading the pictures early, and each one becomes a hidden, hovering object
 * once its asset is ready. StartRewardPayoff then offers the gift, whose opening calls
 * ShowRewards. From there an animation and a spoken line run side by side, and the one that ends
 * last hands the rewards to the caller. CleanupRewards gives the loaded assets back and also runs
 * on destruction.
 */
#include "game/menu/payoff/RewardPayoff.h"

#include "content/assets/AssetLoader.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tweens.h"
#include "framework/core/Services.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/AssetValidator.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/collection/CollectionItems.h"
#include "game/menu/payoff/PayoffGift.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/steps/trays/ColorScrollData.h"
#include "game/scene/motion/Hover.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {

namespace {

constexpr float REWARDS_SHOW_TIME = 0.6f, REWARDS_FADE_IN_TIME = 0.2f;
constexpr Vec2 MAX_ITEM_BOUNDS{175, 175};

void SetAlpha(Material& material, float alpha) {
    material.SetColor(material.GetColor().WithAlpha(alpha));
}

} // namespace

void PayoffPattern::Describe(Fields<PayoffPattern>& fields) {
    fields.Add("m_Sprite", &PayoffPattern::m_Sprite);
}

void PayoffPattern::SetupPattern(std::string_view patternId, std::string_view colorID) {
    m_Sprite->SwitchSprite(patternId);
    ColorUtilities::SetRampColor(*m_Sprite, colorID, true);
}

Bounds PayoffPattern::PatternBounds() const {
    return m_Sprite->WorldBounds();
}

void RewardPayoff::RewardAnchor::Describe(Fields<RewardAnchor>& fields) {
    fields.Add("RewardAnchors", &RewardAnchor::RewardAnchors);
}

void RewardPayoff::Describe(Fields<RewardPayoff>& fields) {
    using Self = RewardPayoff;
    fields.Add("m_RewardGift", &Self::m_RewardGift).Add("m_GiftGodrays", &Self::m_GiftGodrays);
    fields.Add("m_RewardHoverTemplate", &Self::m_RewardHoverTemplate);
    fields.Add("m_RewardPayoffBackground", &Self::m_RewardPayoffBackground);
    fields.Add("m_FullscreenGodrays", &Self::m_FullscreenGodrays)
        .Add("m_RewardAnchors", &Self::m_RewardAnchors);
    fields.Add("m_RewardsParticles", &Self::m_RewardsParticles);
}

void RewardPayoff::Initialize() {
    // Read once and kept, since the voice lines and the telemetry later in the payoff depend on
    // it.
    m_IsFtux = menu::Ftux().CurrentFtuxStep() == eFtuxStepsType::REWARD_PAYOFF;

    SetAlpha(*m_RewardPayoffBackground->GetMaterial(), 0);
    m_RewardPayoffBackground->Object().SetActive(true);
    Tweens::Fade(m_RewardPayoffBackground->GetMaterial(), 0.35f, 0.25f);

    m_RewardHovers.clear();
    const ProgressionService& progression = menu::Progression();
    // GetLevelRewards counts levels from zero and gives an empty list for an index out of range,
    // so at level 0 nothing is loaded.
    for (const Reward& reward : progression.GetLevelRewards(progression.CurrentLevel() - 1))
        LoadReward(reward);

    // The clone keeps the fades from changing the shared material. All the rays then use the one
    // clone, so a single tween fades them together. The list must hold at least one renderer,
    // because at(0) throws otherwise.
    m_FullscreenGodrayMaterial = m_FullscreenGodrays.at(0)->SharedMaterial()->Clone();
    SetAlpha(*m_FullscreenGodrayMaterial, 0);
    for (const auto& rays : m_FullscreenGodrays)
        rays->SetSharedMaterial(m_FullscreenGodrayMaterial);
}

// Picks the asset by reward type. A type that no branch covers, or a polish with an invalid
// colour, loads nothing and so takes no place in the layout later.
void RewardPayoff::LoadReward(const Reward& reward) {
    using enum eNailViewActivity;
    const auto type = ParseEnum<eNailViewActivity>(reward.Type);
    if (type == CHARACTER || type == STICKERS) {
        const auto validator = PlumetteServices::Get<AssetValidator>();
        // An unavailable figure or sticker is replaced by the default one, and the hover then
        // carries the default's id, not the reward's.
        const std::string key =
            validator && !validator->IsAvailable(reward.Id) ? validator->DefaultSticker() : reward.Id;
        LoadVisual(key, key);
    } else if (type == POLISH && ColorUtilities::IsValidColor(reward.Id)) {
        // One asset serves all the colours of a type, so the copy must be told its own colour
        // after it is made.
        LoadVisual("ItemVisual_" + EnumName(ColorUtilities::ColorType(reward.Id)), reward.Id,
                   [reward](SceneObject& visual) {
                       visual.GetComponent<ColorScrollDataItemVisual>()->Initialize(reward.Id);
                   });
    } else if (type == PATTERNS) {
        LoadVisual("PayoffPattern", reward.Id, [reward](SceneObject& visual) {
            visual.GetComponent<PayoffPattern>()->SetupPattern(reward.Id, reward.SubType);
        });
    }
}

// Each call adds a listener to the entry for its key, but only the first starts a load. Two
// patterns thus load "PayoffPattern" once and get two copies, each dressed with its own id. The
// lambdas hold a reference to the entry, which stays valid because a std::map does not move its
// entries when others are added.
void RewardPayoff::LoadVisual(const std::string& key, std::string id, Callback<SceneObject&> dress) {
    const auto prepare = [this, id, dress](Ref<SceneObject> visual) {
        dress(*visual);
        Prepare(*visual, id);
    };
    Loading& loading = m_LoadingRewardHandles[key];
    loading.loaded.Add(this, [this, &loading, prepare] {
        AssetLoaderExtension::InstantiateAsync(this, loading.handle, {this, prepare}, &Object(), false);
    });
    if (!loading.handle)
        loading.handle = AssetLoaderExtension::Load(this, key, {this, [&loading] { loading.loaded(); }});
}

void RewardPayoff::Prepare(SceneObject& visual, std::string id) {
    const Vec2 size = MainMenuCollectionItemBase::GetBounds(visual).size;
    // A picture without an extent would divide by zero, so it keeps its scale. Clamp01 means that
    // pictures only shrink: 350 by 350 is scaled by 0.5, while 100 by 100 would give 1.75 and
    // stays at 1.
    if (size.x > 0 && size.y > 0) {
        const Vec2 fit = MAX_ITEM_BOUNDS / size;
        visual.GetTransform().SetLocalScale(visual.GetTransform().LocalScale() *
                                            Clamp01(std::max(fit.x, fit.y)));
    }
    // Hidden until FlyOut activates it, as loading may finish well before the gift is opened.
    visual.SetActive(false);
    ChangeLayersRecursively(visual, "UI");

    Hover& hover = *m_RewardHovers.emplace_back(visual.AddComponent<Hover>());
    const Hover& model = *m_RewardHoverTemplate;
    hover.HorizontalFloatDistance = model.HorizontalFloatDistance;
    hover.HorizontalFloatSpeed = model.HorizontalFloatSpeed;
    hover.VerticalFloatDistance = model.VerticalFloatDistance;
    hover.VerticalFloatSpeed = model.VerticalFloatSpeed;
    hover.RotationAmount = model.RotationAmount;
    hover.RotationSpeed = model.RotationSpeed;
    hover.Id = std::move(id);
}

void RewardPayoff::StartRewardPayoff(PayoffCallback onComplete, std::string giftColor) {
    m_OnPayoffComplete = std::move(onComplete);
    EnableGift(std::move(giftColor));
}

void RewardPayoff::EnableGift(std::string color) {
    // The colour has to be set before the gift becomes active, because PayoffGift::Show reads it
    // and can run from the gift's own start.
    m_RewardGift->GiftColor = std::move(color);
    m_RewardGift->Object().Parent()->SetActive(true);
    // The gift takes taps from the moment it shows, also while Plumette introduces the first one: a child
    // taps at once, and the taps lost while she spoke made the gift seem not to answer.
    VOController::Play(m_IsFtux ? VoiceOverData::FTUX_COLLECTION_02 : VoiceOverData::Payoff_NewReward);
    m_RewardGift->Initialize({this, &RewardPayoff::ShowRewards});
}

void RewardPayoff::ShowRewards() {
    m_GiftGodrays->SetActive(true);
    Tweens::Fade(m_FullscreenGodrayMaterial, 0.3f, 0.2f);
    if (m_RewardsParticles)
        m_RewardsParticles->Play();

    // Fixed at this moment: a picture that becomes ready later does not fly out.
    const size_t count = std::min(m_RewardHovers.size(), m_RewardAnchors.size());
    const auto flyOut = [this, count] {
        if (count == 0)
            return;
        // The layouts are sorted by size, so three rewards use index 2. That layout must have at
        // least three places, or at() throws.
        const auto& places = m_RewardAnchors[count - 1].RewardAnchors;
        // Every object leaves the gift at the depth of the layout's first place.
        const float z = places.at(0)->Position().z;
        for (size_t i = 0; i < count; ++i)
            FlyOut(m_RewardHovers[i]->Object(), *places.at(i), z);
    };
    // Set before either part starts. The sequence and the spoken line must each report to
    // OnPartEnded once. With rewards the sequence lasts 0.2 + 0.6 + 1.5 + 0.3 = 2.6 seconds,
    // without them 2.0.
    m_PartsPlaying = 2;
    m_RewardShowSequence = Tweens::Sequence(this)
                               .AppendInterval(0.2f)
                               .AppendCallback(flyOut)
                               .AppendInterval((count > 0 ? REWARDS_SHOW_TIME : 0) + 1.5f)
                               .Append(Tweens::Fade(m_FullscreenGodrayMaterial, 0, 0.3f))
                               .AppendCallback({this, &RewardPayoff::OnPartEnded});

    std::string_view line = menu::Progression().IsMaxLevel()
                                ? VoiceOverData::Payoff_NewReward_CollectionComplete
                                : VoiceOverData::Payoff_NewReward_Items;
    menu::SpeakThen(m_IsFtux ? VoiceOverData::FTUX_COLLECTION_03 : line, {this, &RewardPayoff::OnPartEnded});
    if (m_IsFtux)
        menu::LogFtuxEvent("FTUXReceiveRewards");
}

void RewardPayoff::FlyOut(SceneObject& visual, Transform& place, float z) {
    Transform& transform = visual.GetTransform();
    visual.SetActive(true);
    // The parent comes first, then the world position of the gift. The object thus starts at the
    // gift but has its place as origin, and the move to local zero below brings it home.
    transform.SetParent(&place, Keep::LocalPose);
    transform.SetPosition({Vec2(m_RewardGift->GetTransform().Position()), z});
    // The tween takes the fitted scale as its target, so this must come before the scale is set to
    // zero.
    Tweens::Scale(transform, transform.LocalScale(), REWARDS_FADE_IN_TIME);
    transform.SetLocalScale(Vec3(0));
    Tweens::LocalMove(transform, {}, REWARDS_SHOW_TIME).SetEase(Ease::OutCirc);
    for (const auto& sprite : visual.GetComponentsInChildren<VeltoSprite>()) {
        sprite->SetAlpha(0);
        Tweens::Fade(*sprite, 1, REWARDS_FADE_IN_TIME);
    }
}

void RewardPayoff::OnPartEnded() {
    // The first part to end only lowers the count from 2 to 1; the second goes on to put the gift
    // away and call back.
    if (--m_PartsPlaying != 0)
        return;
    m_RewardGift->Object().SetActive(false);
    m_GiftGodrays->SetActive(false);
    AudioManager::Instance().PlayMenuMusic(true);
    std::exchange(m_OnPayoffComplete, nullptr)(m_RewardHovers);
}

float RewardPayoff::ZDepthForRewards() const {
    return m_RewardPayoffBackground->GetTransform().Position().z - 1;
}

void RewardPayoff::FadeoutOverlay() {
    Tweens::Fade(m_RewardPayoffBackground->GetMaterial(), 0, 0.3f)
        .OnComplete({this, [this] { m_RewardPayoffBackground->Object().SetActive(false); }});
}

void RewardPayoff::CleanupRewards() {
    if (m_GiftGodrays)
        m_GiftGodrays->SetActive(false);
    // Stops the steps still waiting, so that no reward flies out after its asset is unloaded.
    m_RewardShowSequence.Kill();
    for (auto& [key, loading] : m_LoadingRewardHandles)
        AssetLoaderExtension::Unload(this, loading.handle);
    m_LoadingRewardHandles.clear();
}

void RewardPayoff::OnDestroy() {
    CleanupRewards();
}

} // namespace plumette
