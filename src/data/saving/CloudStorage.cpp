#include "data/saving/CloudStorage.h"

#include "data/saving/SaveManager.h"

namespace plumette {

void CloudSyncListener::OnStart() {
    Observer::OnStart();
    // TODO(flow): observe the FlowManager when it exists, and stop in OnDestroy.
}

void CloudSyncListener::OnDestroy() {
    Observer::OnDestroy();
}

void CloudSyncListener::OnNotify(ISubject& subject, const Value& args) {
    Observer::OnNotify(subject, args);
    const auto* parameters = args.TryGet<ValueTable>();
    if (AllowPushCloudValues && parameters && parameters->contains("FROM"))
        SaveManager::Instance().PushCloudValues();
}

} // namespace plumette
