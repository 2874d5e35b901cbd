/*
 * Queues requests by key, sends them to the server in batches and hands each verified answer to
 * its request and, if asked, to the disk cache. Request adds to m_Requests, DispatchWait lets a
 * batch gather, Dispatch marks and sends it, and RequestDataForKeys passes the reply to
 * ProcessAnswer or fails the whole queue. An answered request leaves the queue, whereas a failed
 * one stays unless it was canceled. The static lookups serve local copies at once, and a cached
 * copy is used only if its signature holds.
 */
#include "data/server/DataServerClient.h"

#include "base/Format.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "base/Uri.h"
#include "data/abtest/ABTest.h"
#include "data/json/VeltoJson.h"
#include "data/server/DataServerClientConfiguration.h"
#include "data/server/DataServerClientInitializer.h"
#include "engine/scene/Time.h"
#include "framework/core/Veltolog.h"
#include "framework/metadata/ProjectMetadata.h"
#include "native/device/HardwareManager.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/AppInfo.h"
#include "platform/PerRun.h"
#include "platform/network/WebRequest.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {
namespace {

constexpr float BATCH_TIME = 1;
constexpr std::size_t BATCH_REQUEST_SIZE = 200;
constexpr float REQUEST_TIMEOUT = 10;
constexpr std::string_view kConfigVersionKey = "CONFIG_VERSION";

// The cache keeps a reference to the locale, so the locale must be declared first: members are
// built in order and destroyed in reverse.
struct SharedState {
    DataServerClientLocale locale;
    DataServerClientCache cache{DataServerClient::CachePath(), locale};
};

DataServerClientLocale& Locale() {
    return PerRun<SharedState>().locale;
}

/// Empty unless it verifies.
std::string TrustedCacheText(std::string_view key) {
    std::string text = DataServerClient::Cache().Read(key);
    // Callers test for empty text, which covers a missing, an unreadable and an unverified copy
    // alike.
    return DataServerClient::VerifyData(text) ? text : "";
}

JSONFile DocumentAt(const std::optional<std::string>& path) {
    JSONFile document;
    if (path)
        document.Initialize(*path);
    return document;
}

/// Cached answers never outlive the version of the game that fetched them.
void CheckConfigurationVersion() {
    if (Preferences::GetString(kConfigVersionKey) != AppInfo::kVersion)
        DataServerClient::Cache().Delete();
    Preferences::SetString(kConfigVersionKey, AppInfo::kVersion);
    Preferences::Save();
}

void TakeAnswer(DataServerRequest& request, const DataServerAnswer::Entry& entry) {
    // The hash sent with the key still matches, so the server leaves the document out and it is
    // taken from the cache.
    if (entry.IsSame()) {
        request.Data = TrustedCacheText(request.Key);
        request.SetError(eRequestError::OK);
    } else if (entry.text && DataServerClient::VerifyData(*entry.text)) {
        // The cache gets the text with its signature still attached, because every later read
        // verifies it again.
        if (request.WriteToDisk)
            DataServerClient::Cache().Write(request.Key, *entry.text);
        request.Data = *entry.text;
        request.SetError(eRequestError::OK);
    } else if (entry.text) {
        // A document that fails its signature may be forged: the game keeps what it had, and says so.
        const std::string message = "DataServerClient: Could not verify data for Key: " + request.Key;
        Veltolog::LogError(message);
        request.SetError(eRequestError::VERIFICATION_ERROR, message);
    } else if (!entry.error.empty()) {
        request.SetError(eRequestError::INVALID, entry.error);
    }
    // Comes after the write, so that the country folder just used is among those looked at.
    request.IsGdprComplianceRequired = DataServerClient::IsGdprComplianceRequired(request.Key);
}

} // namespace

std::string DataServerClient::ClientCountryCode() {
    return Locale().CountryCode();
}

std::string DataServerClient::ClientRegionCode() {
    return Locale().RegionCode();
}

bool DataServerClient::IsGdprComplianceRequired(std::string_view key) {
    const std::string country = ClientCountryCode();
    // The lookup of used country codes walks the disk, so it comes last and is skipped when the
    // current country already decides.
    return DataServerClientLocale::IsUnknownCountryCode(country) ||
           DataServerClientLocale::IsGdprComplianceRequired(country) ||
           DataServerClientLocale::IsGdprComplianceRequired(Cache().GetUsedCountryCodes(key));
}

