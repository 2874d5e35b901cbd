#pragma once

#include "game/nails/drawing/CheckpointGrid.h"

namespace plumette {

/// How much of a drawing area has been painted. It notifies its observers after every test.
class CanvasEvaluation : public CheckpointGrid {
public:
    using PointId = std::optional<std::string>;

    static void Describe(Fields<CanvasEvaluation>& fields);

    /// The share that is hit, over the share that completes; 0..1.
    float Percentage() const { return m_Percentage; }
    /// Stays true until Reset.
    bool IsCompleted() const { return m_IsCompleted; }
    int HitCount() const { return m_HitCount; }

    using CheckpointGrid::GenerateReadableTextureCheckpoints;
    /// Anew, from its own texture renderer.
    void GenerateReadableTextureCheckpoints();

    /// Marks what the brush covers between two world points. Without an id, marked points are left alone.
    bool TestHits(Vec3 start, Vec3 end, const PointId& pointID = {});
    /// Takes the marks off again. True when the brush covered any point that was tested.
    bool ReverseHits(Vec3 start, Vec3 end, const PointId& pointID = {});
    void SetHits(const PointId& pointID);
    float GetHighestPointValuePercent() const { return GetHighestPointValue().share; }
    void Reset() override;

    float CompleteRatio = 0.8f;
    /// Goes on testing strokes after completion.
    bool ForceTestHits = false;

protected:
    void OnStart() override;
    virtual bool IsCheckpointAValidHit(const Checkpoint&) const { return true; }

    Ref<Renderer> m_TextureRenderer;
    std::string m_TextureName = "_MainTex";

private:
    void UpdatePercentage();

    float m_HitPixelStep = 10;
    bool m_IsGeneratePointsAtStart = true;
    bool m_IsCompleted = false;
    float m_Percentage = 0;
    int m_HitCount = 0;
};

/// Stands beside an evaluation, and can finish the picture by filling a second canvas and fading it in.
class CanvasProgressionHelper : public Component {
public:
    using PointId = CanvasEvaluation::PointId;

    static void Describe(Fields<CanvasProgressionHelper>& fields);

    void Initialize(Color defaultAutofillColor, float completionRatio, bool forceTestCheckpoints,
                    bool generateCheckpoints);
    /// Keeps the evaluation's settings.
    void Initialize(Color defaultAutofillColor, bool generateCheckpoints);
    void InitiateCanvasAutofill();

    CanvasEvaluation& Evaluation() const;
    const Ref<drawing::Canvas>& EvaluationCanvas() const { return Evaluation().GetCanvas(); }
    const Ref<drawing::Canvas>& AutofillCanvas() const { return m_AutofillCanvas; }
    float Percentage() const { return Evaluation().Percentage(); }
    int CheckpointHitCount() const { return Evaluation().HitCount(); }
    OrderedMap<std::string, float> GetPointValues() const { return Evaluation().GetPointValues(); }
    bool TestHits(Vec3 start, Vec3 end, const PointId& id = {}) {
        return Evaluation().TestHits(start, end, id);
    }
    bool ReverseHits(Vec3 start, Vec3 end, const PointId& id = {}) {
        return Evaluation().ReverseHits(start, end, id);
    }
    void SetHits(const PointId& id) { Evaluation().SetHits(id); }

protected:
    virtual void SimulateDrawing() { FillCanvas(); }
    /// Zig-zags from the bottom left corner to the top right one.
    void FillCanvas();

private:
    Routine FadeAutofillRenderer();

    Ref<drawing::Canvas> m_AutofillCanvas;
    float m_DefaultAutofillCanvasTransparency = 0;
};

} // namespace plumette
