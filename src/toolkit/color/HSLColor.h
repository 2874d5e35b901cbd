#pragma once

#include "base/Math.h"

#include <span>

namespace plumette {

/// A colour as hue (0..360 degrees), saturation, lightness and alpha (0..1). Every channel is clamped.
class HSLColor {
public:
    HSLColor(float h, float s, float l, float a = 1);
    HSLColor(Color color) : HSLColor(FromRGBA(color)) {}
    operator Color() const { return ToRGBA(); }

    static HSLColor FromRGBA(Color color);
    Color ToRGBA() const;

    float h() const { return m_h; }
    float s() const { return m_s; }
    float l() const { return m_l; }
    float a() const { return m_a; }
    void SetH(float h) { m_h = std::clamp(h, 0.0f, 360.0f); }
    void SetS(float s) { m_s = Clamp01(s); }
    void SetL(float l) { m_l = Clamp01(l); }
    void SetA(float a) { m_a = Clamp01(a); }

private:
    float m_h, m_s, m_l, m_a;
};

/// Averages of colours whose hue goes the shorter way round the circle.
namespace HSLUtility {

HSLColor Average(HSLColor color1, HSLColor color2, float t);
Color AverageColor(Color color1, Color color2, float t);

/// White when there are no colours.
HSLColor Average(std::span<const HSLColor> colors);
Color AverageColor(std::span<const Color> colors);

} // namespace HSLUtility
} // namespace plumette
