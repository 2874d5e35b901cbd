#include "engine/scene/Layers.h"

#include "engine/assets/DataNode.h"

#include <utility>

namespace plumette {
namespace {

constexpr std::pair<int, std::string_view> kNames[] = {
    {Layers::kDefault, "Default"},
    {5, "UI"},
    {8, "GUI"},
    {9, "GrabPass"},
    {10, "Screenshot"},
    {11, "PhotoBG"},
    {12, "Backdrop"},
    {13, "CardStage"},
    {30, "System"},
    {31, "VeltoNetworkHub"},
};

} // namespace

int Layers::FromName(std::string_view name) {
    for (const auto& [layer, known] : kNames) {
        if (known == name)
            return layer;
    }
    return -1;
}

std::string_view Layers::Name(int layer) {
    for (const auto& [known, name] : kNames) {
        if (known == layer)
            return name;
    }
    return {};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask = Nothing();
    for (const std::string_view name : names)
        mask = mask.With(Layers::FromName(name));
    return mask;
}

int ReadLayer(const DataNode& node) {
    const int layer = Layers::FromName(node.Text());
    if (layer < 0)
        node.Fail("there is no layer '" + node.Text() + "'");
    return layer;
}

void ReadPlain(LayerMask& mask, const DataNode& node) {
    if (node.IsScalar()) {
        mask = node.Text() == "Everything" ? LayerMask::Everything() : LayerMask::Only(ReadLayer(node));
        return;
    }
    mask = LayerMask::Nothing();
    for (const DataNode& name : node.Items())
        mask = mask.With(ReadLayer(name));
}

} // namespace plumette
