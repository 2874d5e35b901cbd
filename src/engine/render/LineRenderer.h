#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace plumette {

/// Draws a band through points. Width and colour run evenly from its start to its end.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    void SetWidth(float width) { StartWidth = EndWidth = width; }
    void SetColor(Color color) { StartColor = EndColor = color; }

    Bounds LocalBounds() const override { return BuildMesh().CalculateBounds(); }
    void Draw(DrawList& list, const Camera& camera) override;

    std::vector<Vec3> Points;
    /// Whether the points are in the world rather than in the object's own space.
    bool UsesWorldSpace = false;
    float StartWidth = 1;
    float EndWidth = 1;
    Color StartColor;
    Color EndColor;

private:
    Mesh BuildMesh() const;
};

} // namespace plumette
