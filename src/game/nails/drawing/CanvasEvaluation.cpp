/*
 * Measures how much of a picture a stroke has covered, and can fill the rest by itself.
 * CanvasEvaluation tests strokes against the checkpoints of its grid, keeps a running count of
 * those hit, and after each change turns the count into a percentage and notifies its observers.
 * CanvasProgressionHelper works with the evaluation on the same object: Initialize prepares the
 * checkpoints and an autofill canvas that matches the evaluated one, and has to run before
 * InitiateCanvasAutofill.
 */
#include "game/nails/drawing/CanvasEvaluation.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/nails/drawing/DrawingHelper.h"

namespace plumette {
namespace {

// The share of the brush's width by which the strokes move on. Being below 1, it makes
// neighbouring strokes overlap and leave no gaps.
constexpr float kAutofillIncrementOverlap = 0.6f;
constexpr float kFadeTime = 0.12f;

/// One end of the autofill's strokes. It walks along an edge of the texture, and turns at the corner.
struct FillCursor {
    void Advance(float increment, Vec2 size) {
        position[axis] += increment;
        // Past the edge, the cursor is put on the corner and takes a full step along the other
        // edge. With a size of 100 by 100 and steps of 30, (90, 0) goes to (100, 30).
        if (position[axis] > size[axis]) {
            position[axis] = size[axis];
            axis = 1 - axis;
            position[axis] += increment;
        }
    }

