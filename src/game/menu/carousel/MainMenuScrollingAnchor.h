#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plumette {

class MainMenuCollectionSection;
class ProgressionService;
class Renderer;
class ZQDeskAnimation;

/// One section of the carousel's ring.
class MainMenuScrollingAnchor : public Component {
public:
    static void Describe(Fields<MainMenuScrollingAnchor>& fields);

    /// Takes its place between its neighbours in the ring, and fills its collection section.
    virtual void Initialize(MainMenuScrollingAnchor& left, MainMenuScrollingAnchor& right,
                            const ProgressionService& service);
    /// Takes its place between its neighbours in the ring, and no more: the ring can be laid out this way
    /// before the menu is, so that what lies far off screen is known to be so from the start.
    virtual void LayOut(MainMenuScrollingAnchor& left, MainMenuScrollingAnchor& right);

    // The neighbours in the ring.
    MainMenuScrollingAnchor& LeftAnchor() const { return *m_LeftScrollingAnchor; }
    MainMenuScrollingAnchor& RightAnchor() const { return *m_RightScrollingAnchor; }
    const Ref<MainMenuCollectionSection>& CollectionSection() const { return m_CollectionSection; }
    /// Empty without a collection section.
    std::string CollectionId() const;

    // In the world.
    float X() const;
    Vec3 LeftSide() const;
    Vec3 RightSide() const;
    Vec3 Center() const;
    float Length() const { return glm::distance(LeftSide(), RightSide()); }
    bool Contains(Vec3 position) const { return LeftSide().x <= position.x && position.x <= RightSide().x; }

    void MoveBy(float distance, float limitsWidth);
    void PlaceRightOfNeighbour(float limitsWidth);
    void PlaceLeftOfNeighbour(float limitsWidth);
    /// Once its last move has taken it past a limit, it goes round to the ring's other end.
    void CheckLimits(float rightLimit, float leftLimit);

protected:
    /// The layer that moves with parallax.
    Ref<Transform> m_FrontAnchor;
    Ref<Transform> m_LeftAnchor;
    Ref<Transform> m_RightAnchor;

private:
    void Shift(float distance, float limitsWidth);
    void UpdateFrontAnchor(float limitsWidth);

    float m_ParallaxModifier = 0;
    Ref<Transform> m_CenterAnchor;
    Ref<MainMenuCollectionSection> m_CollectionSection;

    float m_Width = 0;
    int m_Direction = 0;
    Ref<MainMenuScrollingAnchor> m_LeftScrollingAnchor;
    Ref<MainMenuScrollingAnchor> m_RightScrollingAnchor;
};

/// One of the hub's three parts. One that resizes folds away on a screen of 3:2 or narrower.
class MainSectionAnchor : public Component {
public:
    static void Describe(Fields<MainSectionAnchor>& fields);

    void Initialize();

    Transform& LeftAnchor() const { return *m_LeftAnchor; }
    Transform& RightAnchor() const { return *m_RightAnchor; }
    Transform& FrontAnchor() const { return *m_FrontAnchor; }
    float Width() const { return m_Width; }

private:
    Ref<Renderer> m_BackgroundRenderer;
    Ref<Transform> m_LeftAnchor;
    Ref<Transform> m_RightAnchor;
    Ref<Transform> m_FrontAnchor;
    bool m_Resize = false;
    /// Its width when folded away.
    float m_IpadWidth = 0;

    float m_Width = 0;
};

/// The hub, which is as wide as the screen needs.
class MainMenuMainScrollingAnchor : public MainMenuScrollingAnchor {
public:
    static void Describe(Fields<MainMenuMainScrollingAnchor>& fields);

    void Initialize(MainMenuScrollingAnchor& left, MainMenuScrollingAnchor& right,
                    const ProgressionService& service) override;
    void LayOut(MainMenuScrollingAnchor& left, MainMenuScrollingAnchor& right) override;

private:
    Ref<ZQDeskAnimation> m_ZQAnimation;
    Ref<MainSectionAnchor> m_CentralSection;
    Ref<MainSectionAnchor> m_LeftSection;
    Ref<MainSectionAnchor> m_RightSection;
};

} // namespace plumette
