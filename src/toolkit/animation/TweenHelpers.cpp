/*
 * Ties all tweens to the global pause, and gives a path's points in world space when they are
 * asked for.
 */
#include "toolkit/animation/TweenHelpers.h"

#include "engine/motion/Tweens.h"
#include "framework/pause/PauseManager.h"

namespace plumette {

void TweenPauseHandler::Initialize() {
    PauseManager::Paused.AddOnce(&Tweens::PauseAll);
    PauseManager::Resumed.AddOnce(&Tweens::PlayAll);
}

void TweenPath::Describe(Fields<TweenPath>& fields) {
    fields.Add("m_PathPoints", &TweenPath::PathPoints).Add("m_IsLocal", &TweenPath::IsLocal);
    fields.Add("m_PathName", &TweenPath::PathName);
}

// Local points are transformed anew at each call, so the result follows the object as it moves.
std::vector<Vec3> TweenPath::GetWorldSpaceNodes() const {
    std::vector<Vec3> nodes;
    for (const Vec3 point : PathPoints)
        nodes.push_back(IsLocal ? GetTransform().TransformPoint(point) : point);
    return nodes;
}

} // namespace plumette
