#pragma once

#include "engine/scene/Scenes.h"

namespace plumette {

/// An object tree from templates/PATH.yaml that never runs: it is there to be copied by Instantiate.
class Template {
public:
    /// Throws DataError for a malformed file.
    static std::shared_ptr<Template> LoadResource(std::string_view path);

    Template(std::string_view name, const DataNode& root);

    SceneObject& Root() const { return *m_Root; }

private:
    Scene m_Scene;
    Ref<SceneObject> m_Root;
};

namespace Templates {

/// The template's root, which then stays loaded for the run; null when there is no such file.
/// Hold a Template from Resources::Load instead where it should be freed again.
Ref<SceneObject> Find(std::string_view path);

/// Whether templates/PATH.yaml, or its folder's "Any" for a picture, is there, without building it.
bool Exists(std::string_view path);

/// A copy of the template. Throws when there is no such file.
Ref<SceneObject> Instantiate(std::string_view path, SceneObject* parent = nullptr);

/// For World::Shutdown.
void UnloadAll();

} // namespace Templates
} // namespace plumette
