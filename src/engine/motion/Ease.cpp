#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace plumette {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f; // Overshoots by a tenth.

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A ball that is dropped at t = 0 and has come to rest, three bounces later, at t = 1.
float Drop(float t) {
    const float x = t * 2.75f;
    const auto bounce = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
    if (x < 1)
        return x * x;
    if (x < 2)
        return bounce(1.5f, 1 / 4.0f);
    return x < 2.5f ? bounce(2.25f, 1 / 16.0f) : bounce(2.625f, 1 / 64.0f);
}

/// The In form of a family; the other two forms are mirrored from it.
float In(Ease family, float t) {
    switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return Back(t, kBackOvershoot);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Ease::InBounce: return 1 - Drop(1 - t);
    default: return t;
    }
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;

    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0)
        return In(family, t);
    if (form == 1)
        return 1 - In(family, 1 - t);

    // Each half covers half the distance, so Back must pull harder to overshoot as far.
    const auto half = [&](float x) {
        return (ease == Ease::InOutBack ? Back(x, kBackOvershoot * 1.525f) : In(family, x)) / 2;
    };
    return t < 0.5f ? half(2 * t) : 1 - half(2 - 2 * t);
}

} // namespace plumette
