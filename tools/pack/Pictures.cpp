#include "pack/Pictures.h"

#include "pack/Svg.h"

#include <cairo.h>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <fnmatch.h>

#include <algorithm>
#include <cmath>

namespace plumette::pack {
namespace {

/// Raise this when a change to the code changes the pictures, so that cached ones are made again.
constexpr int kPictureVersion = 3;
constexpr int kScales[] = {1, 2};
/// The game draws no smaller level: further ones would mix neighbours in an atlas.
constexpr int kDeepestMipmap = 2;
/// How far a cheaper form of a picture may stray from the full one, in levels of 255. A picture at half size
/// drawn stretched blurs its edges: only soft art stays this close. Colours in 16 bits are dithered, which
/// shows as a few levels in single pixels and vanishes a step away.
constexpr Difference kHalvingTolerance{.Largest = 6, .LargestBlurred = 3};
constexpr Difference kSixteenBitTolerance{.Largest = 12, .LargestBlurred = 2};
constexpr Difference kLossless{.Largest = 1, .LargestBlurred = 1};
constexpr int kLargestPage = 2048;
constexpr int kPageStep = 64;
constexpr int kDefaultPadding = 2;

std::string PngSuffix(int scale) {
    return scale == 1 ? ".png" : fmt::format("@{}x.png", scale);
}

std::string LevelSuffix(int scale, int level) {
    return level == 0 ? PngSuffix(scale) : fmt::format("{}.mip{}.png", scale == 1 ? "" : "@2x", level);
}

bool LooksTheSame(const Difference& difference, const Difference& tolerance) {
    return difference.Largest <= tolerance.Largest && difference.LargestBlurred <= tolerance.LargestBlurred;
}

/// How a texture keeps its pixels on the GPU, as the game's pictures name it.
enum class Format { Rgba, Rgb, Rgb565, Alpha };

std::string_view FormatName(Format format) {
    constexpr std::string_view kNames[] = {"rgba", "rgb", "rgb565", "alpha"};
    return kNames[int(format)];
}

/// The bytes of a pixel on the GPU. Software GL keeps 8-bit colour in four.
std::size_t BytesPerPixel(std::string_view format) {
    return format == "alpha" ? 1 : format == "rgb565" ? 2 : 4;
}

/// The cheapest form of a picture that looks the same as its full RGBA pixels. White pictures keep their
/// alpha alone, which is exact; opaque ones drop it.
Format ChooseFormat(const Image& image, bool isExact) {
    if (LooksTheSame(Compare(image.Whitened(), image), kLossless))
        return Format::Alpha;
    if (!image.IsOpaque())
        return Format::Rgba;
    // Data must keep its exact colours.
    return !isExact && LooksTheSame(Compare(image.InSixteenBits(), image), kSixteenBitTolerance)
               ? Format::Rgb565
               : Format::Rgb;
}

/// Writes `image` as STEM.png (or @2x) in `format`, and its smaller levels beside it as STEM.mip1.png and
/// on. Returns how many smaller levels it wrote.
int WriteLevels(Image image, Format format, const fs::path& stem, int scale, bool withMipmaps) {
    int level = 0;
    for (;; ++level) {
        const Image written = format == Format::Rgb565 ? image.InSixteenBits() : image;
        written.SavePng(WithSuffix(stem, LevelSuffix(scale, level)),
                        format == Format::Rgba || format == Format::Alpha);
        if (!withMipmaps || level == kDeepestMipmap || std::max(image.Width(), image.Height()) == 1)
            return level;
        image = image.Halved();
    }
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

/// How an atlas.yaml asks for its sprites to be packed.
struct AtlasSettings {
    int Padding = kDefaultPadding;
    /// Each group's name and the patterns of the sprites that go on pages of their own, after the pages of
    /// the sprites that no group names.
    std::vector<std::pair<std::string, std::vector<std::string>>> Groups;
};

AtlasSettings ReadAtlasSettings(const std::string& text) {
    const YAML::Node node = YAML::Load(text);
    AtlasSettings settings;
    if (!node.IsMap())
        return settings;
    for (const auto& entry : node) {
        const std::string key = entry.first.Scalar();
        if (key == "padding") {
            settings.Padding = entry.second.as<int>();
            if (settings.Padding < 0)
                throw std::runtime_error("padding must not be negative");
        } else if (key == "groups") {
            if (!entry.second.IsMap())
                throw std::runtime_error("groups must give each group's name and its sprites' patterns");
            for (const auto& group : entry.second)
                settings.Groups.emplace_back(group.first.Scalar(),
                                             group.second.as<std::vector<std::string>>());
        } else {
            throw std::runtime_error("unknown key " + key);
        }
    }
    return settings;
}

/// Which group of `settings` each sprite is in: 0 for none, and from 1 the groups in order. A sprite that two
/// groups name, or a pattern that names no sprite, is a mistake.
std::vector<size_t> GroupSprites(const AtlasSettings& settings, const std::vector<PictureSource>& sources) {
    std::vector<size_t> groups(sources.size(), 0);
    for (size_t group = 0; group < settings.Groups.size(); ++group) {
        const auto& [groupName, patterns] = settings.Groups[group];
        for (const std::string& pattern : patterns) {
            bool matched = false;
            for (size_t i = 0; i < sources.size(); ++i) {
                const std::string name = sources[i].File.stem().string();
                if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0)
                    continue;
                matched = true;
                if (groups[i] != 0 && groups[i] != group + 1)
                    throw std::runtime_error(fmt::format("{} is in both {} and {}", name,
                                                         settings.Groups[groups[i] - 1].first, groupName));
                groups[i] = group + 1;
            }
            if (!matched)
                throw std::runtime_error(fmt::format("{} of {} names no sprite", pattern, groupName));
        }
    }
    return groups;
}

void MakeAtlas(const fs::path& file, const AtlasSettings& settings,
               const std::vector<PictureSource>& sources) {
    const int padding = settings.Padding;
    const std::vector<size_t> groups = GroupSprites(settings, sources);
    std::vector<Svg> sprites;
    std::vector<std::vector<stbrp_rect>> waiting(settings.Groups.size() + 1);
    for (size_t i = 0; i < sources.size(); ++i) {
        const Svg& svg = sprites.emplace_back(Parse(sources[i]));
        const stbrp_rect frame{int(i), svg.PixelWidth() + 2 * padding, svg.PixelHeight() + 2 * padding};
        if (std::max(frame.w, frame.h) > kLargestPage)
            throw std::runtime_error(sources[i].File.string() + " is too large for an atlas");
        waiting[groups[i]].push_back(frame);
    }

    std::vector<std::string> pages, entries, formats, mipmaps;
    for (std::vector<stbrp_rect>& group : waiting) {
        while (!group.empty()) {
            const Page page = FillPage(group);
            std::vector<Image> images;
            for (const int scale : kScales) {
                Image& image = images.emplace_back(page.Width * scale, page.Height * scale);
                for (const stbrp_rect& frame : page.Frames)
                    image.Paste(sprites[frame.id].Rasterise(scale), (frame.x + padding) * scale,
                                (frame.y + padding) * scale, padding * scale);
            }
            // Both scales share one format, which only a page of white sprites can change.
            const bool isWhite = std::ranges::all_of(images, [](const Image& image) {
                return LooksTheSame(Compare(image.Whitened(), image), kLossless);
            });
            const Format format = isWhite ? Format::Alpha : Format::Rgba;
            int levels = 0;
            for (size_t i = 0; i < images.size(); ++i)
                levels =
                    WriteLevels(std::move(images[i]), format,
                                file.parent_path() / fmt::format("atlas-{}", pages.size()), kScales[i], true);
            formats.emplace_back(FormatName(format));
            mipmaps.push_back(std::to_string(levels));
            for (const stbrp_rect& frame : page.Frames) {
                const Svg& svg = sprites[frame.id];
                entries.push_back(fmt::format("  \"{}\": {{page: {}, frame: [{}, {}, {}, {}], {}}}",
                                              sources[frame.id].File.stem().string(), pages.size(),
                                              frame.x + padding, frame.y + padding, svg.PixelWidth(),
                                              svg.PixelHeight(), Geometry(svg)));
            }
            pages.push_back(fmt::format("[{}, {}]", page.Width, page.Height));
        }
    }
    WriteFile(file, fmt::format("pages: [{}]\nformats: [{}]\nmipmaps: [{}]\nsprites: {{\n{}\n}}\n",
                                fmt::join(pages, ", "), fmt::join(formats, ", "), fmt::join(mipmaps, ", "),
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
        // Soft art drawn from half its pixels looks the same; a nine-slice keeps its edges sharp.
        const bool mayHalve =
            !exact && std::ranges::all_of(svg.Border, [](double side) { return side == 0; });
        std::vector<std::string> textures;
        for (const int scale : kScales) {
            if (scale != 1 && exact)
                continue;
            Image image = svg.Rasterise(scale);
            const std::size_t fullBytes = image.Bytes();
            bool isHalved = false;
            if (mayHalve) {
                Image half = svg.Rasterise(scale / 2.0);
                if (LooksTheSame(Compare(half.Stretched(image.Width(), image.Height()), image),
                                 kHalvingTolerance)) {
                    image = std::move(half);
                    isHalved = true;
                }
            }
            const Format format = ChooseFormat(image, exact);
            const int width = image.Width(), height = image.Height();
            const std::size_t bytes = image.Bytes() / 4 * BytesPerPixel(FormatName(format));
            const int mipmaps = WriteLevels(std::move(image), format, stem, scale, !exact);
            textures.push_back(fmt::format("{{pixels: [{}, {}], format: {}, mipmaps: {}}}", width, height,
                                           FormatName(format), mipmaps));
            if (bytes < fullBytes)
                fmt::print("picture {}{}: {}{}, {} KiB on the GPU instead of {}\n",
                           picture.File.stem().string(), PngSuffix(scale), FormatName(format),
                           isHalved ? " at half size" : "", bytes >> 10, fullBytes >> 10);
        }
        WriteFile(WithSuffix(stem, ".yaml"), fmt::format("{{{}, exact: {}, textures: [{}]}}\n", Geometry(svg),
                                                         exact, fmt::join(textures, ", ")));
    };
    return task;
}

Task AtlasTask(const fs::path& file, const std::string& settings, std::vector<PictureSource> sprites) {
    Task task{file, fmt::format("atlas {} {}\n{}", kPictureVersion, file.string(), settings)};
    for (const PictureSource& sprite : sprites)
        task.Recipe += fmt::format("\n{} {}\n{}", sprite.File.string(), sprite.Text.size(), sprite.Text);
    task.Make = [file, settings, sprites = std::move(sprites)](const fs::path& output) {
        MakeAtlas(output / file, ReadAtlasSettings(settings), sprites);
    };
    return task;
}

void ReportSavings(const fs::path& output) {
    // The bytes of each scale's textures, as plain RGBA and as built.
    std::size_t plain[2] = {}, built[2] = {};
    int cheaper = 0;
    const fs::path art = output / "art";
    for (const fs::path& file : fs::exists(art) ? FilesBelow(art) : std::vector<fs::path>()) {
        if (file.extension() != ".yaml")
            continue;
        const YAML::Node node = YAML::LoadFile((art / file).string());
        if (node["textures"]) {
            const auto size = node["size"].as<std::vector<double>>();
            for (size_t i = 0; i < node["textures"].size() && i < 2; ++i) {
                const YAML::Node texture = node["textures"][i];
                const auto pixels = texture["pixels"].as<std::vector<std::size_t>>();
                const std::size_t full = std::size_t(std::ceil(size[0])) * std::size_t(std::ceil(size[1])) *
                                         4 * std::size_t(kScales[i]) * std::size_t(kScales[i]);
                const std::size_t bytes = pixels[0] * pixels[1] * BytesPerPixel(texture["format"].Scalar());
                plain[i] += full;
                built[i] += bytes;
                cheaper += bytes < full;
            }
        } else if (node["formats"]) {
            for (size_t page = 0; page < node["pages"].size(); ++page) {
                const auto pixels = node["pages"][page].as<std::vector<std::size_t>>();
                const std::size_t bytesPerPixel = BytesPerPixel(node["formats"][page].Scalar());
                for (size_t i = 0; i < 2; ++i) {
                    const std::size_t full = pixels[0] * pixels[1] * 4 * std::size_t(kScales[i] * kScales[i]);
                    plain[i] += full;
                    built[i] += full / 4 * bytesPerPixel;
                }
                cheaper += bytesPerPixel < 4;
            }
        }
    }
    constexpr double kMebibyte = 1 << 20;
    fmt::print(
        "pictures on the GPU: {:.1f} MiB instead of {:.1f} at scale 1, {:.1f} MiB instead of {:.1f} at scale "
        "2; {} textures are smaller\n",
        built[0] / kMebibyte, plain[0] / kMebibyte, built[1] / kMebibyte, plain[1] / kMebibyte, cheaper);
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
