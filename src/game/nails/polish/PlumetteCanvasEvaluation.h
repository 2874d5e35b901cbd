#pragma once

#include "game/nails/drawing/CheckpointGrid.h"

namespace plumette {

/// Which colour covers how much of a nail. The last colour painted over a place owns it.
class PlumetteCanvasEvaluation : public CheckpointGrid {
public:
    /// Marks what the brush covers between two world points. True when any checkpoint is marked by now.
    bool TestHits(Vec3 start, Vec3 end, const std::string& pointID);

protected:
    void OnGenerating() override;

private:
    /// A nail of another shape is zoomed to another place and size, and its checkpoints must go with it.
    void FollowCanvas();

    /// Where the canvas stood when the checkpoints were last placed.
    Mat4 m_CanvasToWorld{1};
};

} // namespace plumette