JSONFile DataServerClient::GetJSONFileForKey(std::string_view key, DataServerRequestCallback callback) {
    return DocumentAt(GetFilePathForKey(key, JSONFile::DefaultPathWithKey(key), std::move(callback)));
}

std::optional<std::string> DataServerClient::GetFilePathForKey(std::string_view key,
                                                               std::optional<std::string> defaultPath,
                                                               DataServerRequestCallback callback) {
    // Read before the request is sent, so the returned path reflects what was on disk at the time
    // of the call. The hash of this copy lets the server answer that nothing has changed.
    const std::string cached = TrustedCacheText(key);
    JSONFile document;
    document.ParseFromString(cached);

    DataServerRequest request{.Key = std::string(key), .Hash = document.GetHash(), .WriteToDisk = true};
    request.dataServerRequestCallback.Add(std::move(callback));
    request.Send();
    return cached.empty() ? defaultPath : Cache().GetFilePath(key).string();
}

std::optional<std::string> DataServerClient::GetLocalFilePath(std::string_view key) {
    if (key.empty())
        return std::nullopt;
    // The optional has a value here because the cache pointer is not null.
    return TrustedCacheText(key).empty() ? GetResourcesFilePath(key)
                                         : GetCacheFilePath(&Cache(), key)->string();
}

std::optional<std::string> DataServerClient::GetResourcesFilePath(std::string_view key) {
    return JSONFile::DefaultPathWithKey(key, true);
}

std::optional<std::filesystem::path> DataServerClient::GetCacheFilePath(const DataServerClientCache* cache,
                                                                        std::string_view key) {
    return cache ? std::optional(cache->GetFilePath(key)) : std::nullopt;
}

std::optional<JSONFile> DataServerClient::CachedJSONFileForKey(std::string_view key) {
    const auto path = GetLocalFilePath(key);
    return path ? std::optional(DocumentAt(path)) : std::nullopt;
}

std::optional<std::filesystem::path> DataServerClient::GetDebugFilePath(std::string_view key) {
    auto file = key.empty() ? std::filesystem::path() : Cache().GetFilePath(key);
    if (file.empty())
        return std::nullopt;
    // Lies beside the cached answer: "shop.json" becomes "shop.debug.json".
    return file.replace_extension(".debug.json");
}

std::filesystem::path DataServerClient::CachePath() {
    return Folders::PersistentData() / "DataServerClient";
}

DataServerClientCache& DataServerClient::Cache() {
    return PerRun<SharedState>().cache;
}

bool DataServerClient::VerifyData(std::string_view text) {
    if (text.empty())
        return false;
    // If the configured key cannot be read, no document verifies and only the shipped ones are
    // used.
    const auto key = RsaPublicKey::FromXml(PlatformSettings::Text("dataServer.publicKey"));
    return key && IsSignedDocument(text, *key);
}

void DataServerClient::Initialize(const DataServerClientSettings& settings, std::string url,
                                  eDataServerCallbackMode callbackMode) {
    // Done once, even if Initialize is called again. The handler is added before Load so that an
    // update raised while loading is not missed, and is called directly afterwards in case there
    // was none.
    if (!m_Configuration) {
        m_Configuration = DynamicConfiguration::Create<DataServerClientConfiguration>();
        m_Configuration->Updated.Add(this, &DataServerClient::OnConfigurationUpdated);
        m_Configuration->Load();
        OnConfigurationUpdated();
    }
    // Has to follow the configuration, which sets the same field. The next configuration update
    // replaces this address again.
    if (!url.empty())
        m_ServerUrl = std::move(url);
    m_Parameters = {{"v", std::string(AppInfo::kVersion)},
                    {"b", settings.BrandName()},
                    {"a", settings.AppName()},
                    {"p", "GooglePlay" + UniqueProjectIdentifier::GlobalIdentifier()}};
    VeltoInternetReachability::Instance().RegisterCallback(
        {this, &DataServerClient::OnInternetReachabilityChanged});
    // Must run before m_IsInitialized allows sending, or fresh answers could be deleted along with
    // the old ones.
    CheckConfigurationVersion();

    m_CallbackMode = callbackMode;
    m_IsInitialized = true;
    OnDataServerInitialized();
}

