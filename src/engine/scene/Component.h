#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

namespace plumette {

class SceneObject;
class Transform;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// One piece of behaviour or data on a scene object. The engine calls its hooks; an exception that
/// leaves one is logged with the object's path, and the frame goes on.
/// Include SceneObject.h to use the component searches.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static void Describe(Fields<Component>&) {}

    /// Not yet known in the constructor.
    SceneObject& Object() const { return *m_SceneObject; }
    Transform& GetTransform() const;
    const TypeInfo& GetTypeInfo() const { return *m_TypeInfo; }
    BoundField FindField(std::string_view name);

    /// The component's own switch; `enabled` in data.
    bool IsEnabled() const { return m_Lifecycle.enabled; }
    void SetEnabled(bool enabled);
    /// True from just before OnEnable to just before OnDisable.
    bool IsActiveAndEnabled() const { return m_Lifecycle.running; }

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Runs the first step inside this call. The routine ends when the object is deactivated or the
    /// component destroyed; disabling the component does not end it. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// The fields have been filled from data or from a copy. Also runs in templates and while inactive.
    virtual void OnLoaded() {}
    /// Before OnLoaded in a copy: takes over the live state that the field list does not cover.
    virtual void OnCopied(const Component& /*source*/, const CopyMap& /*copies*/) {}
    /// Once, as soon as the object is active, even when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame and after the OnCreate of everything loaded with it.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// After every OnFrame, the routines, the tweens and the animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only when OnCreate has run. Refs to the component still hold.
    virtual void OnDestroy() {}

    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child has been added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    struct Flags {
        bool enabled = true;
        bool creating = false;
        bool created = false;
        bool running = false;
        bool started = false;
        bool listed = false;
        bool dying = false;
    };

    SceneObject* m_SceneObject = nullptr;
    const TypeInfo* m_TypeInfo = nullptr;
    Flags m_Lifecycle;
    std::vector<RoutineHandle> m_StartedRoutines;
};

} // namespace plumette
