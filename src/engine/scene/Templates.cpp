/*
 * Finds, builds and keeps object trees that are copied into scenes. A path is first resolved to a
 * YAML file, then the file is parsed and built inside the template's own scene, and Instantiate
 * copies the root of that tree. Whatever Find has loaded is held until UnloadAll, so a later
 * lookup of the same path reuses it and the weak refs to its root stay good.
 */
#include "engine/scene/Templates.h"

#include "base/ScopeExit.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"

#include <map>

namespace plumette {
namespace {

// Refs into a template are weak, so the templates that they may point into are held here.
std::map<std::string, std::shared_ptr<Template>, std::less<>>& Kept() {
    static auto* kept = new std::map<std::string, std::shared_ptr<Template>, std::less<>>;
    return *kept;
}

/// A picture that has no template of its own gets its folder's "Any", if there is one, under its own name.
std::optional<std::filesystem::path> FindSource(std::string_view path) {
    if (auto own = Resources::FindFile("templates", path, {".yaml"}))
        return own;
    const auto folder = std::filesystem::path(path).parent_path();
    const auto shared = Resources::FindFile("templates", (folder / "Any").string(), {".yaml"});
    // The shared file counts only if a sprite loads under this path, so a misspelt name still
    // finds nothing.
    return shared && Resources::Load<Sprite>(path) ? shared : std::nullopt;
}

} // namespace

std::shared_ptr<Template> Template::LoadResource(std::string_view path) {
    const auto file = FindSource(path);
    if (!file)
        return nullptr;

    static std::set<std::filesystem::path> loading;
    // A file that is asked for again while it is being built would recurse without end. The set
    // holds files, not paths, so two pictures that share one "Any" count as the same template
    // here.
    if (!loading.insert(*file).second)
        throw DataError(file->string() + ":1: the template refers to itself");
    // Also runs when parsing or building throws, so that a later try is not taken for a loop.
    const ScopeExit unlist([&file] { loading.erase(*file); });
    return std::make_shared<Template>(std::filesystem::path(path).filename().string(),
                                      DataNode::ParseFile(*file));
}

Template::Template(std::string_view name, const DataNode& root)
    : m_Scene(std::string(name)), m_Root(&SceneBuilder(m_Scene).BuildTemplate(name, root)) {}

Ref<SceneObject> Templates::Find(std::string_view path) {
    auto found = Kept().find(path);
    if (found == Kept().end()) {
        auto loaded = Resources::Load<Template>(path);
        if (!loaded)
            return nullptr;
        found = Kept().emplace(path, std::move(loaded)).first;
    }
    return &found->second->Root();
}

bool Templates::Exists(std::string_view path) {
    return Kept().contains(path) || FindSource(path);
}

Ref<SceneObject> Templates::Instantiate(std::string_view path, SceneObject* parent) {
    const Ref<SceneObject> source = Find(path);
    if (!source)
        throw std::invalid_argument("There is no template '" + std::string(path) + "'");
    return plumette::Instantiate(*source, parent);
}

void Templates::UnloadAll() {
    Kept().clear();
}

} // namespace plumette
