/*
 * Marks the checkpoints that a stroke passes over, after moving them to wherever the canvas now
 * stands.
 */
#include "game/nails/polish/PlumetteCanvasEvaluation.h"

#include "engine/render/Renderer.h"
#include "game/nails/drawing/DrawingHelper.h"

namespace plumette {

bool PlumetteCanvasEvaluation::TestHits(Vec3 start, Vec3 end, const std::string& pointID) {
    FollowCanvas();
    const float squaredRadius = SquaredBrushRadius();
    const std::optional id = pointID;
    bool anyHit = false;
    DrawingHelper::ForEachStep(start, end, m_Interval, [&](Vec2 sample) {
        // Each checkpoint is tested even after a hit, because the test also does the marking.
        for (Checkpoint& checkpoint : m_Checkpoints)
            anyHit |= checkpoint.TestHit(sample, squaredRadius, id);
    });
    return anyHit;
}

void PlumetteCanvasEvaluation::OnGenerating() {
    FollowCanvas();
}

void PlumetteCanvasEvaluation::FollowCanvas() {
    if (!GetCanvas())
        return;
    const Mat4& canvasToWorld = GetCanvas()->GetRenderer()->GetTransform().LocalToWorld();
    // A canvas scaled to zero has no inverse, so the last usable placement is kept.
    if (canvasToWorld == m_CanvasToWorld || glm::determinant(canvasToWorld) == 0)
        return;
    // Undoes the old placement, then applies the new: if the canvas moves from x 2 to x 5, a
    // checkpoint at 2.5 lands on 5.5.
    const Mat4 moved = canvasToWorld * glm::inverse(m_CanvasToWorld);
    for (Checkpoint& checkpoint : m_Checkpoints)
        checkpoint.Position = moved * Vec4(checkpoint.Position, 0, 1);
    m_CanvasToWorld = canvasToWorld;
}

} // namespace plumette
