/*
 * Finds resource files in a list of search folders and holds the cache of loaded assets. The front
 * folder wins, and the packed folder is there from the start. Lookups join folder, kind, path and
 * extension, and paths that could lead out of the folder are refused first. CacheSlot hands out
 * the cache's slots, and the unload functions empty those whose assets nobody outside the cache
 * holds, save for UnloadAll, which empties them all.
 */
#include "engine/assets/Resources.h"

#include "base/Files.h"
#include "base/Text.h"

#include <algorithm>
#include <malloc.h>
#include <map>
#include <set>
#include <typeindex>

namespace plumette::Resources {
namespace fs = std::filesystem;

namespace {

using Cache = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>;

constexpr std::string_view kTextKinds[] = {"configs", "strings"};
const std::initializer_list<std::string_view> kTextExtensions = {".json", ".xml", ".txt", ".html"};

std::vector<fs::path>& SearchFolders() {
    static std::vector<fs::path> folders{PackedFolder()};
    return folders;
}

// Never destroyed: at exit the devices that the assets belong to are gone already.
Cache& Loaded() {
    static auto* cache = new Cache;
    return *cache;
}

bool StaysInside(const fs::path& path) {
    // A null character would cut the path short in system calls. Only a whole part ".." is
    // refused: "ui/../x" fails, "ui/a..b" passes.
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

void FreeUnused(std::optional<std::string_view> onlyPath) {
    // Freeing one asset may leave another unused, such as a material's texture.
    for (bool freed = true; freed;) {
        // Several entries may share one owner, as the sprites of an atlas share the atlas: the owner is
        // unused when the cache holds all of its references, and then its entries go together.
        std::map<std::weak_ptr<void>, long, std::owner_less<>> heldByCache;
        // Weak keys leave the use counts alone. Three cached sprites of one atlas give 3 here; a
        // use count of 3 means unused, while 4 means that someone outside still holds it.
        for (const auto& [key, asset] : Loaded()) {
            if (asset)
                ++heldByCache[asset];
        }
        std::set<std::weak_ptr<void>, std::owner_less<>> unusedOwners;
        for (const auto& [key, asset] : Loaded()) {
            // With a path, an owner goes only if one of its entries has that path, in later rounds
            // too. A texture that a freed material leaves behind then stays cached until
            // UnloadUnused.
            if (asset && asset.use_count() == heldByCache[asset] && (!onlyPath || key.second == *onlyPath))
                unusedOwners.insert(asset);
        }
        // Collected here and destroyed at the end of the round, so no asset's destructor runs
        // while the cache is being walked.
        std::vector<std::shared_ptr<void>> unused;
        for (auto& [key, asset] : Loaded()) {
            if (asset && unusedOwners.contains(asset))
                unused.push_back(std::move(asset));
        }
        freed = !unused.empty();
    }
    // Also removes slots that were handed out but never filled.
    std::erase_if(Loaded(), [](const auto& entry) { return !entry.second; });
}

} // namespace

fs::path PackedFolder() {
    // The program "/opt/game/bin/app" gives "/opt/game/share/plumette".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "plumette";
}

void AddFolder(fs::path folder) {
    // Put in front, so the folder added last overrides the earlier ones.
    SearchFolders().insert(SearchFolders().begin(), std::move(folder));
}

void RemoveFolder(const fs::path& folder) {
    std::erase(SearchFolders(), folder);
}

std::optional<fs::path> FindFile(std::string_view kind, std::string_view path,
                                 std::initializer_list<std::string_view> extensions) {
    if (!StaysInside(path))
        return std::nullopt;
    // Folders come before extensions: a file in an earlier folder wins even with the last
    // extension on the list.
    for (const fs::path& folder : SearchFolders()) {
        for (const std::string_view extension : extensions) {
            // The extension is appended rather than replaced, so "menu.en" becomes "menu.en.json".
            fs::path file = (folder / kind / path).concat(extension);
            if (std::error_code ignored; fs::is_regular_file(file, ignored))
                return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view kind, std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder))
        return {};
    // A path found in several folders is listed once, and the result is sorted.
    std::set<std::string> paths;
    for (const fs::path& searched : SearchFolders()) {
        const fs::path top = searched / kind;
        std::error_code missing;
        // A folder that does not exist sets the error code and yields nothing, instead of
        // throwing.
        for (const auto& entry : fs::recursive_directory_iterator(top / folder, missing)) {
            // Relative to the kind's folder, not the listed one: listing "ui" gives "ui/menu",
            // which FindFile accepts as it is.
            const std::string path = entry.path().lexically_relative(top).string();
            if (entry.is_regular_file() && path.ends_with(extension))
                paths.insert(path.substr(0, path.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> LoadText(std::string_view path) {
    for (const std::string_view kind : kTextKinds) {
        // "configs" is tried before "strings", and a file that cannot be read lets the next kind
        // have its turn.
        if (const auto file = FindFile(kind, path, kTextExtensions)) {
            if (const auto text = Files::Read(*file))
                return std::string(WithoutByteOrderMark(*text));
        }
    }
    return std::nullopt;
}

std::vector<std::string> LoadAllTexts(std::string_view folder) {
    // A path present with two extensions or in both kinds counts once, and LoadText picks the
    // file.
    std::set<std::string> paths;
    for (const std::string_view kind : kTextKinds) {
        for (const std::string_view extension : kTextExtensions)
            std::ranges::move(List(kind, folder, extension), std::inserter(paths, paths.end()));
    }
    std::vector<std::string> texts;
    for (const std::string& path : paths) {
        if (auto text = LoadText(path))
            texts.push_back(std::move(*text));
    }
    return texts;
}

void Unload(std::string_view path) {
    FreeUnused(path);
}

void UnloadUnused() {
    FreeUnused(std::nullopt);
    // What the freed assets leave inside the heap goes back to the system too.
    malloc_trim(0);
}

void UnloadAll() {
    // The cache is already empty when the swapped-out assets are destroyed. Assets held elsewhere
    // live on, but are no longer shared through the cache.
    Cache().swap(Loaded());
}

std::shared_ptr<void>& CacheSlot(const std::type_info& type, std::string_view path) {
    // A new slot starts null. Adding others does not move it, but any unload may erase it while it
    // is empty, so the reference must not be kept across one.
    return Loaded()[{type, std::string(path)}];
}

} // namespace plumette::Resources