    int axis;
    Vec2 position{};
};

} // namespace

void CanvasEvaluation::Describe(Fields<CanvasEvaluation>& fields) {
    fields.Inherit<CheckpointGrid>();
    fields.Add("m_HitPixelStep", &CanvasEvaluation::m_HitPixelStep)
        .Add("m_CompleteRatio", &CanvasEvaluation::CompleteRatio)
        .Add("m_TextureRenderer", &CanvasEvaluation::m_TextureRenderer)
        .Add("m_TextureName", &CanvasEvaluation::m_TextureName)
        .Add("m_IsGeneratePointsAtStart", &CanvasEvaluation::m_IsGeneratePointsAtStart)
        .Add("m_ForceTestHits", &CanvasEvaluation::ForceTestHits);
}

void CanvasEvaluation::OnStart() {
    if (m_IsGeneratePointsAtStart)
        GenerateReadableTextureCheckpoints();
}

void CanvasEvaluation::GenerateReadableTextureCheckpoints() {
    GenerateReadableTextureCheckpoints(*m_TextureRenderer, m_TextureName, false, true);
}

bool CanvasEvaluation::TestHits(Vec3 start, Vec3 end, const PointId& pointID) {
    if (m_IsCompleted && !ForceTestHits)
        return false;
    const float squaredRadius = SquaredBrushRadius();
    bool anyHit = false;
    DrawingHelper::ForEachStep(start, end, m_HitPixelStep, [&](Vec2 sample) {
        for (Checkpoint& checkpoint : m_Checkpoints) {
            // Read before TestHit, which can change it. With an id, points that are already hit
            // are tested again and can make the result true, but they are not counted twice.
            const bool wasHit = checkpoint.IsHit;
            if ((wasHit && !pointID) || !IsCheckpointAValidHit(checkpoint))
                continue;
            if (checkpoint.TestHit(sample, squaredRadius, pointID)) {
                anyHit = true;
                m_HitCount += wasHit ? 0 : 1;
            }
        }
    });
    UpdatePercentage();
    return anyHit;
}

// Works even when the evaluation is completed. With an id, points that are not hit also make the
// result true if the stroke passes over them, but only hit ones lower the count.
bool CanvasEvaluation::ReverseHits(Vec3 start, Vec3 end, const PointId& pointID) {
    const float squaredRadius = SquaredBrushRadius();
    bool anyInside = false;
    DrawingHelper::ForEachStep(start, end, m_HitPixelStep, [&](Vec2 sample) {
        for (Checkpoint& checkpoint : m_Checkpoints) {
            if ((!checkpoint.IsHit && !pointID) || !checkpoint.IsWithin(sample, squaredRadius))
                continue;
            anyInside = true;
            if (checkpoint.IsHit) {
                checkpoint.SetHit(pointID, false);
                --m_HitCount;
            }
        }
    });
    UpdatePercentage();
    return anyInside;
}

void CanvasEvaluation::SetHits(const PointId& pointID) {
    for (Checkpoint& checkpoint : m_Checkpoints) {
        if (IsCheckpointAValidHit(checkpoint)) {
            m_HitCount += checkpoint.IsHit ? 0 : 1;
            checkpoint.SetHit(pointID);
        }
    }
    UpdatePercentage();
}

// Sets the progress back without calling NotifyObservers here, unlike the methods that change
// hits.
void CanvasEvaluation::Reset() {
    CheckpointGrid::Reset();
    m_IsCompleted = false;
    m_Percentage = 0;
    m_HitCount = 0;
}

// The percentage is progress towards CompleteRatio, not towards all checkpoints: at a ratio of
// 0.8, 40 hits of 100 give 0.5, and 80 give 1. Without checkpoints it stays 0.
void CanvasEvaluation::UpdatePercentage() {
    m_Percentage = 0;
    if (CheckpointsHaveBeenGenerated()) {
        const float share = static_cast<float>(m_HitCount) / static_cast<float>(CheckPointCount());
        // Comparing first also covers a ratio of 0, which counts as reached and is never divided
        // by.
        m_Percentage = share >= CompleteRatio ? 1 : Clamp01(share / CompleteRatio);
        // Once set, this stays set when ReverseHits lowers the percentage again; Reset clears it.
        m_IsCompleted |= share >= CompleteRatio;
    }
    NotifyObservers();
}

void CanvasProgressionHelper::Describe(Fields<CanvasProgressionHelper>& fields) {
    fields.Add("m_AutofillCanvas", &CanvasProgressionHelper::m_AutofillCanvas);
}

CanvasEvaluation& CanvasProgressionHelper::Evaluation() const {
    return *GetComponent<CanvasEvaluation>();
}

void CanvasProgressionHelper::Initialize(Color defaultAutofillColor, float completionRatio,
                                         bool forceTestCheckpoints, bool generateCheckpoints) {
    Evaluation().CompleteRatio = completionRatio;
    Evaluation().ForceTestHits = forceTestCheckpoints;
    Initialize(defaultAutofillColor, generateCheckpoints);
}

void CanvasProgressionHelper::Initialize(Color defaultAutofillColor, bool generateCheckpoints) {
    if (generateCheckpoints)
        Evaluation().GenerateReadableTextureCheckpoints();
    m_DefaultAutofillCanvasTransparency = defaultAutofillColor.a;
    if (m_AutofillCanvas) {
        m_AutofillCanvas->ApplyCanvasProperties(*EvaluationCanvas());
        // After ApplyCanvasProperties, which clears the new texture to the canvas's own colour.
        m_AutofillCanvas->Clear(defaultAutofillColor);
    }
}

void CanvasProgressionHelper::InitiateCanvasAutofill() {
    if (!m_AutofillCanvas)
        return;
    SimulateDrawing();
    // The stored value is the alpha of the default colour. At 0 the fill is faded in; otherwise it
    // shows at once.
    if (m_DefaultAutofillCanvasTransparency == 0)
        StartRoutine(FadeAutofillRenderer());
}

void CanvasProgressionHelper::FillCanvas() {
    drawing::Canvas& canvas = *m_AutofillCanvas;
    const Vec2 size = EvaluationCanvas()->DrawnTexture()->Size();
    const float brushWidth = canvas.BrushTexture() ? canvas.BrushScale() * canvas.BrushTexture()->Width() : 0;
    // At least one pixel. Without a brush texture the width is 0, the cursors would stand still,
    // and the loop below would not end.
    const float increment = std::max(1.0f, brushWidth * kAutofillIncrementOverlap);

    canvas.RenderLine({0, 0}, {0, 0});
    // Two cursors leave the first corner along different edges and move in turn, each joined to
    // the other by a stroke. In steps of 30 the strokes run (0, 0) to (30, 0), on to (0, 30), then
    // to (60, 0), and so zigzag across to the opposite corner.
    FillCursor moving{.axis = 0}, resting{.axis = 1};
    while (resting.position.x < size.x || resting.position.y < size.y) {
        moving.Advance(increment, size);
        canvas.RenderLine(resting.position, moving.position);
        std::swap(moving, resting);
    }
}

Routine CanvasProgressionHelper::FadeAutofillRenderer() {
    const std::shared_ptr<Material> material = m_AutofillCanvas->GetRenderer()->GetMaterial();
    for (float seconds = 0; seconds <= kFadeTime; seconds += Time::Delta()) {
        material->SetColor(material->GetColor().WithAlpha(seconds / kFadeTime));
        co_await NextFrame{};
    }
    // The loop usually ends short of full alpha. With frames of 0.05 seconds it sets 0, about 0.42
    // and 0.83, and this line sets the 1.
    material->SetColor(material->GetColor().WithAlpha(1));
}

} // namespace plumette
