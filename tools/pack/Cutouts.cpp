/*
 * Reads a tree of moving picture layers from YAML and draws it with cairo as it stands at a given
 * time. The constructor loads the text of each named SVG once, and layers share it through
 * pointers. Rasterise then turns the texts into pixels and has to come before Draw, which walks
 * the tree and hands time, opacity and transform down from parent to child. Each moving property
 * is a Track, which finds its value between two keys.
 */
#include "pack/Cutouts.h"

#include "pack/Tables.h"

#include <cairo.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace plumette::pack {
namespace {

using Ease = double (*)(double);

/// Small pictures are drawn from twice their size, to stay sharp when they grow.
constexpr int kLargestDoubledSide = 1024;

// Each ease takes 0 to 0 and 1 to 1. "spring" goes past its goal on the way: at t = 2/3 it gives
// about 1.11.
Ease EaseNamed(const YAML::Node& name) {
    static const std::map<std::string, Ease> kEases{
        {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
        {"linear", [](double t) { return t; }},
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"spring", [](double t) { return 1 + (t - 1) * (t - 1) * (3 * (t - 1) + 2); }},
    };
    const auto found = kEases.find(name.Scalar());
    if (found == kEases.end())
        throw YAML::Exception(name.Mark(), "unknown ease " + name.Scalar());
    return found->second;
}

/// A number that changes with time.
class Track {
public:
    Track(const YAML::Node& node, double fallback) {
        const Ease smooth = EaseNamed(YAML::Node("smooth"));
        if (!node || !node.IsMap()) {
            m_Keys[0] = {node ? node.as<double>() : fallback, smooth};
            return;
        }
        for (const auto& entry : node) {
            const YAML::Node key = entry.second;
            m_Keys[entry.first.as<double>()] = key.IsSequence() ? Key{key[0].as<double>(), EaseNamed(key[1])}
                                                                : Key{key.as<double>(), smooth};
        }
        // Sees to it that there is a key at 0, which At relies on. With keys 1: 5 and 2: 9 it gets
        // the value 5, so the track rests at 5 for the first second. An empty map gets the
        // fallback.
        m_Keys.try_emplace(0, m_Keys.empty() ? Key{fallback, smooth} : m_Keys.begin()->second);
    }

    double At(double seconds) const {
        // A time before 0 counts as 0, so the key at 0 is never after it and the step back to the
        // previous key is valid.
        const auto next = m_Keys.upper_bound(std::max(seconds, 0.0));
        const auto& [start, from] = *std::prev(next);
        if (next == m_Keys.end())
            return from.Value;
        // The ease is that of the key being approached. From 0 at second 0 to 10 at second 2,
        // second 0.5 is progress 0.25; "smooth" makes that 0.156, and the value is 1.56.
        const double progress = std::max(seconds - start, 0.0) / (next->first - start);
        return std::lerp(from.Value, next->second.Value, next->second.Arrival(progress));
    }

private:
    struct Key {
        double Value;
        Ease Arrival;
    };

    std::map<double, Key> m_Keys;
};

} // namespace

struct Cutouts::Picture {
    std::string Text;
    std::array<double, 2> Pivot{};
    int Scale = 1;
    std::shared_ptr<cairo_surface_t> Pixels;
};

struct Cutouts::Layer {
    Track X, Y, Rotation, Scale, Squash, Alpha;
    // Seconds by which this layer and its children lag behind the parent's time.
    double Delay;
    /// By the time from which each shows.
    std::map<double, const Picture*> Pictures;
    std::optional<std::array<double, 4>> Crop;
    std::vector<Layer> Children;
};

Cutouts::Cutouts(const YAML::Node& layers, const fs::path& artFolder) {
    for (const YAML::Node& layer : layers)
        m_Layers.push_back(ReadLayer(layer, artFolder));
}

// Defined here because destroying the members needs the complete Layer and Picture, which the
// header merely declares.
Cutouts::~Cutouts() = default;

Cutouts::Layer Cutouts::ReadLayer(const YAML::Node& node, const fs::path& artFolder) {
    RequireKnownKeys(
        node, {"picture", "crop", "x", "y", "rotation", "scale", "squash", "alpha", "delay", "layers"});
    Layer layer{{node["x"], 0},      {node["y"], 0},     {node["rotation"], 0},      {node["scale"], 1},
                {node["squash"], 1}, {node["alpha"], 1}, node["delay"].as<double>(0)};
    const auto show = [&](double from, const std::string& name) {
        auto& picture = m_Pictures[name];
        if (!picture)
            picture = std::make_unique<Picture>(Picture{ReadFile(artFolder / (name + ".svg"))});
        // The picture is owned through a pointer in m_Pictures, so this address stays good while
        // that map grows.
        layer.Pictures[from] = picture.get();
    };
    if (const YAML::Node picture = node["picture"]; picture && picture.IsMap()) {
        for (const auto& entry : picture)
            show(entry.first.as<double>(), entry.second.as<std::string>());
    } else if (picture) {
        show(0, picture.as<std::string>());
    }
    if (node["crop"])
        layer.Crop = node["crop"].as<std::array<double, 4>>();
    for (const YAML::Node& child : node["layers"])
        layer.Children.push_back(ReadLayer(child, artFolder));
    return layer;
}

