#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace plumette {

class MainMenuScroller;
class ParticleSystem;
class UIButton;
class VeltoSprite;

/// One thing on a shelf, with an earned and a locked look.
class MainMenuCollectionItemBase : public Component {
public:
    static constexpr std::string_view NEW_SPARKLES_PS = "NewRewardSparkles";

    static void Describe(Fields<MainMenuCollectionItemBase>& fields);

    /// A colour id, or the name of a picture. Unless given, it is the object's name.
    const std::string& ItemId() const;
    VeltoSprite& MainSprite() const { return *m_MainSprite; }
    /// The main picture of whichever look it has now.
    SceneObject& ShownPicture() const;
    bool LooksEarned() const;

    void Initialize(std::string itemId, MainMenuScroller& scroller);
    void ToggleEarned(bool earned, bool isNew);
    void ToggleMainSprite(bool on);
    /// The local scale at which a flying reward is as large as this item.
    Vec3 GetPayoffVisualFinalScale(const Transform& rewardItemParent) const;

    /// The world box around the pictures at and below an object, sparkles aside.
    static Bounds GetBounds(const SceneObject& object, Search search = Search::ActiveOnly);

protected:
    /// Makes both looks show the item's id.
    virtual void ShowItem();

    Ref<VeltoSprite> m_MainSprite;
    /// The same picture in the locked look.
    Ref<VeltoSprite> m_LockedSprite;

private:
    void OnItemTouched();

    std::string m_ItemId;
    Ref<UIButton> m_TouchButton;
    Ref<SceneObject> m_EarnedAnchor;
    Ref<SceneObject> m_LockedAnchor;

    Ref<ParticleSystem> m_NewSparkles;
};

/// A pattern or a tip, on a nail, in the colour that its reward names.
class MainMenuCollectionNail : public MainMenuCollectionItemBase {
public:
    static void Describe(Fields<MainMenuCollectionNail>& fields);

protected:
    void ShowItem() override;

private:
    /// For a pattern whose reward names none.
    std::string m_ColorId = "CLEAR_COLOR";
};

class MainMenuCollectionPolishBottle : public MainMenuCollectionItemBase {
public:
    static void Describe(Fields<MainMenuCollectionPolishBottle>& fields);

protected:
    void ShowItem() override;

private:
    std::vector<Ref<VeltoSprite>> m_RampedSprites;
};

/// A sticker or a figure.
class MainMenuCollectionSticker : public MainMenuCollectionItemBase {
public:
    static void Describe(Fields<MainMenuCollectionSticker>& fields);

    bool IsCharacter() const { return m_IsCharacter; }

private:
    bool m_IsCharacter = true;
};

} // namespace plumette
