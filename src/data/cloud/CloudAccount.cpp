// The account side of CloudSaving: validating the ids, the first read, and who wins a conflict.

#include "base/Text.h"
#include "data/cloud/CloudSaving.h"
#include "data/cloud/PersistentData.h"
#include "data/saving/SaveManager.h"
#include "platform/PerRun.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {
namespace {

// Both are in seconds: the step by which the wait grows, and the wait after which Schedule gives
// up.
constexpr float TIME_BETWEEN_REQUEST_ATTEMPTS = 5;
constexpr float MAX_REQUEST_ATTEMPT_TIME = 60;
/// Lets a player without an account be validated. Only the server's overrides of saved values set it.
constexpr std::string_view CLOUD_SAVING_ACTIVE_SAVE_KEY = "com.velto.saving.cloud.CloudSavingActive";

SaveManager& Store() {
    return SaveManager::Instance();
}

// Marked as a network error, so the error handlers put the work off until the connection returns.
CloudRequestError UnreachableInternet() {
    return {.ErrorMessage = "Unreachable Internet", .IsNetworkError = true, .ResponseCode = 200};
}

} // namespace

// Each wait is five seconds longer than the last. From a delay of 0 that gives 5, 10 and so on up
// to 60, twelve waits or 390 seconds in total, and then false. Below the limit, a call while the
// timer runs leaves the delay alone and still returns true.
bool CloudSaving::Retry::Schedule() {
    if (delay >= MAX_REQUEST_ATTEMPT_TIME)
        return false;
    if (!timer.IsStarted())
        timer.Start(delay += TIME_BETWEEN_REQUEST_ATTEMPTS);
    return true;
}

Event<>& CloudSaving::ReadComplete() {
    struct Waiting {
        Event<> handlers;
    };
    return PerRun<Waiting>().handlers;
}

// The flag is saved, so a read completed in an earlier launch also lets the handler run at once.
// Otherwise it waits for FinishTable.
void CloudSaving::WhenReadComplete(Callback<> handler) {
    if (IsReadComplete())
        handler();
    else
        ReadComplete().Add(std::move(handler));
}

bool CloudSaving::IsReadComplete() {
    return Store().Load(READ_HAS_OCCURRED_SAVE_KEY, false);
}

void CloudSaving::OnConfigurationUpdated() {
    // Only the first configuration starts a validation; later ones find the flag already set.
    if (!std::exchange(m_ConfigurationFileReceived, true))
        Validate();
}

void CloudSaving::OnPersistentDataLoaded() {
    m_PersistentDataLoaded = true;
    // The configuration and the persistent data may arrive in either order, so each arrival tries,
    // and ValidationConditions turns down the one that comes too early.
    Validate();
}

void CloudSaving::OnInternetReachabilityChanged(bool isReachable) {
    m_IsInternetReachable = isReachable;
    if (!isReachable)
        return;
    // Validation goes first because reads are made with the public ID, and its success starts the
    // read itself if none has completed. The exchange clears the flag, so a postponed job is taken
    // up once.
    if (std::exchange(m_ValidateUserOnInternetReturn, false))
        Validate();
    else if (std::exchange(m_ReadUserDataOnInternetReturn, false))
        ReadCloudData();
    else
        SendChangedValues();
}

void CloudSaving::ReportHttpError(const CloudRequestError& error, std::string_view location) {
    // The flag is saved for the next ReadCloudData, which then lets this device's values stand. An
    // error of size is only logged, and other errors leave no trace here.
    if (error.IsServerFault())
        Store().Save(SEND_LOCAL_DATA_ON_LAUNCH_KEY, true);
    if (error.IsServerFault() || error.IsTooLarge())
        VeltoTelemetry::LogEvent(
            "CloudSavingHttpError",
            {{"http_error_code", std::to_string(error.ResponseCode)}, {"location", std::string(location)}});
}

// Pairs each requirement with whether it holds. All must be true for a request to be sent, and the
// texts let ValidateUser log which one was not.
std::vector<std::pair<std::string, bool>> CloudSaving::ValidationConditions() const {
    std::vector<std::pair<std::string, bool>> conditions{
        {"User is unvalidated", !m_UserIsValidated},
        {"Configuration file has been received from the server", m_ConfigurationFileReceived},
        {"Persistent data (user data) has finished loading", m_PersistentDataLoaded},
        {"Validation is not in-progress", !m_ValidationInProgress},
        {"Configuration instance is not null", m_Configuration != nullptr}};
    // Enabled can be asked only of a configuration that exists; a null one already fails the
    // condition above.
    if (m_Configuration)
        conditions.emplace_back("CloudSaving configuration is enabled", m_Configuration->Enabled());
    conditions.emplace_back("Private ID is not null/empty", !PersistentData::PrivateId().empty());
    // A player with a public ID skips this requirement. Without one, the saved override must be
    // true.
    if (PersistentData::PublicId().empty())
        conditions.emplace_back(
            FormatText("No Public ID found and SaveManager key \"{0}\"", CLOUD_SAVING_ACTIVE_SAVE_KEY),
            Store().Load(CLOUD_SAVING_ACTIVE_SAVE_KEY, false));
    return conditions;
}

