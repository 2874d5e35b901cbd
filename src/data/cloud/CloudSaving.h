#pragma once

#include "data/cloud/CloudConfiguration.h"
#include "data/cloud/CloudLog.h"
#include "data/cloud/CloudRequest.h"
#include "data/saving/ICloudSaving.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

/// Mirrors the declared saved keys to the player's account. Changes wait in a queue and go up in batches
/// (CloudSaving.cpp), but only once the player's ids have been validated; the first validated launch of a
/// known account reads its values back first (CloudAccount.cpp).
///
/// A stored flag beside each key, its name and "IsSent", is false from a change until the server has it.
class CloudSaving : public ICloudSaving, public Tracked {
public:
    CloudSaving();

    /// False when the keys asset is missing.
    bool Initialize();

    void Save(std::string_view key, const Value& value, bool isEncrypted) override;
    void ValidateUser(Callback<bool> onComplete) override;

    /// Calls `handler` once the account's values are in the save store: at once if they ever were. That need
    /// not happen in any run.
    static void WhenReadComplete(Callback<> handler);
    static bool IsReadComplete();
    bool IsReading() const { return m_Read.tablesLeft > 0; }

    CloudSavingLogger& Logger() { return m_Logger; }

private:
    using KeyValue = TableKey::KeyValue;

    static constexpr std::string_view SEND_LOCAL_DATA_ON_LAUNCH_KEY = "SendLocalCloudDataOnLaunch";
    static constexpr std::string_view READ_HAS_OCCURRED_SAVE_KEY = "CloudSaveReadHasOccurred";
    static constexpr std::string_view FORCE_SYNC_REQUESTED_SAVE_KEY = "CloudSavingForceSyncRequested";

    /// Waits 5 s before the first new attempt of a run, 5 s longer before each further one, and gives up
    /// after 60 s.
    struct Retry {
        /// False when it has given up.
        bool Schedule();

        Timer timer;
        float delay = 0;
    };

    /// The first read, which is one request for each table.
    struct FirstRead {
        std::size_t tablesLeft = 0;
        bool keepsLocalValues = false;
        std::optional<CloudRequestError> error{};
    };

    static Event<>& ReadComplete();
    static TableKey* FindTable(std::vector<TableKey>& tables, std::string_view name);

    // The queue.
    void TimerUpdate();
    void BatchTimerComplete();
    void LoadWildcardKeys();
    /// Adds the key to every declared table of that name, and to the stored list of adopted keys.
    void SaveWildcardKey(const std::string& tableName, const KeyValue& wildcard, const std::string& key,
                         const Value& value);
    void UpdateLocalTable();
    void UpdateLocalTable(const TableKey& updatedTable);
    void SendLastSessionChangedValues();
    KeyValue* Declared(std::string_view tableName, std::string_view key);
    KeyValue* Queued(std::string_view tableName, std::string_view key);
    /// Takes copies, because the writes that it makes may adopt keys and so move the declared entries.
    void AddUpdateRequest(const std::string& tableName, KeyValue target, Value value);
    void Enqueue(const std::string& tableName, const KeyValue& target, const Value& value);
    /// Sends at once when the batch is full.
    void CountChanges(int change);
    void Dequeue(const std::string& tableName, const std::string& key);
    void MarkSentIfSettled(const std::string& tableName, const std::string& key);
    void SendChangedValues();
    void UpdateSuccess(const std::shared_ptr<TableKey>& sent);
    void UpdateError(const std::shared_ptr<TableKey>& sent, const CloudRequestError& error);

    // The account.
    void OnConfigurationUpdated();
    void OnPersistentDataLoaded();
    void OnInternetReachabilityChanged(bool isReachable);
    void Validate() { ValidateUser({}); }
    /// The conditions for validating, each with its line for the verbose log.
    std::vector<std::pair<std::string, bool>> ValidationConditions() const;
    void ValidateSuccess(const std::string& publicId);
    void ValidateError(const CloudRequestError& error);
    void EndValidation(bool isValidated) { std::exchange(m_OnValidated, {}).Raise(isValidated); }
    void SendOnceValidated(bool isValidated);
    void ReportHttpError(const CloudRequestError& error, std::string_view location);
    void ReadCloudData();
    void OnTableRead(TableKey received);
    void OnTableReadFailed(const CloudRequestError& error);
    void FinishTable();
    void ReadSuccess(const TableKey& received);
    void ReadSuccessUseLocalData(const TableKey& received);
    void ReadError(const CloudRequestError& error);
    void ResolveUnknownTypes(TableKey& received);
    static void SaveReceived(const KeyValue& entry);
    void ForceSyncLocalData(bool sendExistingLocalData);
    void ForceSend(const std::function<bool(const KeyValue&)>& isSelected);

    bool m_Initialized = false;
    std::shared_ptr<CloudConfiguration> m_Configuration;
    CloudSavingLogger m_Logger;

    /// Each value is the one last taken as synchronised, so a change that is undone withdraws itself.
    std::vector<TableKey> m_DeclaredTables;
    std::vector<TableKey> m_KeysToSend;
    std::vector<std::shared_ptr<TableKey>> m_SentKeys;
    int m_CurrentBatchCount = 0;
    Timer m_BatchTimer;

    bool m_IsInternetReachable = false;
    bool m_ConfigurationFileReceived = false;
    bool m_PersistentDataLoaded = false;
    bool m_ValidationInProgress = false;
    bool m_UserIsValidated = false;
    /// The service has no account for this player; it is not asked again in this run.
    bool m_HasNoAccount = false;
    bool m_ValidateUserOnInternetReturn = false;
    bool m_ReadUserDataOnInternetReturn = false;
    Event<bool> m_OnValidated;
    Retry m_ValidationRetry;
    Retry m_ReadRetry;
    FirstRead m_Read;
};

} // namespace plumette
