/*
 * Moves the sections of an endless carousel and lays out the hub, a section built from three
 * parts. Layout has to come first: the virtual LayOut measures a section and stores its
 * neighbours, and the placing methods rely on both. MoveBy then shifts a section and records the
 * direction, which CheckLimits uses to send it round to the far side of a neighbour. Each shift
 * ends by recomputing the parallax layer from the new position. The hub sets its outer edges from
 * its parts before the shared layout measures them.
 */
#include "game/menu/carousel/MainMenuScrollingAnchor.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/menu/collection/CollectionSections.h"
#include "game/menu/hub/ZQDeskAnimation.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

namespace {

bool IsWideScreen() {
    constexpr float ASPECT_PRECISION = 1000;
    // The aspect is cut to three decimals first, so a screen a hair over 3:2 still counts as
    // narrow: 1.5004 gives 1500, which is not above the limit of 1500.
    return std::floor(CameraManager::Instance().MainCamera()->Aspect() * ASPECT_PRECISION) >
           1.5f * ASPECT_PRECISION;
}

void SetWorldX(Transform& transform, float x) {
    const Vec3 position = transform.Position();
    transform.SetPosition({x, position.y, position.z});
}

} // namespace

void MainMenuScrollingAnchor::Describe(Fields<MainMenuScrollingAnchor>& fields) {
    using Self = MainMenuScrollingAnchor;
    fields.Add("m_ParallaxModifier", &Self::m_ParallaxModifier).Add("m_FrontAnchor", &Self::m_FrontAnchor);
    fields.Add("m_LeftAnchor", &Self::m_LeftAnchor).Add("m_RightAnchor", &Self::m_RightAnchor);
    fields.Add("m_CenterAnchor", &Self::m_CenterAnchor)
        .Add("m_CollectionSection", &Self::m_CollectionSection);
}

void MainMenuScrollingAnchor::Initialize(MainMenuScrollingAnchor& left, MainMenuScrollingAnchor& right,
                                         const ProgressionService& service) {
    // A virtual call: for the hub it runs the override, which arranges the three parts before the
    // width is taken.
    LayOut(left, right);
    if (m_CollectionSection)
        m_CollectionSection->Initialize(service);
}

void MainMenuScrollingAnchor::LayOut(MainMenuScrollingAnchor& left, MainMenuScrollingAnchor& right) {
    // The anchors must be in their final places by now, since the width is kept until the next
    // LayOut and scales the parallax.
    m_Width = m_RightAnchor->LocalPosition().x - m_LeftAnchor->LocalPosition().x;
    m_LeftScrollingAnchor = &left;
    m_RightScrollingAnchor = &right;
}

std::string MainMenuScrollingAnchor::CollectionId() const {
    return m_CollectionSection ? EnumName(m_CollectionSection->SectionId()) : "";
}

float MainMenuScrollingAnchor::X() const {
    return GetTransform().Position().x;
}

Vec3 MainMenuScrollingAnchor::LeftSide() const {
    return m_LeftAnchor->Position();
}

Vec3 MainMenuScrollingAnchor::RightSide() const {
    return m_RightAnchor->Position();
}

Vec3 MainMenuScrollingAnchor::Center() const {
    // Without a centre anchor, the middle is half the length along world x from the left side.
    return m_CenterAnchor ? m_CenterAnchor->Position() : LeftSide() + Vec3(Length() / 2, 0, 0);
}

void MainMenuScrollingAnchor::MoveBy(float distance, float limitsWidth) {
    // The cast drops the fraction, so a move of 0.6 is stored as 0 and CheckLimits then leaves the
    // section alone.
    m_Direction = static_cast<int>(distance);
    Shift(distance, limitsWidth);
}

void MainMenuScrollingAnchor::PlaceRightOfNeighbour(float limitsWidth) {
    // Closes the gap between the two edges: with the neighbour's right side at 300 and this left
    // side at -500, the shift is 800. m_Direction stays as MoveBy left it.
    Shift(LeftAnchor().RightSide().x - LeftSide().x, limitsWidth);
}

void MainMenuScrollingAnchor::PlaceLeftOfNeighbour(float limitsWidth) {
    Shift(RightAnchor().LeftSide().x - RightSide().x, limitsWidth);
}

void MainMenuScrollingAnchor::CheckLimits(float rightLimit, float leftLimit) {
    // A section that leaves on the right goes to the left of its right neighbour, as the ring
    // joins there. Testing the direction too keeps a section past one limit from being sent round
    // while it moves back in.
    if (m_Direction > 0 && X() > rightLimit)
        PlaceLeftOfNeighbour(rightLimit - leftLimit);
    else if (m_Direction < 0 && X() < leftLimit)
        PlaceRightOfNeighbour(rightLimit - leftLimit);
}

