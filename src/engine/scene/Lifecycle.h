#pragma once

#include "engine/scene/Scenes.h"

namespace plumette {

/// Takes objects and components through their hooks, from creation to being freed.
/// Internal to the scene core.
class Lifecycle {
public:
    /// Brings the hooks in line with the component's and its object's switches.
    static void Refresh(Component& component);
    static void RefreshTree(SceneObject& root);
    /// Lets a scene that has been built start running.
    static void BringToLife(Scene& scene);

    /// An object whose hooks have not been looked at yet.
    static SceneObject& AddObject(std::string name, SceneObject* parent, Scene& scene);
    static Component& AddComponent(SceneObject& object, const TypeInfo& type);
    static SceneObject& Copy(const SceneObject& source, SceneObject* parent, CopyMap& copies);
    static void FinishLoading(Component& component) { component.OnLoaded(); }

    static void NotifyParentChanged(SceneObject& moved);
    static void NotifyChildrenChanged(SceneObject* parent);

    static void RunStarts();
    static void RunFrames();
    static void RunLateFrames();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    /// Whether the component, its object or one above that is to be destroyed at the end of the frame.
    static bool IsDestroyPending(const Component& component);
    /// Runs the last hooks, once.
    static void Finish(Component& component);
    static void DestroyPending();
    /// Only between frames: until then a destroyed object's code may still be on the stack.
    static void FreeDestroyed();

    static void AdoptRoutine(Component& owner, RoutineHandle routine);
    static void Report(const Component& component, std::string_view where, const std::exception& error);

private:
    template <class... Args>
    static void Call(Component& component, std::string_view where, void (Component::*hook)(Args...),
                     Args... args);
    template <class... Args>
    static void CallCreated(std::string_view where, void (Component::*hook)(Args...), Args... args);
    static void CallRunning(std::string_view where, void (Component::*hook)());
    static void UpdateActivity(SceneObject& object, std::vector<Component*>& changed);
    static SceneObject& CopyShape(const SceneObject& source, SceneObject* parent, CopyMap& copies);
    static void ExpireTree(SceneObject& object);
};

} // namespace plumette
