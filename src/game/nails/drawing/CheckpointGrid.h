#pragma once

#include "base/OrderedMap.h"
#include "game/nails/drawing/Canvas.h"

namespace plumette {

/// A world point that remembers whether a brush has passed over it, and with what.
struct CanvasEvaluationCheckpoint {
    void SetHit(std::optional<std::string> pointID, bool isHit = true);
    bool IsWithin(Vec2 position, float squaredRadius) const;
    /// Takes the hit when it lies within the radius. True also when it had been hit before.
    bool TestHit(Vec2 position, float squaredRadius, const std::optional<std::string>& pointID);

    Vec2 Position{};
    bool IsHit = false;
    std::optional<std::string> PointID;
    /// Only on a grid that is divided into zones.
    std::optional<float> ZoneGreenValue;
};

/// Measures paint without reading pixels back: checkpoints lie over the area, and strokes mark them.
class CheckpointGrid : public Subject {
public:
    using Checkpoint = CanvasEvaluationCheckpoint;

    struct PointValue {
        /// Empty when nothing has been hit.
        std::string id;
        float share = 0;
    };

    static void Describe(Fields<CheckpointGrid>& fields);

    /// Over the box colliders on this object and below it.
    void GenerateCheckpoints();
    /// Wherever that texture of the renderer is not clear. Old points that are kept move to the new places.
    void GenerateReadableTextureCheckpoints(Renderer& objectRenderer, std::string_view textureName,
                                            bool ignoreTiling, bool deleteOldPoints);
    /// Over the renderers on `source` and below it that are on the layer; -1 for any.
    void GenerateDynamicCheckpoints(const SceneObject& source, int layer);

    std::span<const Checkpoint> Checkpoints() const { return m_Checkpoints; }
    int CheckPointCount() const { return static_cast<int>(m_Checkpoints.size()); }
    bool CheckpointsHaveBeenGenerated() const { return !m_Checkpoints.empty(); }
    const Ref<drawing::Canvas>& GetCanvas() const { return m_Canvas; }

    const std::string& ForcedEvaluationCheckpointPointID() const {
        return m_ForcedEvaluationCheckpointPointID;
    }
    /// Unless it is empty, the id marks every checkpoint, also those that are made later.
    void SetForcedEvaluationCheckpointPointID(std::string pointID);

    /// Each id's share of all the checkpoints. Without any checkpoints the forced id has it all.
    OrderedMap<std::string, float> GetPointValues() const;
    /// The first of the ids with the largest share.
    PointValue GetHighestPointValue() const;
    /// In world units.
    float CalculateBrushWidth() const;
    /// Clears the hits and keeps the ids.
    virtual void Reset();
    /// As if nothing had ever been painted.
    void ClearMarks();

protected:
    virtual void OnGenerating() {}
    virtual bool IsValidTexturePixel(Color pixel) const { return pixel.a > 0; }
    virtual Checkpoint CreateCheckpoint(Vec2 worldPosition, Vec2 textureCoord);

    float SquaredBrushRadius() const;

    std::vector<Checkpoint> m_Checkpoints;
    float m_Interval = 10;

private:
    void Append(Vec2 worldPosition, Vec2 textureCoord = {});
    std::vector<Vec2> GridOver(const Bounds& bounds) const;

    Ref<drawing::Canvas> m_Canvas;
    float m_BrushWidthApproximation = 1;
    std::string m_ForcedEvaluationCheckpointPointID;
};

} // namespace plumette
