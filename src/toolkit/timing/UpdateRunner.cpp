/*
 * Relays a scene component's frame calls to two static events, finding or creating that component
 * on demand.
 */
#include "toolkit/timing/UpdateRunner.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace plumette {

UpdateRunner& UpdateRunner::Instance() {
    // During shutdown this creates nothing, so a runner must already exist by then.
    CreateInstance();
    return *m_Instance;
}

void UpdateRunner::CreateInstance() {
    if (m_Instance || World::IsShuttingDown())
        return;
    m_Instance = Scenes::FindComponent<UpdateRunner>();
    if (!m_Instance)
        m_Instance = SceneObject::Create("Update Runner")->AddComponent<UpdateRunner>();
    m_Instance->Object().KeepAcrossLoads();
}

void UpdateRunner::OnFrame() {
    UpdateCallback();
}

void UpdateRunner::OnLateFrame() {
    LateUpdateCallback();
}

} // namespace plumette
