#pragma once

#include "data/server/DataServerAnswer.h"
#include "data/server/DataServerClientCache.h"
#include "data/server/DataServerClientLocale.h"
#include "data/server/DataServerRequest.h"
#include "framework/core/DistinctEvent.h"
#include "framework/core/Singleton.h"

namespace plumette {

class DataServerClientConfiguration;
class DataServerClientSettings;

/// Keeps the configuration documents current. Whoever asks for one gets the best local copy at once; the
/// keys asked for within a second then go to the server in one query, and each answer whose signature holds
/// is cached and handed to the callback.
class DataServerClient : public SingletonComponent<DataServerClient> {
public:
    /// What becomes of a second request for a queued key: it fails, or it shares the first one's answer.
    enum class eDataServerCallbackMode { Single, Additive };

    /// Raised at the end of Initialize. A handler subscribed twice is called once.
    static inline DistinctEvent<> OnDataServerInitialized;

    /// "XX" while unknown.
    static std::string ClientCountryCode();
    static std::string ClientRegionCode();
    /// True too while the country is unknown, and when the key was ever fetched in such a country.
    static bool IsGdprComplianceRequired(std::string_view key);
    static bool DataServerOffline() { return false; }

    // These two queue a request. The local copy is the cached one if that verifies, else the default.
    static JSONFile GetJSONFileForKey(std::string_view key, DataServerRequestCallback callback);
    static std::optional<std::string> GetFilePathForKey(std::string_view key,
                                                        std::optional<std::string> defaultPath,
                                                        DataServerRequestCallback callback = {});

    static std::optional<std::string> GetLocalFilePath(std::string_view key);
    /// The key's shipped document, preferring its platform variant.
    static std::optional<std::string> GetResourcesFilePath(std::string_view key);
    static std::optional<std::filesystem::path> GetCacheFilePath(const DataServerClientCache* cache,
                                                                 std::string_view key);
    static std::optional<JSONFile> CachedJSONFileForKey(std::string_view key);
    /// None for an empty key.
    static std::optional<std::filesystem::path> GetDebugFilePath(std::string_view key);

    static std::filesystem::path CachePath();
    static DataServerClientCache& Cache();
    static void DeleteFromCache(std::string_view key) { Cache().Delete(key); }
    static bool VerifyData(std::string_view text);

    /// Nothing is sent before this. An empty `url` leaves the configured address.
    void Initialize(const DataServerClientSettings& settings, std::string url = {},
                    eDataServerCallbackMode callbackMode = eDataServerCallbackMode::Single);
    bool IsInitialized() const { return m_IsInitialized; }
    void Request(DataServerRequest request);

    void Clear() override;

protected:
    using SingletonComponent::Initialize;
    void OnFrame() override;

private:
    void OnConfigurationUpdated();
    void OnInternetReachabilityChanged(bool isReachable);

    bool HasUnsentRequests() const;
    Routine DispatchWait();
    void Dispatch();
    std::string QueryUrl(const ValueList& keys) const;
    Routine RequestDataForKeys(ValueList keys);
    void ProcessAnswer(const DataServerAnswer& answer);
    void FailQueue(eRequestError type, const std::string& message);
    void RemoveCanceledRequests();

    eDataServerCallbackMode m_CallbackMode = eDataServerCallbackMode::Single;
    std::shared_ptr<DataServerClientConfiguration> m_Configuration;
    std::string m_ServerUrl;
    OrderedMap<std::string, std::string> m_Parameters;
    OrderedMap<std::string, std::shared_ptr<DataServerRequest>> m_Requests;

    bool m_IsInitialized = false;
    bool m_IsInternetReachable = true;
    bool m_IsProcessingQueue = false;
    int m_WaitingForRequests = 0;
    /// Each failure of the whole queue writes off the queries in flight.
    int m_QueueFailures = 0;
    double m_TimeoutTime = 0;
};

} // namespace plumette