void CloudSaving::ValidateUser(Callback<bool> onComplete) {
    // A known outcome is answered at once: true when validated, false when the server gave no
    // account.
    if (m_UserIsValidated || m_HasNoAccount)
        return onComplete(m_UserIsValidated);
    m_Logger.Log("Attempting to validate user...");
    // This attempt takes the place of the scheduled one, and a stopped timer lets Schedule start a
    // new wait if it fails too.
    m_ValidationRetry.timer.Stop();
    // Queued before the checks below, so a caller that arrives during a running request shares its
    // outcome.
    m_OnValidated.AddOnce(std::move(onComplete));
    if (m_ValidationInProgress)
        return m_Logger.Log("Validate user in progress. Appending callbacks...");

    // The conditions on being unvalidated and not in progress already hold here, because the
    // returns above caught the other cases.
    if (const auto conditions = ValidationConditions();
        !std::ranges::all_of(conditions | std::views::values, std::identity())) {
        m_Logger.Log("Unable to validate user due to one of the following being false.");
        for (const auto& [condition, holds] : conditions)
            m_Logger.Log("{0}: {1}", condition, holds);
        if (!PersistentData::PublicId().empty())
            m_Logger.Log("Public ID is not null/empty: true");
        return EndValidation(false);
    }
    // Set before the request goes out: the reply handlers clear it, and setting it after a reply
    // would block later attempts.
    m_ValidationInProgress = true;
    CloudRequest::Validate(m_Configuration->TargetUrl(), PersistentData::PublicId(),
                           PersistentData::PrivateId(), m_Configuration->AccountTable(),
                           m_Configuration->DistributeNewIDs(), {this, &CloudSaving::ValidateSuccess},
                           {this, &CloudSaving::ValidateError});
}

void CloudSaving::ValidateSuccess(const std::string& publicId) {
    // A reply handled while the device counts as offline is treated as a network error, and
    // validation is repeated once the connection returns.
    if (!m_IsInternetReachable)
        return ValidateError(UnreachableInternet());
    m_ValidationInProgress = false;
    if (publicId.empty()) {
        m_Logger.Log("Validate user success but empty string received from the server. This could indicate "
                     "CloudSaving.DistributeNewIDs is false in the configuration file and this device has no "
                     "pre-existing public ID.");
        // Later ValidateUser calls then answer false without asking the server again.
        m_HasNoAccount = true;
        return EndValidation(false);
    }
    m_Logger.Log("Validate user success");
    m_UserIsValidated = true;

    // Also true when no ID was stored before.
    const bool isNew = publicId != PersistentData::PublicId();
    CloudLog::Message("User ID is {0}: {1}", isNew ? "new" : "NOT new", publicId);
    if (isNew) {
        // A new account has nothing to read that should replace local values. Marking the read as
        // done and a sync as requested leads to the second branch below, which sends what this
        // device has.
        Store().Save(FORCE_SYNC_REQUESTED_SAVE_KEY, true);
        PersistentData::SavePublicId(publicId);
        Store().Save(READ_HAS_OCCURRED_SAVE_KEY, true);
    }
    // If "A" was stored and "B" arrives, both flags are true and ForceSyncLocalData(true) runs. If
    // "A" arrives again with a sync pending, ForceSyncLocalData(false) limits it to keys that the
    // account also holds. If no read has completed, the read comes first and the request stays
    // saved.
    if (!IsReadComplete()) {
        ReadCloudData();
    } else if (Store().Load(FORCE_SYNC_REQUESTED_SAVE_KEY, false)) {
        VeltoTelemetry::LogEvent("CloudSavingReadCancelled");
        Store().Save(FORCE_SYNC_REQUESTED_SAVE_KEY, false);
        ForceSyncLocalData(isNew);
    }
    EndValidation(true);
}

