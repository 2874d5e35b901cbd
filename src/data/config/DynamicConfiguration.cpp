/*
 * Obtains a configuration's JSON document and makes it current. The cached copy, the document
 * handed out by the data server client and the server's later answer all end in Reload, which
 * preprocesses the document, drops it if nothing changed, and otherwise reads its fields and
 * raises Updated. The location is tracked alongside and reported to telemetry when it changes.
 */
#include "data/config/DynamicConfiguration.h"

#include "base/Text.h"
#include "data/server/DataServerClient.h"
#include "framework/core/Veltolog.h"
#include "native/device/Device.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {
namespace {

using eLocation = DynamicConfiguration::eLocation;

constexpr std::string_view kLogTag = "DynamicConfiguration";

// The texts sent to telemetry; they differ from the enum names that Location() returns.
std::string_view LocationText(eLocation location) {
    switch (location) {
    case eLocation::Local: return "local";
    case eLocation::DataServer: return "dataServer";
    case eLocation::Swrve: return "swrveOnly";
    case eLocation::SwrveAndDataServer: return "dataServerAndSwrve";
    case eLocation::ABTest: return "abTest";
    default: return "";
    }
}

/// Lets staff see the document as it stands after its filters.
void WriteDebugCopy(const JSONFile& document, std::string_view key) {
    // A failed write is only logged, since an exception here would keep Reload from raising
    // Updated.
    try {
        if (const auto file = DataServerClient::GetDebugFilePath(key))
            document.WriteFile(*file);
    } catch (const std::exception& failure) {
        Veltolog::LogException(kLogTag, failure);
    }
}

} // namespace

DynamicConfiguration::DynamicConfiguration() {
    // Because of this subscription, a configuration asks the server once the client starts, even
    // if Load returned early with the cached copy or was never called.
    DataServerClient::OnDataServerInitialized.Add(this, &DynamicConfiguration::OnDataServerClientInitialized);
    m_Metadata.VersionChanged.Add(this, &DynamicConfiguration::OnVersionChanged);
}

void DynamicConfiguration::Load(std::string_view key) {
    if (!IsCacheEnabled()) {
        DataServerClient::DeleteFromCache(key);
    } else if (DataServerClient::IsInstanceNull()) {
        // The server is asked once its client has started.
        if (auto document = DataServerClient::CachedJSONFileForKey(key))
            return Reload(std::move(*document));
    }
    OnDataServerClientInitialized();
}

void DynamicConfiguration::OnDataServerClientInitialized() {
    m_IsGdprComplianceRequired = DataServerClient::IsGdprComplianceRequired(Key());
    // Returns a document at once and also registers for the server's answer. With caching off, the
    // call is made for that answer alone and the returned document is dropped.
    JSONFile document =
        DataServerClient::GetJSONFileForKey(Key(), {this, &DynamicConfiguration::OnDataServerResponse});
    if (IsCacheEnabled())
        Reload(std::move(document));
}

void DynamicConfiguration::OnDataServerResponse(const DataServerRequest& request) {
    m_DidReceiveServerResponse = true;
    m_IsGdprComplianceRequired = request.IsGdprComplianceRequired;
    if (request.DidError())
        return OnServerResponseError(request);
    // Set before the document is loaded, because Reload reports the location and a subclass's
    // Preprocess may combine it with Swrve.
    SetLocation(eLocation::DataServer);
    LoadFromJsonString(request.Data);
    ServerResponseReceived(*this);
}

void DynamicConfiguration::LoadFromJsonString(std::string_view json) {
    JSONFile document;
    document.SetFileKey(Key());
    document.ParseFromString(json);
    Reload(std::move(document));
}

void DynamicConfiguration::Reload(JSONFile document) {
    if (document.Values().empty())
        return;
    // Comes before the comparison because the current document has been preprocessed too; a raw
    // one could look changed when it is not.
    Preprocess(document);
    // Runs even for an unchanged document, since the same content may now come from another
    // source.
    UpdateUserProperties();
    if (m_Configuration && m_Configuration->IsEqualByValue(document))
        return;

    m_Configuration = std::move(document);
    m_Metadata.Load(m_Configuration->Values());
    ReadFields(*m_Configuration);
    Veltolog::LogFormat(kLogTag, "Updated configuration: \"{0}\".", Key());
    if (Device::IsInternal())
        WriteDebugCopy(*m_Configuration, Key());
    // Comes last, so that listeners find the new document and its fields in place.
    InvokeUpdatedEvent(*this);
}

void DynamicConfiguration::ReadFields(const JSONFile& document) {
    try {
        LoadFromJsonFile(document);
    } catch (const std::exception& failure) {
        Veltolog::LogErrorFormat(kLogTag, "Could not read the configuration \"{0}\": {1}", Key(),
                                 failure.what());
    }
}

void DynamicConfiguration::SetLocation(eLocation location) {
    // Only these two sources combine, in either order; anything else replaces the location. After
    // both have been seen, a new DataServer answer sets it back to DataServer until Swrve is
    // applied again.
    const bool bothSources = (location == eLocation::DataServer && m_Location == eLocation::Swrve) ||
                             (location == eLocation::Swrve && m_Location == eLocation::DataServer);
    m_Location = bothSources ? eLocation::SwrveAndDataServer : location;
}

void DynamicConfiguration::UpdateUserProperties() {
    // Stores the current location and compares the one before it. As the previous one starts at
    // None and the current one at Local, the first call always reports.
    if (std::exchange(m_PreviousLocation, m_Location) == m_Location)
        return;
    VeltoTelemetry::SetUserProperty("CONFIG_" + ToUpper(Key()), LocationText(m_Location));
}

} // namespace plumette
