#pragma once

// Frames and boxes made of several pieces, which stay joined as they are resized.

#include "engine/motion/Ease.h"
#include "game/scene/layout/Alignment.h"
#include "game/scene/layout/AspectRatioTransformer.h"

namespace plumette {

/// A frame of nine pieces: the centre scales, and the edges and corners follow it.
class NineSliceScaler : public Component {
public:
    static void Describe(Fields<NineSliceScaler>& fields);

    static bool ShouldScaleX(Aligner::ePosition anchorPosition);
    static bool ShouldScaleY(Aligner::ePosition anchorPosition);

    /// Takes the scale that suits the screen's shape.
    void Rescale();
    void ScaleTo(Vec3 scalingTarget);
    void ScaleTo(float scalingTarget) { ScaleTo(Vec3(scalingTarget)); }
    void ScaleTo(Vec3 scalingTarget, float scalingTime, Ease ease);
    void ScaleTo(float scalingTarget, float scalingTime, Ease ease) {
        ScaleTo(Vec3(scalingTarget), scalingTime, ease);
    }
    void AdjustSections();

    /// The last target, even while a tween is still on its way there.
    Vec3 CurrentScale() const { return m_CurrentScale; }

protected:
    void OnStart() override { Rescale(); }

private:
    std::vector<Ref<AlignToRenderer>> m_FrameSections;
    Ref<Transform> m_CenterFrame;
    Vec2 m_AspectMin{4, 3};
    Vec2 m_AspectMax{16, 9};
    eClampMode m_ClampMode = eClampMode::ALL_ASPECTS;
    /// From 0 to 0 leaves the scale alone.
    MinMaxFloat m_FrameScaleRange{1, 1};
    Vec3 m_CurrentScale{};
};

/// A box of two ends and a middle, which grows with its content.
class ScalableBox : public Component {
public:
    static void Describe(Fields<ScalableBox>& fields);

    void UpdateBoxSize(float contentSize);

protected:
    void OnStart() override;

private:
    void Measure();

    float m_ExtraPct = 0.2f;
    float m_DefaultSize = 0;
    Ref<SceneObject> m_LeftPiece;
    Ref<SceneObject> m_MiddlePiece;
    Ref<SceneObject> m_RightPiece;
    /// Where the moving end goes; it lies under the middle piece and moves as that is stretched.
    Ref<Transform> m_ExpendAnchor;
    bool m_IsExpendingRight = true;
    bool m_StretchTexture = false;
    bool m_ExpandVertically = false;
    /// Of the two ends together.
    float m_InitialSize = 0;
    float m_MiddleSize = 0;
};

} // namespace plumette