void CloudSaving::ValidateError(const CloudRequestError& error) {
    m_ValidationInProgress = false;
    m_Logger.Log("Validate user error occurred. Error message: {0}.\nIs network error: {1}.\n"
                 "Is HTTP error: {2}. HTTP error code: {3}.\nVelto Internet is reachable: {4}",
                 error.ErrorMessage, error.IsNetworkError, error.IsHttpError, error.ResponseCode,
                 m_IsInternetReachable);
    if (error.IsTooLarge())
        CloudLog::Write(LogLevel::Error, "Validation user error. URI/Payload too long/large.");
    ReportHttpError(error, "validation");

    // Tested before the general network case, since a timed retry is of no use without a
    // connection.
    if (error.IsNetworkError && !m_IsInternetReachable) {
        m_ValidateUserOnInternetReturn = true;
    } else if (error.IsNetworkError || error.IsRefusal()) {
        // The return skips EndValidation(false), so this attempt does not end as a failure while
        // another is due.
        if (m_ValidationRetry.Schedule())
            return m_Logger.Log("{0} to validate user in {1} seconds...",
                                error.IsRefusal() ? "Due to HTTP error 400 series re-attempting"
                                                  : "Re-attempting",
                                m_ValidationRetry.delay);
        m_Logger.Log("Unable to re-attempt validate user due to timeout. Attempt again next app launch.");
    } else if (error.IsServerFault()) {
        m_Logger.Log("Unable to re-attempt validate user due HTTP error 500 series. Attempt to validate will "
                     "occur again next app launch.");
    }
    EndValidation(false);
}

void CloudSaving::ReadCloudData() {
    m_ReadRetry.timer.Stop();
    if (IsReading())
        return;
    // After a fault of the server its values may be stale. A retry keeps the first attempt's choice.
    m_Read = {m_DeclaredTables.size(),
              m_Read.keepsLocalValues || Store().Load(SEND_LOCAL_DATA_ON_LAUNCH_KEY, false)};
    // Cleared once m_Read has taken it over; a new server fault sets it again through
    // ReportHttpError.
    Store().Save(SEND_LOCAL_DATA_ON_LAUNCH_KEY, false);
    // The count of tables was set above, before the first request, so an early reply cannot bring
    // it to zero while others are still to be sent.
    for (const TableKey& table : m_DeclaredTables) {
        CloudLog::Message("Read being performed for table: {0}", table.TableName);
        CloudRequest::Read(m_Configuration->TargetUrl(), PersistentData::PublicId(), {table.TableName},
                           {this, &CloudSaving::OnTableRead}, {this, &CloudSaving::OnTableReadFailed});
    }
}

void CloudSaving::OnTableRead(TableKey received) {
    if (!m_IsInternetReachable)
        return OnTableReadFailed(UnreachableInternet());
    // Only values that are kept take their declared types: this device's own are compared as they come.
    if (!m_Read.keepsLocalValues)
        ResolveUnknownTypes(received);
    // A key that the account lists with a null value leaves the local save as it is.
    std::erase_if(received.SaveKeys, [](const KeyValue& entry) { return entry.Value.IsNull(); });
    if (m_Read.keepsLocalValues)
        ReadSuccessUseLocalData(received);
    else
        ReadSuccess(received);
    // Comes after the values are handled, so that handlers of ReadComplete find them saved.
    FinishTable();
}

void CloudSaving::OnTableReadFailed(const CloudRequestError& error) {
    // The other tables still run to their end; if several fail, the last error is the one acted
    // on.
    m_Read.error = error;
    FinishTable();
}

void CloudSaving::FinishTable() {
    if (--m_Read.tablesLeft > 0)
        return;
    // One failed table fails the whole read. With three tables and one error, the values of the
    // other two are already handled, but the read is not marked as done and the handlers go on
    // waiting.
    if (m_Read.error)
        return ReadError(*m_Read.error);
    Store().Save(READ_HAS_OCCURRED_SAVE_KEY, true);
    // The list is swapped for an empty one before it is raised, so its handlers are not raised
    // again by a later read.
    std::exchange(ReadComplete(), {}).Raise();
}

void CloudSaving::ResolveUnknownTypes(TableKey& received) {
    TableKey* table = FindTable(m_DeclaredTables, received.TableName);
    if (!table)
        return;
    for (KeyValue& entry : received.SaveKeys) {
        if (entry.Type != "UNKNOWN")
            continue;
        // A name such as "Level7" may be covered only by a pattern such as "Level*". It is given
        // an entry of its own first, so that the lookup below can find its type.
        const KeyValue* wildcard = table->GetWildcardKeyValue(entry.KeyName);
        if (wildcard && !table->ContainsKey(entry.KeyName))
            SaveWildcardKey(received.TableName, *wildcard, entry.KeyName, entry.Value);
        if (const KeyValue* declared = table->GetKeyValue(entry.KeyName)) {
            entry.Type = declared->Type;
            entry.IsEncrypted = declared->IsEncrypted;
            // Text travels as a byte string and can be decoded only once the declaration shows
            // that the type is STRING.
            if (entry.Type == "STRING")
                entry.Value = CloudRequest::DeserializeByteString(entry.Value.ToString());
        }
    }
}

