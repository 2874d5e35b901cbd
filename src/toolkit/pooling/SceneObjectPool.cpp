/*
 * Pools scene objects, cloned from a template or made empty without one. The constructor ties the
 * pool's create, get and release events to Adopt, HandOut and Park, so activation and parenting
 * follow from the base class's calls. Idle objects are inactive and sit under a container object
 * once OnCreate has made one. A timer can also fill the pool one object at a time.
 */
#include "toolkit/pooling/SceneObjectPool.h"

namespace plumette {

void SceneObjectPool::Describe(Fields<SceneObjectPool>& fields) {
    fields.Add("m_Template", &SceneObjectPool::m_Template);
}

// The factory captures this pool's address, so the pool must stay where it was built.
SceneObjectPool::SceneObjectPool() : Pool([this] { return CreateInstance(); }) {
    ActionOnCreate.Add(this, &SceneObjectPool::Adopt);
    ActionOnGet.Add(this, &SceneObjectPool::HandOut);
    ActionOnRelease.Add(this, &SceneObjectPool::Park);
    m_TemporalFillTimer.m_OnDone.Add(this, &SceneObjectPool::OnFillIntervalElapsed);
}

void SceneObjectPool::SetContainerName(const std::string& name) {
    // A name given before OnCreate is dropped, as there is no container yet.
    if (m_Container && !name.empty())
        m_Container->SetName(name);
}

void SceneObjectPool::Clear() {
    // Asks for just as many as are idle, so none are created. Each one passes through HandOut
    // before it is destroyed. The base Clear is not virtual: called through a Pool reference, it
    // only forgets them.
    for (SceneObject* instance : Get(CountInactive()))
        Destroy(instance);
}

void SceneObjectPool::TemporalFill(int count, float interval) {
    // A later, smaller request does not lower the target.
    m_TemporalFillTargetCount = std::max(m_TemporalFillTargetCount, count);
    m_TemporalFillTimer.Start(interval);
}

void SceneObjectPool::OnCreate() {
    m_Container = CreateEmptyObject("SceneObjectPool");
    m_Container->SetParent(&Object(), Keep::LocalPose);
}

Ref<SceneObject> SceneObjectPool::CreateEmptyObject(std::string name) {
    return SceneObject::Create(std::move(name));
}

Ref<SceneObject> SceneObjectPool::CreateInstance() {
    if (!m_Template)
        return CreateEmptyObject("Instance");
    const Ref<SceneObject> instance = Instantiate(*m_Template, Vec3(0));
    // The copy starts without rotation, whatever the template's own.
    instance->GetTransform().SetEulerAngles({});
    instance->SetName(m_Template->Name());
    return instance;
}

void SceneObjectPool::Adopt(SceneObject& instance) {
    // The tag lets an object return itself without its holder knowing the pool.
    instance.AddComponent<SceneObjectPoolTag>()->Pool = this;
    Park(instance);
}

void SceneObjectPool::HandOut(SceneObject& instance) {
    instance.SetActive(true);
    if (m_Container)
        instance.SetParent(nullptr, Keep::LocalPose);
}

void SceneObjectPool::Park(SceneObject& instance) {
    instance.SetActive(false);
    if (m_Container)
        instance.SetParent(m_Container, Keep::LocalPose);
}

void SceneObjectPool::OnFillIntervalElapsed() {
    Create();
    // The target counts objects in use too. From empty with a target of 3, the timer restarts
    // after the first and second objects and rests after the third.
    if (CountAll() < m_TemporalFillTargetCount)
        m_TemporalFillTimer.Restart();
}

void SceneObjectPoolTag::Release() {
    if (Pool)
        Pool->Release(&Object());
}

} // namespace plumette
