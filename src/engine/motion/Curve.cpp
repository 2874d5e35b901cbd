/*
 * Reads keys from data and works out the number or colour between them at a given time. Both
 * constructors sort by time, which the binary searches in `Evaluate` rely on. A key's blend
 * governs the stretch that leads up to it. The two `ReadPlain` functions share `ForEachKey`, which
 * turns a single value, a list or a map into timed keys.
 */
#include "engine/motion/Curve.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/motion/Spline.h"
#include "engine/scene/Codec.h"

namespace plumette {
namespace {

template <class Visit>
void ForEachKey(const DataNode& node, Visit visit) {
    if (node.IsScalar()) {
        visit(Curve::Key{}, node);
    } else if (node.IsList()) {
        const auto items = node.Items();
        // Five items fall at 0, 0.25, 0.5, 0.75 and 1. The test for the first keeps a list of one
        // from dividing 0 by 0.
        for (size_t i = 0; i < items.size(); ++i)
            visit(Curve::Key{i == 0 ? 0 : float(i) / (items.size() - 1), 0, Ease::Linear}, items[i]);
    } else {
        for (const DataNode& entry : node.Entries())
            visit(ReadKeyTime(entry), entry);
    }
}

} // namespace

Curve::Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    std::ranges::stable_sort(m_Keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty())
        return 0;
    // This finds the first key later than `time`. Of several keys at one time the last given
    // therefore counts, and `span` below is above 0.
    const size_t next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time) - m_Keys.begin();
    if (next == 0)
        return m_Keys.front().value;
    const Key& from = m_Keys[next - 1];
    if (next == m_Keys.size() || std::holds_alternative<Hold>(m_Keys[next].blend))
        return from.value;

    const Key& to = m_Keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span;
    if (const Ease* ease = std::get_if<Ease>(&to.blend))
        return EasedValue(from.value, to.value, t, *ease);
    // `Hermite` works over t from 0 to 1, so slopes per unit of time are scaled by `span`.
    return Hermite(from.value, SlopeAt(next - 1) * span, to.value, SlopeAt(next) * span, t);
}

float Curve::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == m_Keys.size())
        return 0;
    const Key &before = m_Keys[index - 1], &key = m_Keys[index], &after = m_Keys[index + 1];
    const float rise1 = key.value - before.value, rise2 = after.value - key.value;
    // A flat side or a change of direction makes this key a turning point, where the curve levels
    // off.
    if (rise1 * rise2 <= 0)
        return 0;
    // The harmonic mean of the slopes on either side is never steep enough to overshoot.
    const float inverse = (key.time - before.time) / rise1 + (after.time - key.time) / rise2;
    // Values 0, 2, 4 at times 0, 1, 3 rise at slopes 2 and 1: the inverse is 1/2 + 2/2 = 1.5, and
    // the result 2 / 1.5 = 1.33.
    return inverse == 0 ? 0 : 2 / inverse;
}

Gradient::Gradient(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    std::ranges::stable_sort(m_Keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    if (m_Keys.empty())
        return Color::White();
    const auto to = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (to == m_Keys.begin())
        return to->color;
    const Key& from = to[-1];
    if (to == m_Keys.end())
        return from.color;
    return Lerp(from.color, to->color, InverseLerp(from.time, to->time, time));
}

KeyBlend ReadKeyBlend(std::string_view name, const DataNode& where) {
    if (name == "Smooth")
        return Smooth{};
    if (name == "Hold")
        return Hold{};
    if (const auto ease = ParseEnum<Ease>(name))
        return *ease;
    where.Fail("'" + std::string(name) + "' is not Smooth, Hold or an ease such as Linear or OutBack");
}

Curve::Key ReadKeyTime(const DataNode& entry, KeyBlend usualBlend) {
    const auto [number, blend] = SplitOnce(entry.Key(), " ");
    const auto time = ParseFloat(number);
    if (!time || !std::isfinite(*time))
        entry.Fail("'" + entry.Key() + "' is not a time");
    // An entry without a blend name takes the caller's, which is `Smooth` by default.
    return {*time, 0, blend.empty() ? usualBlend : ReadKeyBlend(Trim(blend), entry)};
}

void ReadPlain(Curve& curve, const DataNode& node) {
    std::vector<Curve::Key> keys;
    ForEachKey(node, [&](Curve::Key key, const DataNode& value) {
        keys.push_back({key.time, value.Float(), key.blend});
    });
    curve = Curve(std::move(keys));
}

void ReadPlain(Gradient& gradient, const DataNode& node) {
    std::vector<Gradient::Key> keys;
    ForEachKey(node, [&](Curve::Key key, const DataNode& value) {
        // The entry's blend is dropped here, since colours mix evenly, but an unknown name has
        // already failed in `ReadKeyTime`.
        keys.push_back({key.time, ReadAs<Color>(value)});
    });
    gradient = Gradient(std::move(keys));
}

} // namespace plumette