void MainMenuScrollingAnchor::Shift(float distance, float limitsWidth) {
    SetWorldX(GetTransform(), X() + distance);
    // Must follow the move, as the parallax is worked out from the new X.
    UpdateFrontAnchor(limitsWidth);
}

void MainMenuScrollingAnchor::UpdateFrontAnchor(float limitsWidth) {
    Vec3 position = m_FrontAnchor->LocalPosition();
    // The offset is set afresh, not added up, so it cannot drift. With a modifier of 0.1, a width
    // of 1000, X at 500 and limits 4000 apart, it is 0.1 * 1000 * 500 / 2000 = 25. limitsWidth
    // must not be zero.
    position.x = m_ParallaxModifier * m_Width * X() / (limitsWidth / 2);
    m_FrontAnchor->SetLocalPosition(position);
}

void MainSectionAnchor::Describe(Fields<MainSectionAnchor>& fields) {
    using Self = MainSectionAnchor;
    fields.Add("m_BackgroundRenderer", &Self::m_BackgroundRenderer)
        .Add("m_FrontAnchor", &Self::m_FrontAnchor);
    fields.Add("m_LeftAnchor", &Self::m_LeftAnchor).Add("m_RightAnchor", &Self::m_RightAnchor);
    fields.Add("m_Resize", &Self::m_Resize).Add("m_IpadWidth", &Self::m_IpadWidth);
}

void MainSectionAnchor::Initialize() {
    constexpr float kFoldedOverlap = 10;
    m_Width = m_BackgroundRenderer->WorldBounds().size.x;
    if (!m_Resize)
        return;
    // Laid out again when the window changes shape, so the folded part must come back on a wide one.
    const bool wide = IsWideScreen();
    m_BackgroundRenderer->Object().SetActive(wide);
    float edge = m_Width / 2;
    if (!wide) {
        m_Width = m_IpadWidth;
        // A negative edge crosses the anchors over: the left one lands at 10 and the right one at
        // -10.
        edge = -kFoldedOverlap;
    }
    m_LeftAnchor->SetLocalPosition({-edge, 0, 0});
    m_RightAnchor->SetLocalPosition({edge, 0, 0});
}

void MainMenuMainScrollingAnchor::Describe(Fields<MainMenuMainScrollingAnchor>& fields) {
    using Self = MainMenuMainScrollingAnchor;
    fields.Inherit<MainMenuScrollingAnchor>();
    fields.Add("m_ZQAnimation", &Self::m_ZQAnimation).Add("m_CentralSection", &Self::m_CentralSection);
    fields.Add("m_LeftSection", &Self::m_LeftSection).Add("m_RightSection", &Self::m_RightSection);
}

void MainMenuMainScrollingAnchor::Initialize(MainMenuScrollingAnchor& left, MainMenuScrollingAnchor& right,
                                             const ProgressionService& service) {
    MainMenuScrollingAnchor::Initialize(left, right, service);
    if (m_ZQAnimation) {
        m_ZQAnimation->Initialize(ZQDeskAnimation::DEFAULT_LAYER);
        m_ZQAnimation->PlayIdle();
    }
}

void MainMenuMainScrollingAnchor::LayOut(MainMenuScrollingAnchor& left, MainMenuScrollingAnchor& right) {
    // The parts go first, because the steps below read their widths and anchors.
    for (const auto& part : {m_CentralSection, m_LeftSection, m_RightSection})
        part->Initialize();
    // Half a width out from the central edge makes the parts meet: an edge at -500 and a width of
    // 400 put the left part at -700.
    SetWorldX(m_LeftSection->GetTransform(),
              m_CentralSection->LeftAnchor().Position().x - m_LeftSection->Width() / 2);
    SetWorldX(m_RightSection->GetTransform(),
              m_CentralSection->RightAnchor().Position().x + m_RightSection->Width() / 2);
    // The hub's own edges are the outer anchors of its side parts, so they can be set only once
    // those parts stand in place.
    SetWorldX(*m_LeftAnchor, m_LeftSection->LeftAnchor().Position().x);
    SetWorldX(*m_RightAnchor, m_RightSection->RightAnchor().Position().x);
    for (const auto& part : {m_LeftSection, m_RightSection})
        part->FrontAnchor().SetParent(m_FrontAnchor);
    // Comes last, so that the width is measured between the anchors just moved.
    MainMenuScrollingAnchor::LayOut(left, right);
}

} // namespace plumette
