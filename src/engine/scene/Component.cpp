#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"

namespace plumette {

Transform& Component::GetTransform() const {
    return Object().GetTransform();
}

BoundField Component::FindField(std::string_view name) {
    return m_TypeInfo->fields.Find(dynamic_cast<void*>(this), name);
}

void Component::SetEnabled(bool enabled) {
    m_Lifecycle.enabled = enabled;
    // One that has not been created yet will look at its switch when its turn comes.
    if (m_Lifecycle.created)
        Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_Lifecycle.dying || !Object().IsActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine: {} is inactive", m_TypeInfo->name, Object().Path());
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : m_StartedRoutines)
        routine.Stop();
    m_StartedRoutines.clear();
}

} // namespace plumette
