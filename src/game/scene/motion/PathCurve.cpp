/*
 * Samples a curve into a list of points and hands them to a tween. The points are worked out
 * before the flight begins, so starting another path on the same object does not bend one already
 * under way.
 */
#include "game/scene/motion/PathCurve.h"

#include "base/Log.h"
#include "engine/motion/Tweens.h"

namespace plumette {

Tween PathCurve::StartPath(Transform& target, Vec3 startPosition, Vec3 endPosition, int samples, Curve curve,
                           float pathTime, Callback<> onComplete) {
    return StartPath(target, startPosition, endPosition, endPosition.y - startPosition.y, samples,
                     std::move(curve), pathTime, std::move(onComplete));
}

Tween PathCurve::StartPath(Transform& target, Vec3 startPosition, Vec3 endPosition, float height, int samples,
                           Curve curve, float pathTime, Callback<> onComplete) {
    m_Curve = std::move(curve);
    m_StartPosition = startPosition;
    m_Width = endPosition.x - startPosition.x;
    m_Height = height;

    const std::vector<Vec3> path = GetLocalPath(samples);
    // With too few samples nothing moves, and the completion callback is not run.
    if (path.empty())
        return {};
    target.SetPosition(path.front());
    return Tweens::Path(target, path, pathTime).SetEase(Ease::InOutQuad).OnComplete([=, &target] {
        // Sampled points keep the start's z, and the curve need not end at 1, so the exact end is
        // set here.
        target.SetPosition(endPosition);
        onComplete();
    });
}

std::vector<Vec3> PathCurve::GetLocalPath(int nbTimes) const {
    if (nbTimes < 1) {
        Log::Warning("Cannot send a nbTimes smaller than 1.");
        return {};
    }
    std::vector<Vec3> path;
    // Both ends are included: 4 samples give t = 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= nbTimes; ++i)
        path.push_back(GetPosition(float(i) / nbTimes));
    return path;
}

} // namespace plumette
