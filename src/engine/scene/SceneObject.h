#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace plumette {

class Scene;

/// A named node of a scene. It owns its components and its children; all else holds it by Ref.
class SceneObject final : public Tracked {
public:
    /// A new, active object: under `parent` and on its layer, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the top of its scene down, joined by "/".
    std::string Path() const;
    Transform& GetTransform() const { return *m_Transform; }
    Scene& GetScene() const;

    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerRecursively(int layer);

    /// Its own switch. It runs only when all above it are active too.
    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return m_Parent; }
    /// With null it goes to the top of the scene that it is in.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// Moves it to the top of a scene that is never unloaded.
    void KeepAcrossLoads();
    /// Also true for the object itself.
    bool IsUnder(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& Child(int index) const { return *m_Children.at(index); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// By a path such as "Panel/Icon" or "../Other"; inactive objects are found too.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);

    /// On an active object its OnCreate and OnEnable run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    // T may be a class or an interface. Searches go in hierarchy order and include this object.
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindOwn(&CastTo<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return ToRefs<T>(Collect(&CastTo<T>, std::nullopt));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(&CastTo<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return ToRefs<T>(Collect(&CastTo<T>, search));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindAbove(&CastTo<T>));
    }

    /// Calls the listed method of this name on each of its components; false when none has one.
    bool SendMessage(std::string_view method);
    bool SendMessage(std::string_view method, const Value& argument);
    /// The same, for this object and the active ones below it.
    bool BroadcastMessage(std::string_view method, const Value& argument);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;

    // The searches are written once, with the wanted type erased behind a cast.
    using Cast = void* (*)(Component&);

    template <class T>
    static void* CastTo(Component& component) {
        return dynamic_cast<std::remove_const_t<T>*>(&component);
    }
    template <class T>
    static std::vector<Ref<T>> ToRefs(const std::vector<void*>& found) {
        std::vector<Ref<T>> refs;
        for (void* component : found)
            refs.emplace_back(static_cast<T*>(component));
        return refs;
    }

    explicit SceneObject(std::string name);

    void* FindOwn(Cast cast) const;
    void* FindBelow(Cast cast, Search search) const;
    void* FindAbove(Cast cast) const;
    /// With no search, only this object's own.
    std::vector<void*> Collect(Cast cast, std::optional<Search> search) const;
    void CollectInto(std::vector<void*>& found, Cast cast, std::optional<Search> search) const;
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    void MoveTo(SceneObject* parent, Scene& scene, Keep keep);

    std::string m_Name;
    SceneObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr; // Meaningful at the top only.
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    int m_Layer = Layers::kDefault;
    bool m_Active = true;
    bool m_ActiveInHierarchy = false;
    bool m_Dying = false;
};

// Destroying takes effect at the end of the frame; null is ignored. Destroying a component leaves its object.
void Destroy(SceneObject* object);
void Destroy(Component* component);
/// Runs the hooks and empties every Ref at once. Safe from inside the target's own code.
void DestroyNow(SceneObject* object);
void DestroyNow(Component* component);
/// True from a Destroy of it, its object or one above, until the end of the frame.
bool IsDestroyPending(const Component& component);

/// A deep copy of a template or a live object, named "...(Clone)". References inside the copied tree
/// lead to the copies. It keeps the source's local pose, and its OnCreate hooks run inside this call.
Ref<SceneObject> Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
/// The same, but at a world position before any hook runs.
Ref<SceneObject> Instantiate(const SceneObject& source, Vec3 position, SceneObject* parent = nullptr);
Component& InstantiateComponent(const Component& source, SceneObject* parent);

/// Copies the component's whole object and returns the component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& source, SceneObject* parent = nullptr) {
    return static_cast<T*>(&InstantiateComponent(source, parent));
}

template <class T>
Ref<T> Component::GetComponent() const {
    return Object().GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(Search search) const {
    return Object().GetComponentInChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Search search) const {
    return Object().GetComponentsInChildren<T>(search);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return Object().GetComponentInParent<T>();
}

} // namespace plumette
