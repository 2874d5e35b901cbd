#include "pack/Pictures.h"

#include "pack/Svg.h"

#include <cairo.h>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace plumette::pack {
namespace {

/// Raise this when a change to the code changes the pictures, so that cached ones are made again.
constexpr int kPictureVersion = 1;
constexpr int kScales[] = {1, 2};
constexpr int kLargestPage = 2048;
constexpr int kPageStep = 64;
constexpr int kDefaultPadding = 2;

std::string PngSuffix(int scale) {
    return scale == 1 ? ".png" : fmt::format("@{}x.png", scale);
}

std::string Geometry(const Svg& svg) {
    return fmt::format("size: [{:g}], pivot: [{:g}], border: [{:g}]", fmt::join(svg.Size, ", "),
                       fmt::join(svg.Pivot, ", "), fmt::join(svg.Border, ", "));
}

Svg Parse(const PictureSource& source) {
    try {
        return Svg(source.Text);
    } catch (const std::exception& error) {
        throw std::runtime_error(source.File.string() + ": " + error.what());
    }
}

/// One texture of an atlas. A rectangle's id is the index of its sprite.
struct Page {
    int Width = 0;
    int Height = 0;
    std::vector<stbrp_rect> Frames;
};

/// Takes from `waiting` as many rectangles as fit on one page, and makes the page no larger than needed.
Page FillPage(std::vector<stbrp_rect>& waiting) {
    for (int side = kPageStep;; side += kPageStep) {
        stbrp_context context;
        std::vector<stbrp_node> nodes(side);
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (stbrp_pack_rects(&context, waiting.data(), int(waiting.size())) || side >= kLargestPage)
            break;
    }
    Page page;
    for (const stbrp_rect& frame : waiting) {
        if (!frame.was_packed)
            continue;
        page.Frames.push_back(frame);
        page.Width = std::max(page.Width, frame.x + frame.w);
        page.Height = std::max(page.Height, frame.y + frame.h);
    }
    std::erase_if(waiting, [](const stbrp_rect& frame) { return frame.was_packed; });
    return page;
}

void MakeAtlas(const fs::path& file, int padding, const std::vector<PictureSource>& sources) {
    std::vector<Svg> sprites;
    std::vector<stbrp_rect> waiting;
    for (const PictureSource& source : sources) {
        const Svg& svg = sprites.emplace_back(Parse(source));
        const stbrp_rect frame{int(waiting.size()), svg.PixelWidth() + 2 * padding,
                               svg.PixelHeight() + 2 * padding};
        if (std::max(frame.w, frame.h) > kLargestPage)
            throw std::runtime_error(source.File.string() + " is too large for an atlas");
        waiting.push_back(frame);
    }

    std::vector<std::string> pages, entries;
    while (!waiting.empty()) {
        const Page page = FillPage(waiting);
        for (const int scale : kScales) {
            Image image(page.Width * scale, page.Height * scale);
            for (const stbrp_rect& frame : page.Frames)
                image.Paste(sprites[frame.id].Rasterise(scale), (frame.x + padding) * scale,
                            (frame.y + padding) * scale, padding * scale);
            image.SavePng(file.parent_path() / fmt::format("atlas-{}{}", pages.size(), PngSuffix(scale)));
        }
        for (const stbrp_rect& frame : page.Frames) {
            const Svg& svg = sprites[frame.id];
            entries.push_back(fmt::format("  \"{}\": {{page: {}, frame: [{}, {}, {}, {}], {}}}",
                                          sources[frame.id].File.stem().string(), pages.size(),
                                          frame.x + padding, frame.y + padding, svg.PixelWidth(),
                                          svg.PixelHeight(), Geometry(svg)));
        }
        pages.push_back(fmt::format("[{}, {}]", page.Width, page.Height));
    }
    WriteFile(file, fmt::format("pages: [{}]\nsprites: {{\n{}\n}}\n", fmt::join(pages, ", "),
                                fmt::join(entries, ",\n")));
}

} // namespace

Task PictureTask(PictureSource picture) {
    Task task{picture.File,
              fmt::format("picture {} {}\n{}", kPictureVersion, picture.File.string(), picture.Text)};
    task.Make = [picture = std::move(picture)](const fs::path& output) {
        const Svg svg(picture.Text);
        const bool exact = Svg::IsExact(picture.Text);
        const fs::path stem = (output / picture.File).replace_extension();
        for (const int scale : kScales) {
            if (scale == 1 || !exact)
                svg.Rasterise(scale).SavePng(WithSuffix(stem, PngSuffix(scale)));
        }
        WriteFile(WithSuffix(stem, ".yaml"), fmt::format("{{{}, exact: {}}}\n", Geometry(svg), exact));
    };
    return task;
}

Task AtlasTask(const fs::path& file, const std::string& settings, std::vector<PictureSource> sprites) {
    Task task{file, fmt::format("atlas {} {}\n{}", kPictureVersion, file.string(), settings)};
    for (const PictureSource& sprite : sprites)
        task.Recipe += fmt::format("\n{} {}\n{}", sprite.File.string(), sprite.Text.size(), sprite.Text);
    task.Make = [file, settings, sprites = std::move(sprites)](const fs::path& output) {
        const YAML::Node node = YAML::Load(settings);
        const int padding =
            node.IsMap() && node["padding"] ? node["padding"].as<unsigned>() : kDefaultPadding;
        MakeAtlas(output / file, padding, sprites);
    };
    return task;
}

void WriteContactSheet(const fs::path& folder, const fs::path& png, int cellSize) {
    constexpr int kMargin = 6, kCaptionHeight = 16;
    std::vector<fs::path> files = FilesBelow(folder);
    std::erase_if(files, [](const fs::path& file) { return file.extension() != ".svg"; });
    if (files.empty())
        throw std::runtime_error("no pictures in " + folder.string());

    const int count = int(files.size());
    const int columns = std::min(count, int(std::ceil(std::sqrt(count * 1.5))));
    const int rows = (count + columns - 1) / columns;
    const int stepX = cellSize + 2 * kMargin, stepY = stepX + kCaptionHeight;
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * stepX, rows * stepY), cairo_surface_destroy);
    const std::shared_ptr<cairo_t> owner(cairo_create(surface.get()), cairo_destroy);
    cairo_t* context = owner.get();
    cairo_set_source_rgb(context, 0.80, 0.86, 0.88);
    cairo_paint(context);
    cairo_set_source_rgb(context, 0.36, 0.23, 0.42);
    cairo_set_font_size(context, 11);

    for (int i = 0; i < count; ++i) {
        const Svg svg = Parse({files[i], ReadFile(folder / files[i])});
        const double left = i % columns * stepX + kMargin, top = i / columns * stepY + kMargin;
        const double scale = std::min(2.0, cellSize / std::max(svg.Size[0], svg.Size[1]));
        const double width = svg.Size[0] * scale, height = svg.Size[1] * scale;
        svg.Draw(context, left + (cellSize - width) / 2, top + (cellSize - height) / 2, width, height);
        cairo_move_to(context, left, top + cellSize + kCaptionHeight - 2);
        cairo_show_text(context, files[i].replace_extension().c_str());
    }
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png.string());
}

} // namespace plumette::pack
