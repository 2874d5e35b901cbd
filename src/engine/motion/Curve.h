#pragma once

// A number or a colour that varies over time. assets/animations/README.md shows how they are written.

#include "base/Math.h"
#include "engine/motion/Ease.h"

#include <string_view>
#include <variant>
#include <vector>

namespace plumette {

class DataNode;

/// Flows through a key without a kink, comes to rest at the turning points and ends, never overshoots.
struct Smooth {};
/// Keeps the value of the key before, then jumps.
struct Hold {};
/// How a curve gets from one key to the next.
using KeyBlend = std::variant<Smooth, Hold, Ease>;

/// A number through keys. Outside them it keeps the nearest key's value; without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// On the way to this key.
        KeyBlend blend;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value) { return Curve({{0, value}}); }
    static Curve Linear(float from, float to) { return Curve({{0, from}, {1, to, Ease::Linear}}); }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }
    bool IsEmpty() const { return m_Keys.empty(); }

private:
    float SlopeAt(size_t index) const;

    std::vector<Key> m_Keys;
};

/// Colours blended evenly between keys over 0..1. Without keys it is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }
    bool IsEmpty() const { return m_Keys.empty(); }

private:
    std::vector<Key> m_Keys;
};

/// The time and blend of a map's entry, from a key such as "0.5" or "0.5 OutBack".
Curve::Key ReadKeyTime(const DataNode& entry, KeyBlend usualBlend = {});
KeyBlend ReadKeyBlend(std::string_view name, const DataNode& where);

/// A map from times to values, a list spread evenly over 0..1, or a single value.
void ReadPlain(Curve& curve, const DataNode& node);
void ReadPlain(Gradient& gradient, const DataNode& node);

} // namespace plumette
