#include "engine/scene/Lifecycle.h"

#include "base/Log.h"
#include "engine/scene/RoutineScheduler.h"

namespace plumette {
namespace {

struct Lists {
    /// In the order they were enabled. One that stops running stays listed until the frame is over.
    std::vector<Component*> running;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<std::unique_ptr<Tracked>> destroyed;
};

Lists& All() {
    static auto* lists = new Lists;
    return *lists;
}

template <class T>
void MoveToDestroyed(std::vector<std::unique_ptr<T>>& owner, const T& item) {
    const auto found = std::ranges::find(owner, &item, &std::unique_ptr<T>::get);
    All().destroyed.push_back(std::move(*found));
    owner.erase(found);
}

} // namespace

template <class... Args>
void Lifecycle::Call(Component& component, std::string_view where, void (Component::*hook)(Args...),
                     Args... args) {
    try {
        (component.*hook)(args...);
    } catch (const std::exception& error) {
        Report(component, where, error);
    }
}

void Lifecycle::Report(const Component& component, std::string_view where, const std::exception& error) {
    Log::Write(LogLevel::Exception, fmt::format("{} (in {} of {} on {})", error.what(), where,
                                                component.GetTypeInfo().name, component.Object().Path()));
}

void Lifecycle::Refresh(Component& component) {
    auto& flags = component.m_Lifecycle;
    const auto isActive = [&] { return !flags.dying && component.Object().IsActiveInHierarchy(); };
    if (isActive() && !flags.created) {
        flags.created = flags.creating = true;
        Call(component, "OnCreate", &Component::OnCreate);
        flags.creating = false;
    }
    if (!isActive())
        component.StopAllRoutines();

    const bool shouldRun = isActive() && flags.enabled && !flags.creating;
    if (shouldRun == flags.running)
        return;
    flags.running = shouldRun;
    if (!shouldRun) {
        Call(component, "OnDisable", &Component::OnDisable);
        return;
    }
    if (!std::exchange(flags.listed, true))
        All().running.push_back(&component);
    if (!flags.started)
        All().toStart.emplace_back(&component);
    Call(component, "OnEnable", &Component::OnEnable);
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Component*>& changed) {
    const bool above = object.m_Parent ? object.m_Parent->m_ActiveInHierarchy : object.m_Scene->m_Live;
    const bool active = above && object.m_Active && !object.m_Dying;
    if (std::exchange(object.m_ActiveInHierarchy, active) == active)
        return;
    for (const auto& component : object.m_Components) {
        if (component.get() != object.m_Transform)
            changed.push_back(component.get());
    }
    for (const auto& child : object.m_Children)
        UpdateActivity(*child, changed);
}

void Lifecycle::RefreshTree(SceneObject& root) {
    // Every flag is settled before the first hook runs, so that hooks see the whole tree in its new state.
    std::vector<Component*> changed;
    UpdateActivity(root, changed);
    for (Component* component : changed)
        Refresh(*component);
}

void Lifecycle::BringToLife(Scene& scene) {
    scene.m_Live = true;
    std::vector<Component*> changed;
    for (const auto& root : scene.m_Roots)
        UpdateActivity(*root, changed);
    for (Component* component : changed)
        Refresh(*component);
}

SceneObject& Lifecycle::AddObject(std::string name, SceneObject* parent, Scene& scene) {
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    SceneObject& object = *made;
    object.m_Parent = parent;
    object.m_Scene = &scene;
    object.m_Transform = static_cast<Transform*>(&AddComponent(object, TypeOf<Transform>()));
    object.Siblings().push_back(std::move(made));
    return object;
}

Component& Lifecycle::AddComponent(SceneObject& object, const TypeInfo& type) {
    std::unique_ptr<Tracked> made = type.create();
    if (!dynamic_cast<Component*>(made.get()))
        throw std::invalid_argument(type.name + " is not a component");
    Component& component = *object.m_Components.emplace_back(static_cast<Component*>(made.release()));
    component.m_SceneObject = &object;
    component.m_TypeInfo = &type;
    return component;
}

SceneObject& Lifecycle::CopyShape(const SceneObject& source, SceneObject* parent, CopyMap& copies) {
    SceneObject& copy = AddObject(source.m_Name, parent, Scenes::Active());
    copy.m_Layer = source.m_Layer;
    copy.m_Active = source.m_Active;
    copies[&source] = &copy;
    copies[source.m_Transform] = copy.m_Transform;
    for (const auto& component : source.m_Components | std::views::drop(1))
        copies[component.get()] = &AddComponent(copy, *component->m_TypeInfo);
    return copy;
}

SceneObject& Lifecycle::Copy(const SceneObject& source, SceneObject* parent, CopyMap& copies) {
    // Listed before anything is made: the copy may be going somewhere inside its own source.
    const auto originals = source.GetComponentsInChildren<Component>(Search::IncludeInactive);
    SceneObject& root = CopyShape(source, parent, copies);
    root.m_Name += "(Clone)";
    for (const auto& original : originals) {
        const SceneObject& object = original->Object();
        if (!copies.contains(&object))
            CopyShape(object, static_cast<SceneObject*>(copies.at(object.m_Parent)), copies);
    }

    const auto copyOf = [&copies](Component* original) {
        return static_cast<Component*>(copies.at(original));
    };
    for (Component* original : originals) {
        Component* copy = copyOf(original);
        copy->m_Lifecycle.enabled = original->m_Lifecycle.enabled;
        original->m_TypeInfo->fields.Copy(dynamic_cast<void*>(copy), dynamic_cast<void*>(original), copies);
        copy->OnCopied(*original, copies);
    }
    for (Component* original : originals)
        copyOf(original)->OnLoaded();
    return root;
}

void Lifecycle::NotifyParentChanged(SceneObject& moved) {
    for (const auto& component : moved.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (component && component->m_Lifecycle.created)
            Call(*component, "OnParentChanged", &Component::OnParentChanged);
    }
}

void Lifecycle::NotifyChildrenChanged(SceneObject* parent) {
    if (!parent || !parent->IsActiveInHierarchy())
        return;
    for (const auto& component : parent->GetComponents<Component>()) {
        if (component && component->m_Lifecycle.created)
            Call(*component, "OnChildrenChanged", &Component::OnChildrenChanged);
    }
}

void Lifecycle::RunStarts() {
    auto& waiting = All().toStart;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        if (component && component->m_Lifecycle.running &&
            !std::exchange(component->m_Lifecycle.started, true))
            Call(*component, "OnStart", &Component::OnStart);
    }
    waiting.clear();
}

