#include "game/hands/model/HandController.h"

#include "game/hands/PersistantObjectManager.h"

namespace plumette {

// TODO(nails): the rest follows with Nail.
HandController& HandController::Current() {
    return *PersistantObjectManager::Instance().GetHandController();
}

HandController::HandController() = default;
HandController::~HandController() = default;

void HandController::OnDestroy() {
    SubjectObserver::OnDestroy();
}

void HandController::UnloadHand() {
    m_HandData.reset();
}

} // namespace plumette
