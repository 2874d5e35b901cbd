/*
 * Brings up the save store as a start-up module. The push setting is applied after the load, which
 * returns at once if it has already run, and success is reported last.
 */
#include "data/saving/SaveManagerInitializer.h"

#include "data/saving/SaveManager.h"

namespace plumette {

void SaveManagerSettings::Describe(Fields<SaveManagerSettings>& fields) {
    fields.Inherit<ModuleSettings>();
    fields.Add("m_AllowPushCloudValues", &SaveManagerSettings::m_AllowPushCloudValues);
}

bool SaveManagerInitializer::IsModuleInitialized() const {
    return !SaveManager::IsInstanceNull();
}

void SaveManagerInitializer::InitializeModule() {
    SaveManager& store = SaveManager::Instance();
    store.Load();
    store.SetAllowPushCloudValues(m_Settings->AllowPushCloudValues());
    OnSuccess();
}

} // namespace plumette
