#pragma once

#include "base/Math.h"

#include <optional>

namespace plumette {

/// How far a pair of fingers has spread and turned since it came down.
class Pinch {
public:
    struct Change {
        float scale = 1;
        /// Anticlockwise, the shorter way round.
        float degrees = 0;
    };

    void Restart() { m_StartSpan.reset(); }

    /// The pinch starts at the first call in which the fingers are apart; until then nothing changes.
    Change Measure(Vec2 first, Vec2 second) {
        const Vec2 span = second - first;
        if (!m_StartSpan && span != Vec2(0))
            m_StartSpan = span;
        if (!m_StartSpan)
            return {};
        return {glm::length(span) / glm::length(*m_StartSpan),
                DeltaAngle(AngleOf(*m_StartSpan), AngleOf(span))};
    }

private:
    static float AngleOf(Vec2 span) { return glm::degrees(std::atan2(span.y, span.x)); }

    std::optional<Vec2> m_StartSpan;
};

} // namespace plumette
