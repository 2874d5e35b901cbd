#pragma once

#include "engine/scene/Scenes.h"

#include <set>

namespace plumette {

/// Makes objects from their YAML description, in a scene that is not running yet.
/// All objects and components are made first and filled afterwards, so a reference may point anywhere.
/// What an instance says is read after what its template says, and so overrides it.
class SceneBuilder {
public:
    explicit SceneBuilder(Scene& scene) : m_Scene(scene) {}

    /// `objects` is a list.
    void BuildScene(const DataNode& objects);
    /// `root` is one object, called `name` unless it names itself.
    SceneObject& BuildTemplate(std::string_view name, const DataNode& root);

    /// The same as BuildScene in parts, for a large scene: this makes the objects and their components, and
    /// FinishSome fills them. `objects` must outlive the building.
    void BeginScene(const DataNode& objects);
    /// Reads the fields of the components made, then runs their loading hooks, for as long as `goOn` says,
    /// at least one of them each time. True once all are done.
    bool FinishSome(const std::function<bool()>& goOn);

private:
    struct Filling {
        Component* component;
        const DataNode* fields;
        SceneObject* templateRoot;
    };

    void AddObject(const DataNode& node, SceneObject* parent, SceneObject* templateRoot);
    void Apply(const DataNode& node, SceneObject& object, SceneObject* templateRoot);
    void ApplyTemplate(const DataNode& path, SceneObject& object);
    void ApplyComponent(const DataNode& entry, SceneObject& object, SceneObject* templateRoot);
    void InheritLayers(SceneObject& object);
    void Finish();

    Scene& m_Scene;
    std::vector<Filling> m_Fillings;
    /// How far FinishSome has gone: the layers are inherited first, then every filling read, then loaded.
    bool m_LayersInherited = false;
    std::size_t m_Read = 0, m_Loaded = 0;
    std::set<Component*> m_Finished;
    std::set<const SceneObject*> m_WithOwnLayer;
    std::vector<std::shared_ptr<const DataNode>> m_Documents;
    std::vector<std::string> m_OpenTemplates;
};

} // namespace plumette