void Lifecycle::CallRunning(std::string_view where, void (Component::*hook)()) {
    RunStarts();
    const auto& running = All().running;
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (const auto& flags = running[i]->m_Lifecycle; flags.running && flags.started)
            Call(*running[i], where, hook);
    }
    RunStarts();
}

void Lifecycle::RunFrames() {
    CallRunning("OnFrame", &Component::OnFrame);
}

void Lifecycle::RunLateFrames() {
    CallRunning("OnLateFrame", &Component::OnLateFrame);
}

template <class... Args>
void Lifecycle::CallCreated(std::string_view where, void (Component::*hook)(Args...), Args... args) {
    for (const auto& component : Scenes::FindComponents<Component>()) {
        if (component && component->m_Lifecycle.created)
            Call(*component, where, hook, args...);
    }
}

void Lifecycle::NotifyPause(bool paused) {
    CallCreated("OnAppPause", &Component::OnAppPause, paused);
}

void Lifecycle::NotifyFocus(bool focused) {
    CallCreated("OnAppFocus", &Component::OnAppFocus, focused);
}

void Lifecycle::NotifyQuit() {
    CallCreated("OnAppQuit", &Component::OnAppQuit);
}

void Lifecycle::DestroyLater(SceneObject& object) {
    All().doomedObjects.emplace_back(&object);
}

void Lifecycle::DestroyLater(Component& component) {
    All().doomedComponents.emplace_back(&component);
}

bool Lifecycle::IsDestroyPending(const Component& component) {
    const Lists& lists = All();
    const auto isIn = [](const auto& doomed, const void* target) {
        return std::ranges::any_of(doomed, [target](const auto& ref) { return ref.Get() == target; });
    };
    if (isIn(lists.doomedComponents, &component))
        return true;
    for (const SceneObject* object = &component.Object(); object; object = object->Parent().Get()) {
        if (isIn(lists.doomedObjects, object))
            return true;
    }
    return false;
}

void Lifecycle::Finish(Component& component) {
    if (std::exchange(component.m_Lifecycle.dying, true))
        return;
    Refresh(component);
    if (component.m_Lifecycle.created)
        Call(component, "OnDestroy", &Component::OnDestroy);
}

void Lifecycle::ExpireTree(SceneObject& object) {
    object.m_Dying = true;
    object.Expire();
    for (const auto& component : object.m_Components)
        component->Expire();
    for (const auto& child : object.m_Children)
        ExpireTree(*child);
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (std::exchange(object.m_Dying, true))
        return;
    RefreshTree(object);
    for (const auto& component : object.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        // A hook may have destroyed it already, or have moved its object to safety.
        if (component && component->Object().IsUnder(object))
            Finish(*component);
    }
    // A hook may also have destroyed an ancestor, and this object with it.
    if (!object.IsAlive())
        return;
    ExpireTree(object);
    MoveToDestroyed(object.Siblings(), object);
    NotifyChildrenChanged(object.m_Parent);
}

void Lifecycle::DestroyNow(Component& component) {
    if (&component == component.Object().m_Transform)
        throw std::invalid_argument("A transform is destroyed only with its object");
    if (component.m_Lifecycle.dying)
        return;
    Finish(component);
    component.Expire();
    MoveToDestroyed(component.Object().m_Components, component);
}

void Lifecycle::DestroyPending() {
    Lists& lists = All();
    while (!lists.doomedComponents.empty() || !lists.doomedObjects.empty()) {
        for (const auto& component : std::exchange(lists.doomedComponents, {}))
            plumette::DestroyNow(component);
        for (const auto& object : std::exchange(lists.doomedObjects, {}))
            plumette::DestroyNow(object);
    }
}

void Lifecycle::FreeDestroyed() {
    RoutineScheduler::Sweep();
    const auto destroyed = std::exchange(All().destroyed, {});
    std::erase_if(All().running, [](Component* component) {
        component->m_Lifecycle.listed = component->m_Lifecycle.running;
        return !component->m_Lifecycle.listed;
    });
}

void Lifecycle::AdoptRoutine(Component& owner, RoutineHandle routine) {
    std::erase_if(owner.m_StartedRoutines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    owner.m_StartedRoutines.push_back(std::move(routine));
}

} // namespace plumette
