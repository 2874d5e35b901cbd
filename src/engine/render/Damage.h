#pragma once

#include "base/Math.h"

#include <bit>
#include <cstring>
#include <span>
#include <vector>

namespace plumette {

class Texture;

/// A rectangle of whole pixels, from `min` up to but not including `max`. Empty when it has no area.
struct PixelBox {
    IVec2 min{0};
    IVec2 max{0};

    /// The pixels that any part of the area touches.
    static PixelBox Around(Vec2 from, Vec2 to) {
        return {IVec2(glm::floor(glm::min(from, to))), IVec2(glm::ceil(glm::max(from, to)))};
    }
    static PixelBox Of(const Rect& rect) { return Around(rect.Min(), rect.Max()); }

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    IVec2 Size() const { return glm::max(max - min, 0); }
    long long Area() const { return IsEmpty() ? 0 : static_cast<long long>(Size().x) * Size().y; }
    Rect ToRect() const { return Rect::FromMinMax(Vec2(min), Vec2(max)); }

    PixelBox Grown(int pixels) const { return {min - pixels, max + pixels}; }
    PixelBox Intersection(const PixelBox& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    /// The smallest box holding both; an empty one adds nothing.
    PixelBox Union(const PixelBox& o) const {
        if (IsEmpty())
            return o;
        return o.IsEmpty() ? *this : PixelBox{glm::min(min, o.min), glm::max(max, o.max)};
    }
    bool Overlaps(const PixelBox& o) const { return !Intersection(o).IsEmpty(); }
    bool operator==(const PixelBox&) const = default;
};

/// The parts of a picture that must be drawn again, as a few boxes that never overlap, so that each pixel
/// is drawn once however many there are.
class DamageRegion {
public:
    /// Clipped to `area`, the whole of the picture.
    explicit DamageRegion(PixelBox area, size_t mostBoxes = 12) : m_Area(area), m_MostBoxes(mostBoxes) {}

    void Add(PixelBox box);
    void AddAll() { m_Boxes.assign(1, m_Area); }

    bool IsEmpty() const { return m_Boxes.empty(); }
    bool IsWhole() const { return m_Boxes.size() == 1 && m_Boxes.front() == m_Area; }
    std::span<const PixelBox> Boxes() const { return m_Boxes; }
    PixelBox Area() const { return m_Area; }
    long long PixelCount() const;

private:
    void MergeCheapest();

    PixelBox m_Area;
    size_t m_MostBoxes;
    std::vector<PixelBox> m_Boxes;
};

/// A quick 64-bit digest that tells whether what was drawn has changed. Not for security.
class Digest {
public:
    void Add(std::uint64_t word) {
        m_Value = std::rotl((m_Value ^ word) * 0x9E3779B97F4A7C15ull, 29) * 0xBF58476D1CE4E5B9ull;
    }
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, bytes += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            Add(word);
        }
        std::uint64_t rest = size;
        std::memcpy(&rest, bytes, size);
        Add(rest ^ (size << 56));
    }
    template <class T>
    void AddValue(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof(value));
    }
    void AddPointer(const void* pointer) { Add(reinterpret_cast<std::uintptr_t>(pointer)); }
    /// Which texture, its pixels as they are now, and how it is sampled.
    void AddTexture(const Texture* texture);
    std::uint64_t Value() const { return m_Value; }
    /// From now on, each texture added is also listed in `textures`, which must outlive the digest's use.
    void ListTexturesIn(std::vector<const Texture*>* textures) { m_Textures = textures; }
    /// Until called again, these textures are added without the state of their pixels, which the caller
    /// then follows itself.
    void LeaveOutPixelsOf(std::span<const Texture* const> textures) { m_WithoutPixels = textures; }

private:
    std::uint64_t m_Value = 0x6A09E667F3BCC908ull;
    std::vector<const Texture*>* m_Textures = nullptr;
    std::span<const Texture* const> m_WithoutPixels;
};

} // namespace plumette
