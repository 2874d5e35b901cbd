/*
 * Turns a source folder into a list of tasks, each with a recipe and the work to do later.
 * PlanBuild goes over the files twice: first to read the tables of words, which decides which
 * pictures are not built as they stand, then to give each remaining file its kind of task by top
 * folder and extension. Sprites of an atlas are gathered along the way and become tasks only after
 * the second pass. Source texts are read while planning, so a broken table stops the plan before a
 * task runs.
 */
#include "pack/Plan.h"

#include "pack/Movies.h"
#include "pack/Pictures.h"
#include "pack/Sounds.h"
#include "pack/Svg.h"
#include "pack/Words.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <set>

namespace plumette::pack {
namespace {

constexpr auto kAtlasName = "atlas.yaml";
constexpr std::string_view kWordsSuffix = ".words.yaml";

// The lambda must hold its own copy of `font`: PlanBuild passes a C string, so the reference is to
// a temporary path that is gone by the time the task runs.
Task FontTask(const fs::path& font) {
    // Fonts are large and only change with their package, so the size stands for the contents.
    return {font, fmt::format("font {} {}", font.string(), fs::file_size(font)),
            [font](const fs::path& output) { WriteFile(output / "fonts" / font.filename(), ReadFile(font)); },
            false};
}

/// Tunes and the voice's settings make no task of their own: the tables draw on them.
std::vector<Task> MediaTasks(const fs::path& source, const fs::path& file) {
    // Errors from the YAML parser give a line and column but no file, so the path is put in front
    // here.
    try {
        if (file.string().ends_with(kMovieSuffix))
            return {MovieTask(source, file)};
        if (file.string().ends_with(".sounds.yaml"))
            return SoundTasks(source, file);
        if (file.string().ends_with(".lines.yaml"))
            return LineTasks(source, file);
        // Files with other endings give an empty list, not an error.
        return {};
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Quotes stay as they are, so the result fits between tags but not inside an attribute. For
// example, "Q&A <1>" becomes "Q&amp;A &lt;1&gt;".
std::string EscapeXml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

/// One picture in several languages: a picture, the <text> that goes on it with {0} for the words, and the
/// words of each language. The picture X.svg becomes X_LANGUAGE.png, and is not built without words.
struct WordsTable {
    fs::path Picture;
    std::vector<PictureSource> Pictures;
};

WordsTable ReadWordsTable(const fs::path& source, const fs::path& file) {
    try {
        const YAML::Node table = YAML::LoadFile((source / file).string());
        WordsTable words{file.parent_path() / table["picture"].as<std::string>(), {}};
        const std::string picture = ReadFile(source / words.Picture);
        // The last closing tag is the root's own. Words inserted in front of it come after
        // everything else in the picture and so are painted on top.
        const size_t end = picture.rfind("</svg>");
        if (end == std::string::npos)
            throw std::runtime_error(words.Picture.string() + " has no </svg>");
        const std::string element = table["words"].as<std::string>();
        for (const auto& entry : table["languages"]) {
            const std::string language = entry.first.as<std::string>();
            // Each language starts from a fresh copy of the picture, which keeps `end` valid and
            // one language's words out of the next.
            std::string text = picture;
            // The element is a format string from the table, so a literal brace in it has to be
            // doubled.
            text.insert(end, fmt::format(fmt::runtime(element), EscapeXml(entry.second.as<std::string>())));
            fs::path name = words.Picture;
            // With the picture art/Title.svg and the language fr, this gives art/Title_fr.svg.
            name.replace_filename(fmt::format("{}_{}.svg", words.Picture.stem().string(), language));
            words.Pictures.push_back({name, std::move(text)});
        }
        return words;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace

std::vector<Task> PlanBuild(const fs::path& source, const fs::path& generated) {
    std::vector<Task> tasks;
    std::map<fs::path, std::vector<PictureSource>> atlases;
    const std::vector<fs::path> files = FilesBelow(source);
    // Pictures that have a table of words. The set must be complete before the second pass, since
    // a picture may be listed before its table.
    std::set<fs::path> worded;
    for (const fs::path& file : files) {
        if (*file.begin() != "art" || !file.string().ends_with(kWordsSuffix))
            continue;
        WordsTable table = ReadWordsTable(source, file);
        worded.insert(table.Picture);
        for (PictureSource& picture : table.Pictures)
            tasks.push_back(PictureTask(std::move(picture)));
    }
    for (const fs::path& file : files) {
        if (file.filename() == "README.md" || worded.contains(file) || file.string().ends_with(kWordsSuffix))
            continue;
        if (*file.begin() == "audio" || *file.begin() == "movies") {
            std::ranges::move(MediaTasks(source, file), std::back_inserter(tasks));
            continue;
        }
        std::string text = ReadFile(source / file);
        const bool isArt = *file.begin() == "art";
        const fs::path atlas = file.parent_path() / kAtlasName;
        // The atlas's definition is not copied to the output. Entering it here gives an atlas
        // without sprites its task too, and try_emplace keeps any sprites that were gathered
        // before the definition came up.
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
    // Generated files are copied as they are, whatever their folder or extension.
    if (!generated.empty()) {
        for (const fs::path& file : FilesBelow(generated))
            tasks.push_back(WriteTask(file, ReadFile(generated / file)));
    }
    for (const char* font : kFonts)
        tasks.push_back(FontTask(font));
    return tasks;
}

} // namespace plumette::pack
