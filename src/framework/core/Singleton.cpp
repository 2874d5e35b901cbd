#include "framework/core/Singleton.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace plumette {

void SingletonComponentBase::OnDestroy() {
    SubjectObserver::OnDestroy();
    // At the end of the run other managers may still ask for this one; they must not make another.
    if (!World::IsShuttingDown())
        Clear();
}

Component& SingletonComponentBase::FindOrCreate(const TypeInfo& type) {
    const std::string name = type.name.substr(type.name.rfind(':') + 1);
    Ref<SceneObject> object = Scenes::FindObject(name);
    if (!object)
        object = SceneObject::Create(name);
    object->KeepAcrossLoads();
    for (const auto& component : object->GetComponents<Component>()) {
        if (&component->GetTypeInfo() == &type)
            return *component;
    }
    return object->AddComponent(type);
}

} // namespace plumette