void DataServerClient::Clear() {
    // Routines stop first, so none resumes on an emptied queue. The dropped requests are not
    // completed, so their callbacks are not called.
    StopAllRoutines();
    m_Requests.clear();
    OnDataServerInitialized.Clear();
    SingletonComponent::Clear();
}

void DataServerClient::OnConfigurationUpdated() {
    m_ServerUrl = m_Configuration->ProductionURL();
}

void DataServerClient::OnInternetReachabilityChanged(bool isReachable) {
    m_IsInternetReachable = isReachable;
    if (isReachable && m_IsInitialized)
        Dispatch();
}

void DataServerClient::Request(DataServerRequest request) {
    // A request that was sent and still awaits its answer is in the queue too, so its key counts
    // as taken.
    if (const auto* queued = m_Requests.Find(request.Key); !queued) {
        m_Requests[request.Key] = std::make_shared<DataServerRequest>(request);
    } else if (m_CallbackMode == eDataServerCallbackMode::Additive) {
        (*queued)->dataServerRequestCallback.Add([callbacks = request.dataServerRequestCallback](
                                                     const DataServerRequest& shared) { callbacks(shared); });
    } else {
        request.SetError(eRequestError::DUPLICATE,
                         "DataServerClient: Duplicate Request Already in Queue: " + request.Key);
        request.RequestComplete();
    }
    // Each call starts its own wait, and the earliest to end sends all that is queued. With
    // requests at 0, 0.4 and 1.2 seconds, the wait ending at 1.0 sends the first two and the one
    // ending at 1.4 sends the third.
    if (m_IsInitialized && HasUnsentRequests())
        StartRoutine(DispatchWait());
}

bool DataServerClient::HasUnsentRequests() const {
    return std::ranges::any_of(m_Requests, [](const auto& entry) { return !entry.second->IsSent; });
}

// Starts itself again while something is left unsent, as when Dispatch had to hold back or the
// batch was full: 450 keys go out as 200, 200 and 50, a second apart.
Routine DataServerClient::DispatchWait() {
    co_await Seconds{BATCH_TIME};
    Dispatch();
    // Not a loop, because a dispatch without internet stops every routine, this one included.
    if (HasUnsentRequests())
        StartRoutine(DispatchWait());
}

void DataServerClient::Dispatch() {
    if (!HasUnsentRequests())
        return;
    if (!m_IsInternetReachable) {
        // The requests are completed before the routines stop, since this may be running inside
        // one of them.
        FailQueue(eRequestError::NO_INTERNET, "DataServerClient: No Internet");
        return StopAllRoutines();
    }
    // The test groups are part of the query, so nothing is sent until they are known. Requests
    // stay unsent here and a later dispatch picks them up.
    if (!ABTest::IsInitialized() || m_IsProcessingQueue)
        return;

    // Canceled requests would otherwise take up places in the batch.
    RemoveCanceledRequests();
    ValueList keys;
    for (const auto& [key, request] : m_Requests) {
        // The size is tested first, so that a request beyond the limit is not marked as sent. An
        // entry is "key" or "key:hash".
        if (keys.size() < BATCH_REQUEST_SIZE && !std::exchange(request->IsSent, true))
            keys.emplace_back(request->Hash.empty() ? key : key + ":" + request->Hash);
    }
    // Happens when all the unsent requests had been canceled.
    if (keys.empty())
        Veltolog::Log("DataServerClient", "RequestDataForKeys: Keys list is null or empty");
    else
        StartRoutine(RequestDataForKeys(std::move(keys)));
}

std::string DataServerClient::QueryUrl(const ValueList& keys) const {
    std::vector<std::string> parameters;
    for (const auto& [name, value] : m_Parameters)
        parameters.push_back(name + "=" + Uri::Escape(value));
    // The keys "a" and "b:12" give ["a","b:12"] before escaping.
    parameters.push_back("s=" + Uri::Escape(Replace(*VeltoJson::jsonEncode(keys), " ", "")));
    // The groups are added as ABTest delivers them, without the escaping that the other values
    // get.
    if (const std::string groups = ABTest::ParameterURIContent(false, false); !groups.empty())
        parameters.push_back(std::string(ABTest::PARAMETER_URI) + "=" + groups);
    parameters.push_back("uuid=" + Uri::Escape(HardwareManager::Instance().UUID().value_or("")));
    return m_ServerUrl + "query?" + Join(parameters, "&");
}

