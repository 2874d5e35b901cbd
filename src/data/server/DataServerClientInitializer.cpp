#include "data/server/DataServerClientInitializer.h"

#include "data/server/DataServerClient.h"
#include "framework/core/Veltolog.h"

namespace plumette {

void DataServerClientSettings::Describe(Fields<DataServerClientSettings>& fields) {
    fields.Add("m_BrandName", &DataServerClientSettings::m_BrandName);
    fields.Add("m_AppName", &DataServerClientSettings::m_AppName);
}

void DataServerClientInitializer::InitializeModule() {
    if (!m_Settings->HasAppKeys()) {
        Veltolog::LogError("DataServerClient: No app keys for the current platform exist. Make sure that the "
                           "DataServerClientSettings asset holds the app keys for the current platform.");
        return OnFailure();
    }
    DataServerClient::Instance().Initialize(*m_Settings);
    OnSuccess();
}

// An early request makes the client too, but the step counts as done only once it has run itself.
bool DataServerClientInitializer::IsModuleInitialized() const {
    return !DataServerClient::IsInstanceNull();
}

} // namespace plumette
