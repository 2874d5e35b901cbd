#pragma once

#include "pack/Svg.h"

#include <map>

namespace YAML {
class Node;
}

namespace plumette::pack {

/// The pictures of a movie and how they move. assets/README.md gives the format.
class Cutouts {
public:
    Cutouts(const YAML::Node& layers, const fs::path& artFolder);
    ~Cutouts();

    /// The sources of all its pictures.
    std::string PictureTexts() const;
    /// Needed once before drawing.
    void Rasterise();
    /// Around the context's origin.
    void Draw(cairo_t* context, double seconds) const;

private:
    struct Layer;
    struct Picture;

    Layer ReadLayer(const YAML::Node& node, const fs::path& artFolder);
    void Draw(cairo_t* context, const Layer& layer, double seconds, double alpha) const;

    std::vector<Layer> m_Layers;
    std::map<std::string, std::unique_ptr<Picture>> m_Pictures;
};

} // namespace plumette::pack
