#include "pack/Plan.h"

#include "pack/Movies.h"
#include "pack/Pictures.h"
#include "pack/Sounds.h"
#include "pack/Svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace plumette::pack {
namespace {

constexpr auto kAtlasName = "atlas.yaml";
constexpr const char* kFonts[] = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

Task FontTask(const fs::path& font) {
    // Fonts are large and only change with their package, so the size stands for the contents.
    return {font, fmt::format("font {} {}", font.string(), fs::file_size(font)),
            [font](const fs::path& output) { WriteFile(output / "fonts" / font.filename(), ReadFile(font)); },
            false};
}

/// Tunes and the voice's settings make no task of their own: the tables draw on them.
std::vector<Task> MediaTasks(const fs::path& source, const fs::path& file) {
    try {
        if (file.string().ends_with(kMovieSuffix))
            return {MovieTask(source, file)};
        if (file.string().ends_with(".sounds.yaml"))
            return SoundTasks(source, file);
        if (file.string().ends_with(".lines.yaml"))
            return LineTasks(source, file);
        return {};
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace

std::vector<Task> PlanBuild(const fs::path& source) {
    std::vector<Task> tasks;
    std::map<fs::path, std::vector<PictureSource>> atlases;
    for (const fs::path& file : FilesBelow(source)) {
        if (file.filename() == "README.md")
            continue;
        if (*file.begin() == "audio" || *file.begin() == "movies") {
            std::ranges::move(MediaTasks(source, file), std::back_inserter(tasks));
            continue;
        }
        std::string text = ReadFile(source / file);
        const bool isArt = *file.begin() == "art";
        const fs::path atlas = file.parent_path() / kAtlasName;
        if (isArt && file == atlas)
            atlases.try_emplace(atlas);
        else if (!isArt || file.extension() != ".svg")
            tasks.push_back(WriteTask(file, std::move(text)));
        else if (fs::exists(source / atlas) && !Svg::IsExact(text))
            atlases[atlas].push_back({file, std::move(text)});
        else
            tasks.push_back(PictureTask({file, std::move(text)}));
    }
    // Atlases take longest, so they start first.
    for (auto& [file, sprites] : atlases)
        tasks.insert(tasks.begin(), AtlasTask(file, ReadFile(source / file), std::move(sprites)));
    for (const char* font : kFonts)
        tasks.push_back(FontTask(font));
    return tasks;
}

} // namespace plumette::pack
