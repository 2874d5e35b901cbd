/*
 * Builds the ready-made transform tweens on top of `To` and `Make`. A Channel names the getter and
 * setter of one value, and the helpers combine it with a way of moving: the whole vector, one
 * axis, a turn or a punch. Start values are read when a tween is first shown, not when it is made,
 * so tweens in a sequence follow on from one another.
 */
#include "engine/motion/Tweens.h"

namespace plumette::Tweens {
namespace {

/// One of a transform's three-part values.
struct Channel {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Channel kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};

// The bound functions hold a bare pointer to the transform. Passing it as the target too ends the
// tween once it is gone, before they are called again.
Tween Whole(Transform& target, Channel channel, Vec3 to, float seconds) {
    return To<Vec3>(target, std::bind_front(channel.get, &target), std::bind_front(channel.set, &target), to,
                    seconds);
}

Tween OneAxis(Transform& target, Channel channel, int axis, float to, float seconds) {
    const auto get = [&target, channel, axis] { return (target.*channel.get)()[axis]; };
    const auto set = [&target, channel, axis](float part) {
        // Reads the whole vector again at each step and replaces one part, so an X and a Y tween
        // can run on the same transform at once.
        Vec3 value = (target.*channel.get)();
        value[axis] = part;
        (target.*channel.set)(value);
    };
    return To<float>(target, get, set, to, seconds);
}

Tween Turn(Transform& target, Channel channel, Vec3 to, float seconds) {
    const auto nearStart = [&target, channel, to] {
        const Vec3 from = (target.*channel.get)();
        // Moves the start, not the end, by whole turns: from 350 to 10 the difference is 20, so it
        // runs from -10 to 10 and finishes on exactly the angle asked for.
        return to - Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    };
    return To<Vec3>(target, nearStart, std::bind_front(channel.set, &target), to, seconds);
}

/// The share of a punch that shows at `t`. Each swing is longer and weaker than the one before.
float PunchAt(float t, int swings, float elasticity, Ease ease) {
    // Makes the lengths 1, 2, 3 and so on add up to 1. Four swings give a unit of 0.1 and lengths
    // of 0.1, 0.2, 0.3 and 0.4.
    const float unit = 2.0f / (swings * (swings + 1));
    float from = 0;
    for (int swing = 0; swing < swings && t < 1; ++swing) {
        // Four swings reach for 1, -0.75, 0.5 and 0, with the negative one scaled by the
        // elasticity. The last is 0, so that the punch ends at rest.
        const float strength = swing + 1 == swings ? 0 : 1 - float(swing) / swings;
        const float to = swing % 2 == 0 ? strength : -strength * elasticity;
        const float length = unit * (swing + 1);
        if (t < length)
            return EasedValue(from, to, t / length, ease);
        t -= length;
        from = to;
    }
    // Reached at the end, or when rounding leaves a little of `t` over.
    return 0;
}

Tween Punch(Transform& target, Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // At least one swing out and one back. A vibrato of 10 over 0.5 seconds gives 5.
    const int swings = std::max(2, int(vibrato * seconds));
    return Make(target, seconds, [=, &target]() -> Step {
        // The rest value is read once and each step sets an offset from it, so nothing
        // accumulates.
        return [=, &target, rest = (target.*channel.get)()](float t, Ease ease) {
            (target.*channel.set)(rest + punch * PunchAt(t, swings, Clamp01(elasticity), ease));
        };
    });
}

} // namespace

Tween Move(Transform& target, Vec3 to, float seconds) {
    return Whole(target, kPosition, to, seconds);
}

Tween MoveX(Transform& target, float to, float seconds) {
    return OneAxis(target, kPosition, 0, to, seconds);
}

Tween MoveY(Transform& target, float to, float seconds) {
    return OneAxis(target, kPosition, 1, to, seconds);
}

Tween LocalMove(Transform& target, Vec3 to, float seconds) {
    return Whole(target, kLocalPosition, to, seconds);
}

Tween LocalMoveX(Transform& target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(Transform& target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, 1, to, seconds);
}

Tween Scale(Transform& target, Vec3 to, float seconds) {
    return Whole(target, kScale, to, seconds);
}

Tween Scale(Transform& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Rotate(Transform& target, Vec3 to, float seconds) {
    return Turn(target, kAngles, to, seconds);
}

Tween LocalRotate(Transform& target, Vec3 to, float seconds) {
    return Turn(target, kLocalAngles, to, seconds);
}

Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, kScale, punch, seconds, vibrato, elasticity);
}

// Works on the local position, so the target still follows a parent that moves meanwhile.
Tween PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, kLocalAngles, punch, seconds, vibrato, elasticity);
}

Tween Path(Transform& target, std::vector<Vec3> points, float seconds, PathType type, int resolution) {
    return Make(target, seconds, [=, &target]() mutable -> Step {
        // Changes the captured copy of the points, hence `mutable`. The step is kept after the
        // first call, so the start point goes in once even if the tween loops or restarts.
        points.insert(points.begin(), target.Position());
        return [&target, path = Spline(points, type, resolution)](float t, Ease ease) {
            target.SetPosition(path.At(Eased(ease, t)));
        };
    });
}

} // namespace plumette::Tweens
