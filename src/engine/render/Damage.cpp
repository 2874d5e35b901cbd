#include "engine/render/Damage.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace plumette {

namespace {

/// What is left of `box` once `hole` is cut out of it: up to four boxes that do not overlap.
std::vector<PixelBox> Cut(const PixelBox& box, const PixelBox& hole) {
    std::vector<PixelBox> pieces;
    const auto keep = [&](PixelBox piece) {
        if (!piece.IsEmpty())
            pieces.push_back(piece);
    };
    const int low = std::max(box.min.y, hole.min.y), high = std::min(box.max.y, hole.max.y);
    keep({box.min, {box.max.x, hole.min.y}});
    keep({{box.min.x, hole.max.y}, box.max});
    keep({{box.min.x, low}, {hole.min.x, high}});
    keep({{hole.max.x, low}, {box.max.x, high}});
    return pieces;
}

} // namespace

void DamageRegion::Add(PixelBox box) {
    box = box.Intersection(m_Area);
    if (box.IsEmpty())
        return;
    for (size_t i = 0; i < m_Boxes.size(); ++i) {
        const PixelBox other = m_Boxes[i];
        if (!other.Overlaps(box))
            continue;
        if (other.Intersection(box) == box)
            return;
        if (other.Intersection(box) == other) {
            m_Boxes.erase(m_Boxes.begin() + static_cast<std::ptrdiff_t>(i--));
            continue;
        }
        // What the other box lacks is added apart, piece by piece.
        for (const PixelBox& piece : Cut(box, other))
            Add(piece);
        return;
    }
    m_Boxes.push_back(box);
    while (m_Boxes.size() > m_MostBoxes)
        MergeCheapest();
}

void DamageRegion::MergeCheapest() {
    // The two whose joining costs the fewest pixels drawn needlessly become one.
    size_t bestA = 0, bestB = 1;
    long long bestCost = std::numeric_limits<long long>::max();
    for (size_t a = 0; a < m_Boxes.size(); ++a)
        for (size_t b = a + 1; b < m_Boxes.size(); ++b) {
            const long long cost =
                m_Boxes[a].Union(m_Boxes[b]).Area() - m_Boxes[a].Area() - m_Boxes[b].Area();
            if (cost < bestCost)
                bestCost = cost, bestA = a, bestB = b;
        }
    PixelBox joined = m_Boxes[bestA].Union(m_Boxes[bestB]);
    m_Boxes.erase(m_Boxes.begin() + static_cast<std::ptrdiff_t>(bestB));
    m_Boxes.erase(m_Boxes.begin() + static_cast<std::ptrdiff_t>(bestA));
    // Whatever the joined box overlaps joins it too, and so on, so that the count only falls.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < m_Boxes.size(); ++i) {
            if (m_Boxes[i].Overlaps(joined)) {
                joined = joined.Union(m_Boxes[i]);
                m_Boxes.erase(m_Boxes.begin() + static_cast<std::ptrdiff_t>(i));
                grew = true;
                break;
            }
        }
    }
    m_Boxes.push_back(joined);
}

void Digest::AddTexture(const Texture* texture) {
    AddPointer(texture);
    if (!texture)
        return;
    if (m_Textures)
        m_Textures->push_back(texture);
    texture->NoticeArrivals();
    if (std::ranges::find(m_WithoutPixels, texture) == m_WithoutPixels.end())
        Add(texture->Version());
    Add(static_cast<std::uint64_t>(texture->Filter) | static_cast<std::uint64_t>(texture->Wrap) << 8 |
        static_cast<std::uint64_t>(texture->Format) << 16 |
        static_cast<std::uint64_t>(texture->AllowsMipmaps) << 24);
}

long long DamageRegion::PixelCount() const {
    long long count = 0;
    for (const PixelBox& box : m_Boxes)
        count += box.Area();
    return count;
}

} // namespace plumette
