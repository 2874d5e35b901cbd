/*
 * Converts colours between RGB and hue, saturation and lightness, and blends them in the latter
 * form. FromRGBA and ToRGBA do the work behind the implicit conversions, which is how AverageColor
 * can hand plain colours to Average and return its result. The constructor clamps hue instead of
 * wrapping it, so code here brings an angle back into range before building a colour.
 */
#include "toolkit/color/HSLColor.h"

#include <vector>

namespace plumette {
namespace {

// Follows one RGB channel round the circle: up from m1 to m2 over 0..60, level to 180, down to m1
// at 240, then level. ToRGBA shifts the hue by 120 either way, hence the wrap. Hue 0 gives red m2
// (at 120), green m1 (at 0) and blue m1 (at 240).
float Channel(float m1, float m2, float hue) {
    hue = Repeat(hue, 360);
    if (hue < 60)
        return m1 + (m2 - m1) * hue / 60;
    if (hue < 180)
        return m2;
    if (hue < 240)
        return m1 + (m2 - m1) * (240 - hue) / 60;
    return m1;
}

} // namespace

HSLColor::HSLColor(float h, float s, float l, float a) {
    SetH(h);
    SetS(s);
    SetL(l);
    SetA(a);
}

HSLColor HSLColor::FromRGBA(Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    const float l = (min + max) * 0.5f;
    // Greys have no hue, and delta would be a zero divisor below.
    if (min == max)
        return {0, 0, l, color.a};

    const float delta = max - min;
    const float s = delta / (l <= 0.5f ? min + max : 2 - (min + max));
    const float sector = color.r == max   ? (color.g - color.b) / delta
                         : color.g == max ? (color.b - color.r) / delta + 2
                                          : (color.r - color.g) / delta + 4;
    // Magenta (1, 0, 1) has sector -1, so -60 degrees; wrapping makes it 300, where the
    // constructor's clamp would make it red.
    return {Repeat(sector * 60, 360), s, l, color.a};
}

Color HSLColor::ToRGBA() const {
    if (m_s == 0)
        return {m_l, m_l, m_l, m_a};
    const float m2 = m_l <= 0.5f ? m_l * (1 + m_s) : m_l + m_s - m_l * m_s;
    const float m1 = 2 * m_l - m2;
    return {Channel(m1, m2, m_h + 120), Channel(m1, m2, m_h), Channel(m1, m2, m_h - 120), m_a};
}

HSLColor HSLUtility::Average(HSLColor color1, HSLColor color2, float t) {
    float h1 = color1.h(), h2 = color2.h();
    // Lifts the smaller hue a full turn when the gap exceeds half a circle: 350 and 10 become 350
    // and 370, whose midpoint 360 comes back as 0.
    if (h1 - h2 > 180)
        h2 += 360;
    else if (h2 - h1 > 180)
        h1 += 360;
    return {std::fmod(LerpUnclamped(h1, h2, t), 360.0f), LerpUnclamped(color1.s(), color2.s(), t),
            LerpUnclamped(color1.l(), color2.l(), t), LerpUnclamped(color1.a(), color2.a(), t)};
}

Color HSLUtility::AverageColor(Color color1, Color color2, float t) {
    return Average(color1, color2, t);
}

HSLColor HSLUtility::Average(std::span<const HSLColor> colors) {
    if (colors.empty())
        return Color::White();

    // Hues are summed as unit vectors, so 350 and 10 average to 0 and not 180. The sum needs no
    // division by the count, since atan2 reads just its direction.
    Vec2 hue{};
    Vec3 rest{};
    for (const HSLColor& color : colors) {
        const float angle = glm::radians(color.h());
        hue += Vec2(std::cos(angle), std::sin(angle));
        rest += Vec3(color.s(), color.l(), color.a());
    }
    rest /= static_cast<float>(colors.size());
    return {Repeat(glm::degrees(std::atan2(hue.y, hue.x)), 360), rest[0], rest[1], rest[2]};
}

Color HSLUtility::AverageColor(std::span<const Color> colors) {
    return Average(std::vector<HSLColor>(colors.begin(), colors.end()));
}

} // namespace plumette
