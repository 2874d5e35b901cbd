#pragma once

// Colouring inside the lines: each green level of a zone texture is a zone, and a stroke stays in the zone
// where it began.

#include "game/nails/drawing/CanvasEvaluation.h"
#include "game/nails/drawing/TouchableCanvas.h"

namespace plumette {

class Shader;

/// A touch canvas that tells its brush the zone. Its custom brush is "Velto Studios/Drawing Brushes/Zones".
class ZoneCanvas : public TouchableCanvas {
public:
    static void Describe(Fields<ZoneCanvas>& fields);

    /// The texture is as large as the canvas.
    void SetDrawingZones(std::shared_ptr<Texture> zones);
    float CurrentZoneGreenValue() const { return m_CurrentZoneGreenValue; }
    void SetCurrentZoneGreenValue(float green);

    void ApplyCanvasProperties(drawing::Canvas& original) override;

protected:
    void OnStrokeBegan(Vec2 position) override;

private:
    void UpdateZoneBrush();

    std::shared_ptr<Texture> m_Zones;
    Ref<Renderer> m_ZonesRenderer;
    std::shared_ptr<Shader> m_OutlineShader;
    float m_CurrentZoneGreenValue = 0;
};

/// Counts a checkpoint as hit only by a stroke of its own zone. Green 0 belongs to no zone.
class ZoneCanvasEvaluation : public CanvasEvaluation {
public:
    /// In the order in which the grid met them.
    const std::vector<float>& AllZoneGreenValues() const { return m_AllZoneGreenValues; }
    /// Null when there is none, or it is a render texture.
    std::shared_ptr<Texture> ZoneTexture() const;

protected:
    void OnGenerating() override { m_AllZoneGreenValues.clear(); }
    bool IsValidTexturePixel(Color pixel) const override { return pixel.a > 0 && pixel.g > 0; }
    Checkpoint CreateCheckpoint(Vec2 worldPosition, Vec2 textureCoord) override;
    bool IsCheckpointAValidHit(const Checkpoint& checkpoint) const override;

private:
    std::vector<float> m_AllZoneGreenValues;
};

/// Fills the autofill canvas once for each zone.
class ZoneCanvasProgressionHelper : public CanvasProgressionHelper {
protected:
    void SimulateDrawing() override;
};

} // namespace plumette
