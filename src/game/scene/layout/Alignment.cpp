/*
 * Places and stretches objects from the measured bounds of renderers and the positions of other
 * objects. The two aligners find a point with UnrotatedPoint and hand a position to MoveTo, which
 * adds the hard offset in proportion to how the object's scale has changed since OnCreate.
 * CenterAndScale and UniformSpacing do not share that base and have no start-up step of their own.
 * Each Realign or UpdateSpacing is a single placement, so it has to be called again after the
 * things it measures have moved.
 */
#include "game/scene/layout/Alignment.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace plumette {
namespace {

/// From the centre of a box, in the order of `ePosition`.
constexpr Vec2 kDirections[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

/// 1 on each axis where there is nothing to divide by.
Vec3 RatioOf(Vec3 size, Vec3 reference) {
    // The boolean mix picks one side on each axis instead of blending, so the infinity or NaN from
    // dividing by 0 does not reach the result.
    return glm::mix(size / reference, Vec3(1), glm::equal(reference, Vec3(0)));
}

} // namespace

Vec3 OnAxes(eAxis axes, Vec2 changed, Vec3 kept) {
    // No axis setting covers z, so it is always kept.
    return {axes == eAxis::Y_ONLY ? kept.x : changed.x, axes == eAxis::X_ONLY ? kept.y : changed.y, kept.z};
}

void Aligner::Describe(Fields<Aligner>& fields) {
    fields.Add("m_AlignOnStart", &Aligner::m_AlignOnStart).Add("m_HardOffset", &Aligner::m_HardOffset);
    fields.Method("Realign", &Aligner::Realign);
}

void Aligner::OnCreate() {
    // The baseline against which MoveTo scales the offset.
    m_InitialScale = GetTransform().WorldScale();
}

void Aligner::OnStart() {
    if (m_AlignOnStart)
        Realign();
}

void Aligner::SetHardOffset(Vec3 newHardOffset) {
    m_HardOffset = newHardOffset;
    Realign();
}

Vec3 Aligner::UnrotatedPoint(const Renderer& renderer, Transform& turned, ePosition position) {
    const Vec3 angles = turned.LocalEulerAngles();
    // Bounds follow the world axes, so those of a turned object are larger than its shape. The
    // world turn is cleared, parents' turns included, but the local angles are what is saved and
    // put back.
    turned.SetEulerAngles({});
    const Bounds bounds = renderer.WorldBounds();
    turned.SetLocalEulerAngles(angles);
    // The z of the point is that of the centre. With centre (10, 5) and extents (4, 2), UPPER_LEFT
    // is entry 5, (-1, 1), and gives (6, 7).
    return bounds.center + bounds.Extents() * Vec3(kDirections[static_cast<int>(position)], 0);
}

void Aligner::MoveTo(Vec3 position) {
    const Vec3 scale = GetTransform().WorldScale();
    // A baseline of zero means that OnCreate has not run or saw a zero scale; the present scale
    // then takes its place and the offset counts in full. Otherwise a baseline of 2 and a scale of
    // 3 turn an offset of 4 into 6.
    if (Vec2(m_InitialScale) == Vec2(0))
        m_InitialScale = scale;
    GetTransform().SetPosition(position + m_HardOffset * RatioOf(scale, m_InitialScale));
}

void AlignToRenderer::Describe(Fields<AlignToRenderer>& fields) {
    fields.Inherit<Aligner>();
    fields.Add("m_Reference", &AlignToRenderer::m_Reference).Add("m_Anchor", &AlignToRenderer::m_Anchor);
    fields.Add("m_ScalableAnchor", &AlignToRenderer::m_ScalableAnchor);
}

void AlignToRenderer::Realign() {
    if (m_Reference)
        MoveTo(UnrotatedPoint(*m_Reference, m_Reference->GetTransform(), m_Anchor));
}

Transform& AlignToRenderer::Scalable() const {
    return m_ScalableAnchor ? *m_ScalableAnchor : GetTransform();
}

void AlignRendererToTransform::Describe(Fields<AlignRendererToTransform>& fields) {
    fields.Inherit<Aligner>();
    fields.Add("m_Target", &AlignRendererToTransform::m_Target);
    fields.Add("m_Alignment", &AlignRendererToTransform::m_Alignment);
    fields.Add("m_Renderer", &AlignRendererToTransform::m_Renderer);
}

void AlignRendererToTransform::Realign() {
    if (!m_Target)
        return;
    // The target is measured unturned as well: where the renderer hangs below it, its turn would tilt
    // the bounds, and the renderer is placed in the target's unturned frame so that it turns with it.
    const Vec3 targetAngles = m_Target->LocalEulerAngles();
    m_Target->SetEulerAngles({});
    // The object is shifted by the gap between point and target: at x 2, with its point at 5 and
    // the target at 10, it goes to 7. The target's angles may only be restored after MoveTo.
    const Vec3 point = UnrotatedPoint(*m_Renderer, GetTransform(), m_Alignment);
    MoveTo(GetTransform().Position() + m_Target->Position() - point);
    m_Target->SetLocalEulerAngles(targetAngles);
}

void CenterAndScale::Describe(Fields<CenterAndScale>& fields) {
    fields.Add("m_RepositionScaleAxis", &CenterAndScale::m_RepositionScaleAxis);
    fields.Add("m_Renderer", &CenterAndScale::m_Renderer);
    fields.Add("m_LeftAnchor", &CenterAndScale::m_LeftAnchor);
    fields.Add("m_RightAnchor", &CenterAndScale::m_RightAnchor);
    fields.Method("Realign", &CenterAndScale::Realign);
}

void CenterAndScale::Realign() {
    if (!m_Renderer || !m_LeftAnchor || !m_RightAnchor)
        return;
    Transform& stretched = m_Renderer->GetTransform();
    const Vec3 left = m_LeftAnchor->Position(), right = m_RightAnchor->Position();
    stretched.SetPosition(OnAxes(m_RepositionScaleAxis, (left + right) / 2.0f, stretched.Position()));

    const Vec3 scale = stretched.LocalScale();
    // Measuring at local scale 1 makes the ratio the whole new scale, so repeated calls do not
    // compound. Anchors at x -3 and 5 span 8, and a width of 2 gives a scale of 4. Anchors level
    // with each other span 0 in y, where X_ONLY is what keeps the height.
    stretched.SetLocalScale(Vec3(1));
    const Vec3 spanning = RatioOf(glm::abs(right - left), m_Renderer->WorldBounds().size);
    stretched.SetLocalScale(OnAxes(m_RepositionScaleAxis, spanning, scale));
}

void UniformSpacing::Describe(Fields<UniformSpacing>& fields) {
    fields.Add("m_Spacing", &UniformSpacing::m_Spacing);
    fields.Method("UpdateSpacing", &UniformSpacing::UpdateSpacing);
}

void UniformSpacing::UpdateSpacing() {
    const int count = Object().ChildCount();
    // Four children get -1.5, -0.5, 0.5 and 1.5 times the spacing; a single child lands on the
    // origin.
    for (int i = 0; i < count; ++i)
        Object().Child(i).GetTransform().SetLocalPosition((i - (count - 1) / 2.0f) * m_Spacing);
}

} // namespace plumette