Routine DataServerClient::RequestDataForKeys(ValueList keys) {
    // Shows later whether the queue failed in the meantime. Say one query is in flight when a
    // timeout sets the count to 0, and a new query raises it to 1: the old one then ends, sees a
    // changed number of failures and leaves the 1 alone.
    const int failuresBefore = m_QueueFailures;
    ++m_WaitingForRequests;
    // One deadline serves all queries in flight, and each new query moves it on.
    m_TimeoutTime = Time::Now() + REQUEST_TIMEOUT;
    const auto query = WebRequest::Get(QueryUrl(keys));
    query->Send();
    co_await query;

    // A query that a failure of the queue wrote off is no longer counted, so that the queries sent since
    // keep their timeout. Its late end is handled as any other: an answer is processed, a failure fails the
    // queue again.
    if (m_QueueFailures == failuresBefore)
        --m_WaitingForRequests;
    const bool didFail = !query->Error().empty();
    if (const auto answer = didFail ? std::nullopt : DataServerAnswer::Parse(query->Body()))
        ProcessAnswer(*answer);
    else
        FailQueue(eRequestError::SERVER_ERROR,
                  didFail ? "DataServerClient: Received error response from Data Server: " + query->Error()
                          : "DataServerClient: Invalid data received from server");
}

void DataServerClient::OnFrame() {
    // FailQueue sets the count to 0, so a timeout is reported once and not on each frame.
    if (m_WaitingForRequests > 0 && Time::Now() > m_TimeoutTime)
        FailQueue(eRequestError::UNKNOWN,
                  FormatText("DataServerClient: Request timeout:{0}", REQUEST_TIMEOUT));
}

void DataServerClient::ProcessAnswer(const DataServerAnswer& answer) {
    m_IsProcessingQueue = true;
    // Clears the flag even when a callback throws. While it is set, a callback that leads to
    // Dispatch sends nothing.
    const ScopeExit done([this] { m_IsProcessingQueue = false; });
    // Must precede the entries, because the cache files each answer under the current country and
    // region.
    if (!answer.country.empty()) {
        Locale().SetCountryCode(answer.country);
        Locale().SetRegionCode(answer.region);
    }
    VeltoTelemetry::SetUserProperty("DATA_SERVER_COUNTRY", ClientCountryCode());
    VeltoTelemetry::SetUserProperty("DATA_SERVER_REGION", ClientRegionCode());

    for (const auto& entry : answer.entries) {
        if (!m_Requests.contains(entry.key))
            continue;
        // The copied pointer keeps the request alive after it is erased. It leaves the queue
        // before its callbacks run, so that they can ask for the same key again without it
        // counting as a duplicate.
        const auto request = m_Requests.at(entry.key);
        m_Requests.erase(entry.key);
        TakeAnswer(*request, entry);
        request->RequestComplete();
    }
}

void DataServerClient::FailQueue(eRequestError type, const std::string& message) {
    // Tells the queries still in flight that they are no longer counted. It is raised before the
    // callbacks, which may start new requests.
    ++m_QueueFailures;
    m_WaitingForRequests = 0;
    // A copy, because callbacks may queue more.
    for (const auto requests = m_Requests; const auto& [key, request] : requests) {
        request->Reset();
        request->SetError(type, message);
        request->RequestComplete();
    }
    // The copied map shares its requests with the queue, so one that a callback canceled is seen
    // and removed here.
    RemoveCanceledRequests();
}

void DataServerClient::RemoveCanceledRequests() {
    // Erasing yields the next entry, as the erased one can no longer be stepped on from.
    for (auto entry = m_Requests.begin(); entry != m_Requests.end();)
        entry = entry->second->IsCanceled ? m_Requests.erase(entry) : entry + 1;
}

} // namespace plumette
