/*
 * Reads an SVG picture, takes its size, pivot and border from the root element, and draws it with
 * librsvg. The constructor does all the parsing: it turns any <text> into paths first, so that the
 * renderer needs no fonts, and then hands over the resulting text. Draw paints into a given cairo
 * context at any size, and Rasterise uses it on a surface of its own to make an Image.
 */
#include "pack/Svg.h"

#include "pack/Words.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace plumette::pack {
namespace {

constexpr double kLargestSide = 4096;

// The message is copied before the error that owns it is freed.
[[noreturn]] void Throw(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Reads exactly `Count` numbers split by commas or spaces, such as "0,0 24 24". A missing
// attribute gives back `values`, too few numbers throw, and anything after the last one needed is
// ignored.
template <size_t Count>
std::array<double, Count> Numbers(pugi::xml_node root, const char* name, std::array<double, Count> values) {
    const pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute)
        return values;
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    for (double& value : values) {
        if (!(stream >> value))
            throw std::runtime_error(fmt::format("{} needs {} numbers", name, Count));
    }
    return values;
}

} // namespace

Svg::Svg(const std::string& text) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        // The parser reports a byte offset, so the line is found by counting the line breaks
        // before it.
        const auto line = std::count(text.begin(), text.begin() + parsed.offset, '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, parsed.description()));
    }
    const pugi::xml_node root = document.child("svg");
    std::string drawn = text;
    // Only a picture with words is written out again; the others reach the renderer byte for byte.
    if (root.select_node(".//text")) {
        DrawWordsAsPaths(root);
        std::ostringstream written;
        document.save(written, "", pugi::format_raw | pugi::format_no_declaration);
        drawn = written.str();
    }

    // A missing attribute reads as 0 and so fails the check. The check also keeps zero out of the
    // divisions by Size in Draw.
    Size = {root.attribute("width").as_double(), root.attribute("height").as_double()};
    if (std::min(Size[0], Size[1]) <= 0 || std::max(Size[0], Size[1]) > kLargestSide)
        throw std::runtime_error(fmt::format("<svg> needs a width and a height of at most {}", kLargestSide));
    const auto box = Numbers<4>(root, "viewBox", {0, 0, Size[0], Size[1]});
    Pivot = Numbers<2>(root, "data-pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});
    // Turns the pivot from viewBox units into those of width and height, measured from the top
    // left corner. With a width of 40 and a viewBox from -10 that is 20 wide, a pivot at 0 becomes
    // (0 + 10) * 40 / 20 = 20.
    Pivot = {(Pivot[0] - box[0]) * Size[0] / box[2], (Pivot[1] - box[1]) * Size[1] / box[3]};
    Border = Numbers<4>(root, "data-border", {});

    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawn.data()), drawn.size(), &error);
    if (!handle)
        Throw(error);
    // Copies of an Svg share this handle, and the last one to go releases it.
    m_Handle.reset(handle, g_object_unref);
}

// A plain search of the text, so the attribute counts only when written without spaces around the
// equals sign.
bool Svg::IsExact(std::string_view text) {
    return text.find("data-exact=\"true\"") != text.npos || text.find("data-exact='true'") != text.npos;
}

int Svg::PixelWidth() const {
    return int(std::ceil(Size[0]));
}

int Svg::PixelHeight() const {
    return int(std::ceil(Size[1]));
}

void Svg::Draw(cairo_t* context, double left, double top, double width, double height) const {
    cairo_save(context);
    cairo_translate(context, left, top);
    // The stretching is done by the context, with the viewport left at the picture's own size.
    // Given the target rectangle as viewport, librsvg could keep the proportions and leave
    // margins.
    cairo_scale(context, width / Size[0], height / Size[1]);
    const RsvgRectangle viewport{0, 0, Size[0], Size[1]};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(m_Handle.get(), context, &viewport, &error);
    // Restored before the error is looked at, so the caller gets its context back unchanged even
    // when this throws.
    cairo_restore(context);
    if (!drawn)
        Throw(error);
}

Image Svg::Rasterise(double scale) const {
    // Rounds up twice: a width of 24.5 is 25 pixels, and at scale 0.5 that makes 12.5 and so 13.
    // The picture is then stretched to fill all 13.
    const int width = int(std::ceil(PixelWidth() * scale)), height = int(std::ceil(PixelHeight() * scale));
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::shared_ptr<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
    Draw(context.get(), 0, 0, width, height);
    // Cairo may still hold back drawing, so it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    Image image = Image::FromPremultiplied(cairo_image_surface_get_data(surface.get()), width, height,
                                           cairo_image_surface_get_stride(surface.get()));
    image.Bleed();
    return image;
}

} // namespace plumette::pack
