/*
 * Gives each collection item its picture or colour, its earned or locked look and its touch area.
 * Initialize stores the id and calls the virtual ShowItem, through which nails and bottles put on
 * their own colours. ToggleEarned then switches between the two looks, and the state of the earned
 * anchor is what the other methods go by. GetBounds measures the pictures, both for the touch box
 * and for fitting a flying reward to the item.
 */
#include "game/menu/collection/CollectionItems.h"

#include "engine/input/Collider.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/Services.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/carousel/MainMenuScroller.h"
#include "game/menu/hub/VFXService.h"
#include "game/nails/ColorUtilities.h"
#include "game/scene/cameras/CameraUtilities.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

void MainMenuCollectionItemBase::Describe(Fields<MainMenuCollectionItemBase>& fields) {
    using Self = MainMenuCollectionItemBase;
    fields.Add("m_ItemId", &Self::m_ItemId).Add("m_TouchButton", &Self::m_TouchButton);
    fields.Add("m_MainSprite", &Self::m_MainSprite).Add("m_LockedSprite", &Self::m_LockedSprite);
    fields.Add("m_EarnedAnchor", &Self::m_EarnedAnchor).Add("m_LockedAnchor", &Self::m_LockedAnchor);
}

const std::string& MainMenuCollectionItemBase::ItemId() const {
    return m_ItemId.empty() ? Object().Name() : m_ItemId;
}

SceneObject& MainMenuCollectionItemBase::ShownPicture() const {
    // An item without a locked sprite gives its main one even while it is locked.
    return (LooksEarned() || !m_LockedSprite ? m_MainSprite : m_LockedSprite)->Object();
}

bool MainMenuCollectionItemBase::LooksEarned() const {
    // Without an earned anchor there is no separate look to switch, so the item counts as earned.
    return !m_EarnedAnchor || m_EarnedAnchor->IsActive();
}

void MainMenuCollectionItemBase::Initialize(std::string itemId, MainMenuScroller& scroller) {
    // Stored before ShowItem, which reads it back through ItemId. An empty id falls back to the
    // object's name there.
    m_ItemId = std::move(itemId);
    ShowItem();
    // An item without a button is still shown, but takes no touches.
    if (!m_TouchButton)
        return;
    // Measured after ShowItem, so that the touch box fits the picture just put on.
    if (const auto box = m_TouchButton->GetComponent<BoxCollider>())
        box->Size = {Vec2(GetBounds(Object()).size), 1};
    m_TouchButton->ButtonFiredResponse.AddOnce(this, &MainMenuCollectionItemBase::OnItemTouched);
    scroller.AddToCancelButtons(m_TouchButton);
}

void MainMenuCollectionItemBase::ShowItem() {
    for (const auto& sprite : {m_MainSprite, m_LockedSprite}) {
        if (sprite)
            sprite->SwitchSprite(ItemId());
    }
}

void MainMenuCollectionItemBase::ToggleEarned(bool earned, bool isNew) {
    if (m_EarnedAnchor)
        m_EarnedAnchor->SetActive(earned);
    if (m_LockedAnchor)
        m_LockedAnchor->SetActive(!earned);

    const auto effects = PlumetteServices::Get<VFXService>();
    // The sparkles are fetched once and kept, so a second call for a new item doesn't stack
    // another set on it.
    if (!isNew || m_NewSparkles || !effects)
        return;
    m_NewSparkles = effects->GetParticleSystem(NEW_SPARKLES_PS);
    if (m_NewSparkles) {
        m_NewSparkles->Object().SetParent(&Object(), Keep::LocalPose);
        m_NewSparkles->GetTransform().SetLocalPosition({0, 0, -3});
        m_NewSparkles->Play();
    }
}

void MainMenuCollectionItemBase::ToggleMainSprite(bool on) {
    m_MainSprite->SetEnabled(on);
}

void MainMenuCollectionItemBase::OnItemTouched() {
    // Only the locked look answers a touch with a voice line.
    if (!LooksEarned())
        VOController::Play(VoiceOverData::Collections_Tap_Unearned_VIP);
}

Bounds MainMenuCollectionItemBase::GetBounds(const SceneObject& object, Search search) {
    auto renderers = object.GetComponentsInChildren<Renderer>(search);
    // Particles spread well beyond the picture and would swell the box.
    std::erase_if(renderers,
                  [](const Ref<Renderer>& renderer) { return bool(renderer.As<ParticleSystem>()); });
    // With no picture left, the box is only the object's position, which callers must expect to
    // have no size.
    return renderers.empty() ? Bounds{object.GetTransform().Position()}
                             : CameraUtilities::GetBounds(renderers);
}

Vec3 MainMenuCollectionItemBase::GetPayoffVisualFinalScale(const Transform& rewardItemParent) const {
    const Vec2 visual = GetBounds(rewardItemParent.Object()).size;
    // A reward without width or height keeps its scale, as the division below would fail.
    if (visual.x <= 0 || visual.y <= 0)
        return rewardItemParent.LocalScale();
    // Width and height are fitted separately. An item of 2 by 3 and a reward of 4 by 4 at scale 1
    // give 0.5 by 0.75.
    return {Vec2(GetBounds(Object()).size) / visual * Vec2(rewardItemParent.LocalScale()), 1};
}

void MainMenuCollectionNail::Describe(Fields<MainMenuCollectionNail>& fields) {
    fields.Inherit<MainMenuCollectionItemBase>().Add("m_ColorId", &MainMenuCollectionNail::m_ColorId);
}

void MainMenuCollectionNail::ShowItem() {
    MainMenuCollectionItemBase::ShowItem();
    const auto reward = menu::Progression().GetReward(ItemId());
    // The item's own colour steps in both when no reward is found and when the reward names no
    // colour.
    const std::string& color = reward && !reward->SubType.empty() ? reward->SubType : m_ColorId;
    for (const auto& sprite : {m_MainSprite, m_LockedSprite}) {
        if (sprite)
            ColorUtilities::SetRampColor(*sprite, color, true);
    }
}

void MainMenuCollectionPolishBottle::Describe(Fields<MainMenuCollectionPolishBottle>& fields) {
    fields.Inherit<MainMenuCollectionItemBase>();
    fields.Add("m_RampedSprites", &MainMenuCollectionPolishBottle::m_RampedSprites);
}

void MainMenuCollectionPolishBottle::ShowItem() {
    // The base version is left out on purpose of the id: here it names a colour for the ramps, not
    // a picture to switch to.
    for (const auto& sprite : m_RampedSprites)
        ColorUtilities::SetRampColor(*sprite, ItemId());
}

void MainMenuCollectionSticker::Describe(Fields<MainMenuCollectionSticker>& fields) {
    // The base fields are taken in first, so a sticker is described with the id, sprites and
    // anchors that it inherits.
    fields.Inherit<MainMenuCollectionItemBase>().Add("m_IsCharacter",
                                                     &MainMenuCollectionSticker::m_IsCharacter);
}

} // namespace plumette