void CloudSaving::ReadSuccess(const TableKey& received) {
    CloudLog::Message("Read received a table key with values: {0}", received.ToString());
    UpdateLocalTable(received);
    CloudLog::Message("Saving cloud data to disk from table: {0}", received.ToString());
    for (const KeyValue& entry : received.SaveKeys) {
        if (const KeyValue* queued = Queued(received.TableName, entry.KeyName)) {
            // A change that has not gone up yet is newer than what the account holds.
            if (queued->IsDifferent(entry.Value))
                continue;
            // The waiting value equals the account's, so there is nothing to send. Entries with
            // ForceSend or Undeclared set do not get here, as IsDifferent is true for them.
            Dequeue(received.TableName, entry.KeyName);
        }
        SaveReceived(entry);
    }
    Store().Save();
}

// The value comes as text and is stored by its type: "12" as INT gives 12, and "3,5" as FLOAT
// gives 3.5. Text that does not parse, or a type other than these three, stores nothing.
void CloudSaving::SaveReceived(const KeyValue& entry) {
    if (entry.IsEncrypted)
        Store().AddEncryptedKey(entry.KeyName);
    const std::string text = entry.Value.ToString();
    if (entry.Type == "STRING")
        Store().Save(entry.KeyName, text);
    else if (const auto whole = ParseInt(text); whole && entry.Type == "INT")
        Store().Save(entry.KeyName, *whole);
    // Earlier versions of the game wrote fractions as the device's language does.
    else if (const auto fraction = ParseFloat(Replace(text, ",", ".")); fraction && entry.Type == "FLOAT")
        Store().Save(entry.KeyName, *fraction);
}

// Writes nothing to the store. If this device has "7" and the account "5", "7" is queued for
// upload, unless a change to that key is already waiting.
void CloudSaving::ReadSuccessUseLocalData(const TableKey& received) {
    CloudLog::Message("Read UseLocalData received a table key with values: {0}", received.ToString());
    for (const KeyValue& entry : received.SaveKeys) {
        const KeyValue* declared = Declared(received.TableName, entry.KeyName);
        if (declared && declared->IsDifferent(entry.Value) && !Queued(received.TableName, entry.KeyName))
            AddUpdateRequest(received.TableName, *declared, declared->Value);
    }
}

// Offline, the read waits for the connection; other network errors and refusals use the timer
// until its limit. A server fault is not retried here, but the flag set by ReportHttpError decides
// how the next read treats local values.
void CloudSaving::ReadError(const CloudRequestError& error) {
    ReportHttpError(error, "read");
    if (error.IsTooLarge())
        CloudLog::Write(LogLevel::Error, "Read error. URI/Payload too long/large. Error code: {0}",
                        error.ResponseCode);
    else if (error.IsNetworkError && !m_IsInternetReachable)
        m_ReadUserDataOnInternetReturn = true;
    else if (error.IsNetworkError || error.IsRefusal())
        m_ReadRetry.Schedule();
}

/// Makes this device's values win: all that it has, or else those that the account has too.
void CloudSaving::ForceSyncLocalData(bool sendExistingLocalData) {
    CloudLog::Message(
        "Forcing a sync of local data to the cloud. sendExistingLocalData: {0} sendExistingRemoteData: {1}",
        sendExistingLocalData, !sendExistingLocalData);
    if (sendExistingLocalData)
        return ForceSend([](const KeyValue& entry) { return Store().ContainsKey(entry.KeyName); });

    // The account's keys must be known first, so each table is read and the sending waits for its
    // reply.
    for (const TableKey& table : m_DeclaredTables) {
        const auto onRead = [this](const TableKey& remote) {
            ForceSend([&](const KeyValue& entry) { return remote.ContainsKey(entry.KeyName); });
        };
        // The name is copied, so the message does not depend on the table entry when the reply
        // comes.
        const auto onError = [this, name = table.TableName](const CloudRequestError& error) {
            CloudLog::Write(LogLevel::Error,
                            "An error has occurred when reading data from table: {0} during the force sync "
                            "process. Syncing all local data. Error: {1}",
                            name, error.ErrorMessage);
            // Without the reply nobody can tell which keys the account holds, so no entry is
            // filtered out.
            ForceSend([](const KeyValue&) { return true; });
        };
        CloudRequest::Read(m_Configuration->TargetUrl(), PersistentData::PublicId(), table, {this, onRead},
                           {this, onError});
    }
}

} // namespace plumette
