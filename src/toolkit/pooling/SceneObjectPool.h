#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/pooling/Pool.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

/// Reuses copies of a template. Idle ones lie switched off under a container; one that is handed out is
/// switched on and at the top of the scene.
class SceneObjectPool : public Component, public Pool<SceneObject> {
public:
    static void Describe(Fields<SceneObjectPool>& fields);

    SceneObjectPool();

    /// Without one, the instances are empty objects.
    Ref<SceneObject> GetTemplate() const { return m_Template; }
    void SetTemplate(SceneObject* object) { m_Template = object; }

    std::string ContainerName() const { return m_Container ? m_Container->Name() : ""; }
    void SetContainerName(const std::string& name);

    /// Destroys the idle instances.
    void Clear();
    /// Makes one instance every `interval` seconds until `count` have been made, and one at least.
    void TemporalFill(int count, float interval);
    void UpdateTemporalFillTimer() { m_TemporalFillTimer.Update(); }

protected:
    void OnCreate() override;
    void OnFrame() override { UpdateTemporalFillTimer(); }

    /// Makes the container, and the instances when there is no template.
    virtual Ref<SceneObject> CreateEmptyObject(std::string name);

private:
    Ref<SceneObject> CreateInstance();
    void Adopt(SceneObject& instance);
    void HandOut(SceneObject& instance);
    void Park(SceneObject& instance);
    void OnFillIntervalElapsed();

    Ref<SceneObject> m_Template, m_Container;
    Timer m_TemporalFillTimer;
    int m_TemporalFillTargetCount = 0;
};

/// Lets a pooled object send itself back.
class SceneObjectPoolTag : public Component {
public:
    void Release();

    Ref<SceneObjectPool> Pool;
};

} // namespace plumette
