/*
 * Resizes frames and boxes that are built from separate pieces and moves the pieces so that they
 * still meet. NineSliceScaler scales the centre first, then AdjustSections reads that scale back,
 * stretches the edges along one axis and realigns every section. ScalableBox measures its pieces
 * once, works out how much middle is needed between the two ends, stretches the middle and then
 * moves one end to an anchor. In both, the stretching has to come before the moving, because the
 * new places depend on the new sizes.
 */
#include "game/scene/layout/Frames.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

void NineSliceScaler::Describe(Fields<NineSliceScaler>& fields) {
    fields.Add("m_FrameSections", &NineSliceScaler::m_FrameSections);
    fields.Add("m_CenterFrame", &NineSliceScaler::m_CenterFrame);
    fields.Add("m_AspectMin", &NineSliceScaler::m_AspectMin);
    fields.Add("m_AspectMax", &NineSliceScaler::m_AspectMax);
    fields.Add("m_ClampMode", &NineSliceScaler::m_ClampMode);
    fields.Add("m_FrameScaleRange", &NineSliceScaler::m_FrameScaleRange);
    fields.Method("Rescale", &NineSliceScaler::Rescale);
}

// Only the top and bottom edges widen and only the left and right ones lengthen; corners match
// neither test and keep their scale.
bool NineSliceScaler::ShouldScaleX(Aligner::ePosition anchorPosition) {
    return anchorPosition == Aligner::ePosition::TOP || anchorPosition == Aligner::ePosition::BOTTOM;
}

bool NineSliceScaler::ShouldScaleY(Aligner::ePosition anchorPosition) {
    return anchorPosition == Aligner::ePosition::LEFT || anchorPosition == Aligner::ePosition::RIGHT;
}

void NineSliceScaler::Rescale() {
    const std::optional<float> ratio =
        AspectRange{m_AspectMin, m_AspectMax, m_ClampMode}.RatioAt(CurrentAspectKey());
    // No matching shape or an empty range leaves both the centre and the sections untouched.
    if (ratio && m_FrameScaleRange != MinMaxFloat{})
        ScaleTo(m_FrameScaleRange.Lerp(*ratio));
}

void NineSliceScaler::ScaleTo(Vec3 scalingTarget) {
    m_CurrentScale = scalingTarget;
    m_CenterFrame->SetLocalScale(scalingTarget);
    AdjustSections();
}

void NineSliceScaler::ScaleTo(Vec3 scalingTarget, float scalingTime, Ease ease) {
    // Set to the end value at once, while the centre only gets there by the tween. AdjustSections
    // runs on each update, so the sections keep up with the centre on the way.
    m_CurrentScale = scalingTarget;
    Tweens::Scale(*m_CenterFrame, scalingTarget, scalingTime)
        .SetEase(ease)
        .OnUpdate({this, &NineSliceScaler::AdjustSections});
}

void NineSliceScaler::AdjustSections() {
    // Read from the centre and not from m_CurrentScale, which is already at the target during a
    // tween.
    const Vec3 scale = m_CenterFrame->LocalScale();
    for (const Ref<AlignToRenderer>& section : m_FrameSections) {
        // With the centre at (3, 2), a left edge gets (1, 2, 1) and a top edge (3, 1, 1).
        if (ShouldScaleY(section->Anchor()))
            section->Scalable().SetLocalScale({1, scale.y, 1});
        else if (ShouldScaleX(section->Anchor()))
            section->Scalable().SetLocalScale({scale.x, 1, 1});
        // Comes after the stretch, since the section's hard offset depends on its scale at this
        // moment. Corners need it too, as they move without being scaled.
        section->Realign();
    }
}

void ScalableBox::Describe(Fields<ScalableBox>& fields) {
    fields.Add("m_ExtraPct", &ScalableBox::m_ExtraPct).Add("m_DefaultSize", &ScalableBox::m_DefaultSize);
    fields.Add("m_LeftPiece", &ScalableBox::m_LeftPiece);
    fields.Add("m_MiddlePiece", &ScalableBox::m_MiddlePiece);
    fields.Add("m_RightPiece", &ScalableBox::m_RightPiece);
    fields.Add("m_ExpendAnchor", &ScalableBox::m_ExpendAnchor);
    fields.Add("m_IsExpendingRight", &ScalableBox::m_IsExpendingRight);
    fields.Add("m_StretchTexture", &ScalableBox::m_StretchTexture);
    fields.Add("m_ExpandVertically", &ScalableBox::m_ExpandVertically);
}

void ScalableBox::OnStart() {
    Measure();
    if (m_DefaultSize > 0)
        UpdateBoxSize(m_DefaultSize);
}

void ScalableBox::Measure() {
    // UpdateBoxSize stretches the middle, so measuring again would take the stretched size for
    // that of one tile. A size of 0 does not count as measured and is tried again on the next
    // call.
    if (m_MiddleSize > 0)
        return;
    const auto sizeOf = [this](const SceneObject& piece) {
        const Vec3 size = piece.GetComponentInChildren<Renderer>(Search::IncludeInactive)->WorldBounds().size;
        return m_ExpandVertically ? size.y : size.x;
    };
    m_InitialSize = sizeOf(*m_LeftPiece) + sizeOf(*m_RightPiece);
    m_MiddleSize = sizeOf(*m_MiddlePiece);
}

void ScalableBox::UpdateBoxSize(float contentSize) {
    // Lets the box be sized before OnStart has run.
    Measure();
    // Content of 10 with 0.2 extra needs 12; ends of 4 together leave 8, and a middle of 2.5 gives
    // a count of 3.2. That is used as it is when the texture stretches, and becomes 4 whole tiles
    // otherwise. Content that fits within the ends gives 0.
    const float missing = contentSize * (1 + m_ExtraPct) - m_InitialSize;
    float count = missing > 0 && m_MiddleSize > 0 ? missing / m_MiddleSize : 0;
    if (!m_StretchTexture) {
        // A rounding error must not add a whole tile.
        count = std::max(0.0f, std::ceil(count - 1e-4f));
        Material& material =
            *m_MiddlePiece->GetComponentInChildren<Renderer>(Search::IncludeInactive)->GetMaterial();
        material.SetTextureScale(Material::kMainTexture,
                                 {count, material.GetTextureScale(Material::kMainTexture).y});
    }

    // The middle is scaled first because the anchor moves with it; the other end stays where it
    // is. The count replaces the x scale outright, so the middle should be authored at an x scale
    // of 1.
    Transform& middle = m_MiddlePiece->GetTransform();
    middle.SetLocalScale({count, middle.LocalScale().y, middle.LocalScale().z});
    (m_IsExpendingRight ? m_RightPiece : m_LeftPiece)->GetTransform().SetPosition(m_ExpendAnchor->Position());
}

} // namespace plumette
