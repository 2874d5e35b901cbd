#pragma once

#include <boost/describe/enum.hpp>

namespace plumette {

/// The shape of a move over time. Each family starts gently (In), ends gently (Out) or does both.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
                    InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                    OutBounce, InOutBounce)

/// What a tween uses unless it is told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on. Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

inline float EasedValue(float from, float to, float t, Ease ease) {
    return from + (to - from) * Eased(ease, t);
}

} // namespace plumette
