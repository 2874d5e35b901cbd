#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace plumette {

class DataNode;

/// Every object lies on one of 32 layers, by which cameras and hit tests choose what they see.
namespace Layers {

constexpr int kDefault = 0;

/// -1 for an unknown name.
int FromName(std::string_view name);
/// Empty for a layer without a name.
std::string_view Name(int layer);

} // namespace Layers

/// A set of layers. In data: a list of names, one name, or `Everything`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    static constexpr LayerMask Only(int layer) { return {layer < 0 ? 0u : 1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask With(int layer) const { return {bits | Only(layer).bits}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~Only(layer).bits}; }
    bool operator==(const LayerMask&) const = default;
};

int ReadLayer(const DataNode& node);
void ReadPlain(LayerMask& mask, const DataNode& node);

} // namespace plumette
