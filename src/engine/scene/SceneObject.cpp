/*
 * Holds the object tree and the searches and messages that run over it. An object is owned by its
 * parent's list of children or, at the top, by its scene's list of roots, and Siblings finds
 * whichever applies. Changes to the tree are made first and then passed to Lifecycle, which runs
 * the hooks, so that hooks see the finished state. Hooks and messages may change the tree in turn,
 * which is why Refs and copied lists are used around them.
 */
#include "engine/scene/SceneObject.h"

#include "base/Text.h"
#include "base/Value.h"
#include "engine/scene/Lifecycle.h"

namespace plumette {
namespace {

Ref<SceneObject> Launch(SceneObject& object) {
    // Both Refs are taken before the hooks run, since a hook may move or destroy the object. The
    // parent told is the one it was launched under.
    const Ref<SceneObject> launched = &object;
    const Ref<SceneObject> parent = object.Parent();
    Lifecycle::RefreshTree(object);
    Lifecycle::NotifyChildrenChanged(parent);
    return launched;
}

} // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Lifecycle::AddObject(std::move(name), parent, Scenes::Active());
    // Set before Launch, so that the first hooks see the right layer.
    if (parent)
        object.m_Layer = parent->m_Layer;
    return Launch(object);
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

Scene& SceneObject::GetScene() const {
    // Only the topmost object's m_Scene counts. MoveTo sets it on the moved object alone, so the
    // value in objects below may be out of date.
    return m_Parent ? m_Parent->GetScene() : *m_Scene;
}

void SceneObject::SetLayerRecursively(int layer) {
    m_Layer = layer;
    for (const auto& child : m_Children)
        child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    // Setting the same value again does nothing, so no hooks are looked at.
    if (std::exchange(m_Active, active) != active)
        Lifecycle::RefreshTree(*this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // With a null parent, the object becomes a root of the scene it is in already.
    MoveTo(parent, GetScene(), keep);
}

void SceneObject::KeepAcrossLoads() {
    Scenes::Persistent().Adopt(*this);
}

void SceneObject::MoveTo(SceneObject* parent, Scene& scene, Keep keep) {
    // Nothing to do for a dying object, for the same parent, or for a root that stays in its
    // scene.
    if (m_Dying || (parent == m_Parent && (parent || &scene == m_Scene)))
        return;
    // IsUnder counts the object itself, so this refuses both itself and its descendants as parent;
    // either would make a loop.
    if (parent && (!parent->IsAlive() || parent->IsUnder(*this)))
        throw std::invalid_argument(Path() + " cannot become a child of " + parent->Path());

    // World values depend on the parent, so they are read before the object leaves the old one.
    const Vec3 position = m_Transform->Position();
    const Vec3 angles = m_Transform->EulerAngles();
    const Vec3 scale = m_Transform->WorldScale();
    const Ref<SceneObject> oldParent = m_Parent;

    // Siblings goes by m_Parent and m_Scene: here it still means the old list, and after the two
    // are set, the new one. Meanwhile `self` owns the object, so erasing its place does not
    // destroy it.
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    m_Parent = parent;
    m_Scene = &scene;
    Siblings().push_back(std::move(self));

    m_Transform->MarkMoved();
    if (keep == Keep::WorldPose) {
        m_Transform->SetPosition(position);
        m_Transform->SetEulerAngles(angles);
        m_Transform->SetWorldScale(scale);
    }
    // Hooks come last, when the tree and the pose are settled.
    Lifecycle::RefreshTree(*this);
    Lifecycle::NotifyParentChanged(*this);
    Lifecycle::NotifyChildrenChanged(oldParent);
    Lifecycle::NotifyChildrenChanged(parent);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    // A copy, so a caller may go on looping while children are added, moved or destroyed.
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : m_Children)
        children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    // An empty rest means that the path has been walked to its end.
    if (path.empty())
        return const_cast<SceneObject*>(this);
    const auto [step, rest] = SplitOnce(path, "/");
    if (step == ".")
        return Find(rest);
    // Above a root, the search goes on among the scene's objects.
    if (step == "..")
        return m_Parent ? m_Parent->Find(rest) : m_Scene->Find(rest);
    // Siblings may share a name. For `Panel/Title` with two Panels, the second is tried when the
    // first has no Title.
    for (const auto& child : m_Children) {
        if (const auto found = child->m_Name == step ? child->Find(rest) : nullptr)
            return found;
    }
    return nullptr;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
}

int SceneObject::SiblingIndex() const {
    const auto found = std::ranges::find(Siblings(), this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(found - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (m_Dying)
        return;
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // Out-of-range indexes go to the nearest end. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C; the others keep their order.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    Lifecycle::NotifyChildrenChanged(m_Parent);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    // Lifecycle only makes the component; Refresh then brings its hooks in line, so they may have
    // run by the time this returns.
    Component& component = Lifecycle::AddComponent(*this, type);
    Lifecycle::Refresh(component);
    return component;
}

// The cast returns null for a component that does not match, so these searches need not know the
// type wanted.
void* SceneObject::FindOwn(Cast cast) const {
    for (const auto& component : m_Components) {
        if (void* found = cast(*component))
            return found;
    }
    return nullptr;
}

void* SceneObject::FindBelow(Cast cast, Search search) const {
    if (void* found = FindOwn(cast))
        return found;
    // Depth first, in sibling order. An inactive child hides everything below it, but the object
    // the search starts from is not tested for being active.
    for (const auto& child : m_Children) {
        if (search == Search::ActiveOnly && !child->m_Active)
            continue;
        if (void* found = child->FindBelow(cast, search))
            return found;
    }
    return nullptr;
}

void* SceneObject::FindAbove(Cast cast) const {
    void* found = FindOwn(cast);
    return found || !m_Parent ? found : m_Parent->FindAbove(cast);
}

std::vector<void*> SceneObject::Collect(Cast cast, std::optional<Search> search) const {
    std::vector<void*> found;
    CollectInto(found, cast, search);
    return found;
}

void SceneObject::CollectInto(std::vector<void*>& found, Cast cast, std::optional<Search> search) const {
    for (const auto& component : m_Components) {
        if (void* match = cast(*component))
            found.push_back(match);
    }
    // Without a search mode, only the object's own components count.
    if (!search)
        return;
    for (const auto& child : m_Children) {
        if (search == Search::IncludeInactive || child->m_Active)
            child->CollectInto(found, cast, search);
    }
}

bool SceneObject::SendMessage(std::string_view method) {
    return SendMessage(method, Value());
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
    bool received = false;
    // Goes over a copy of Refs and tests each one, since a method may destroy components further
    // on. A component that answers does not stop the rest from being called.
    for (const auto& component : GetComponents<Component>()) {
        if (component)
            received |=
                component->GetTypeInfo().fields.Call(dynamic_cast<void*>(component.Get()), method, argument);
    }
    return received;
}

bool SceneObject::BroadcastMessage(std::string_view method, const Value& argument) {
    // The object itself gets the message even when inactive; only inactive children are passed
    // over, along with what is below them.
    bool received = SendMessage(method, argument);
    for (const auto& child : Children()) {
        if (child && child->m_Active)
            received |= child->BroadcastMessage(method, argument);
    }
    return received;
}

void Destroy(SceneObject* object) {
    if (object)
        Lifecycle::DestroyLater(*object);
}

void Destroy(Component* component) {
    if (component)
        Lifecycle::DestroyLater(*component);
}

bool IsDestroyPending(const Component& component) {
    return Lifecycle::IsDestroyPending(component);
}

void DestroyNow(SceneObject* object) {
    if (object)
        Lifecycle::DestroyNow(*object);
}

void DestroyNow(Component* component) {
    if (component)
        Lifecycle::DestroyNow(*component);
}

Ref<SceneObject> Instantiate(const SceneObject& source, SceneObject* parent) {
    CopyMap copies;
    return Launch(Lifecycle::Copy(source, parent, copies));
}

Ref<SceneObject> Instantiate(const SceneObject& source, Vec3 position, SceneObject* parent) {
    CopyMap copies;
    SceneObject& copy = Lifecycle::Copy(source, parent, copies);
    // Placed before Launch, so that the first hooks find the copy where it belongs.
    copy.GetTransform().SetPosition(position);
    return Launch(copy);
}

Component& InstantiateComponent(const Component& source, SceneObject* parent) {
    CopyMap copies;
    // Copies the whole object that the component sits on. The map leads from each source to its
    // copy, which is how the matching component is found afterwards.
    Launch(Lifecycle::Copy(source.Object(), parent, copies));
    return *static_cast<Component*>(copies.at(&source));
}

} // namespace plumette