std::string Cutouts::PictureTexts() const {
    std::string texts;
    // In order of name, so the same pictures always give the same text, whatever the order of the
    // layers.
    for (const auto& [name, picture] : m_Pictures)
        texts += picture->Text;
    return texts;
}

void Cutouts::Rasterise() {
    for (auto& [name, picture] : m_Pictures) {
        const Svg svg(picture->Text);
        // The longer side decides: 1024 is doubled to 2048, while 1025 stays as it is. Draw
        // divides by this scale again.
        const int scale = picture->Scale =
            std::max(svg.PixelWidth(), svg.PixelHeight()) > kLargestDoubledSide ? 1 : 2;
        picture->Pivot = svg.Pivot;
        picture->Pixels.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, svg.PixelWidth() * scale,
                                                         svg.PixelHeight() * scale),
                              cairo_surface_destroy);
        const std::shared_ptr<cairo_t> context(cairo_create(picture->Pixels.get()), cairo_destroy);
        svg.Draw(context.get(), 0, 0, svg.Size[0] * scale, svg.Size[1] * scale);
    }
}

void Cutouts::Draw(cairo_t* context, double seconds) const {
    for (const Layer& layer : m_Layers)
        Draw(context, layer, seconds, 1);
}

void Cutouts::Draw(cairo_t* context, const Layer& layer, double seconds, double alpha) const {
    // Delays add up: a child with 0.5 inside a layer with 1 starts at 1.5. Before its start a
    // layer is not hidden but stands as at time 0.
    seconds -= layer.Delay;
    // Opacity is multiplied down the tree and applied to each picture by itself, so overlapping
    // pictures in a half-clear layer show through one another.
    alpha *= layer.Alpha.At(seconds);
    const double scale = layer.Scale.At(seconds), squash = layer.Squash.At(seconds);
    // A scale of 0 would make a matrix that cannot be inverted and put the cairo context into an
    // error state. The children are left out as well.
    if (alpha <= 0 || std::abs(scale) < 0.01)
        return;
    cairo_save(context);
    // Cairo's y axis points down and its angles turn clockwise, so both signs are flipped: y goes
    // up and rotation counter-clockwise. The move comes first and is therefore not affected by the
    // layer's own scale.
    cairo_translate(context, layer.X.At(seconds), -layer.Y.At(seconds));
    cairo_rotate(context, -layer.Rotation.At(seconds) * std::numbers::pi / 180);
    // Keeps the area: squash 1.25 makes the layer 0.8 times as wide and 1.25 times as high.
    cairo_scale(context, scale / squash, scale * squash);

    // Shows the picture with the latest start that is not after now. If even the first starts
    // later there is none, yet the children are still drawn.
    if (const auto next = layer.Pictures.upper_bound(std::max(seconds, 0.0));
        next != layer.Pictures.begin()) {
        const Picture& picture = *std::prev(next)->second;
        cairo_save(context);
        if (layer.Crop) {
            const auto [left, top, width, height] = *layer.Crop;
            // Puts the middle of the crop on the layer's origin, where an uncropped picture has
            // its pivot. With left 10 and width 40 the shift is -30.
            cairo_translate(context, -left - width / 2, -top - height / 2);
            cairo_rectangle(context, left, top, width, height);
            cairo_clip(context);
        } else {
            cairo_translate(context, -picture.Pivot[0], -picture.Pivot[1]);
        }
        // Comes after the clip, whose numbers are in the picture's own units and not in those of
        // the doubled surface.
        cairo_scale(context, 1.0 / picture.Scale, 1.0 / picture.Scale);
        cairo_set_source_surface(context, picture.Pixels.get(), 0, 0);
        cairo_paint_with_alpha(context, alpha);
        // Drops the pivot shift and the clip before the children, which are placed around the
        // layer's origin.
        cairo_restore(context);
    }
    for (const Layer& child : layer.Children)
        Draw(context, child, seconds, alpha);
    cairo_restore(context);
}

} // namespace plumette::pack
