/*
 * Registers the listener with the flow manager while it lives, and turns that manager's
 * notifications into pushes of the save store's cloud values.
 */
#include "data/saving/CloudStorage.h"

#include "data/saving/SaveManager.h"
#include "framework/flow/FlowManager.h"

namespace plumette {

void CloudSyncListener::OnStart() {
    Observer::OnStart();
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance().RegisterObserver(this);
}

void CloudSyncListener::OnDestroy() {
    Observer::OnDestroy();
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance().UnregisterObserver(this);
}

void CloudSyncListener::OnNotify(ISubject& subject, const Value& args) {
    Observer::OnNotify(subject, args);
    const auto* parameters = args.TryGet<ValueTable>();
    // Other subjects are ignored, as are notifications whose arguments are not a table with
    // "FROM".
    if (AllowPushCloudValues && dynamic_cast<FlowManager*>(&subject) && parameters &&
        parameters->contains("FROM"))
        SaveManager::Instance().PushCloudValues();
}

} // namespace plumette
