#include "data/cloud/CloudSaving.h"

#include "base/Text.h"
#include "data/cloud/PersistentData.h"
#include "data/saving/SaveManager.h"
#include "native/device/VeltoInternetReachability.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {
namespace {

constexpr std::string_view SAVE_KEYS_PATH = "CloudSaving/CloudSaveKeys";
constexpr std::string_view WILDCARD_KEYS_SAVE_KEY = "com.velto.saving.cloud.WildcardKeys";
constexpr std::string_view IS_SENT_KEY_SUFFIX = "IsSent";

SaveManager& Store() {
    return SaveManager::Instance();
}

std::string IsSentKey(std::string key) {
    return key.append(IS_SENT_KEY_SUFFIX);
}

/// The keys that each table has adopted through wildcards, stored as "table*key~key|table*key".
using AdoptedKeys = OrderedMap<std::string, std::vector<std::string>>;

AdoptedKeys LoadAdoptedKeys() {
    AdoptedKeys adopted;
    for (const std::string& entry : Split(Store().Load(WILDCARD_KEYS_SAVE_KEY, ""), "|")) {
        if (const auto parts = Split(entry, "*"); parts.size() == 2)
            adopted[parts[0]] = Split(parts[1], "~");
    }
    return adopted;
}

void SaveAdoptedKeys(const AdoptedKeys& adopted) {
    std::vector<std::string> entries;
    for (const auto& [table, keys] : adopted)
        entries.push_back(table + "*" + Join(keys, "~"));
    Store().Save(WILDCARD_KEYS_SAVE_KEY, Join(entries, "|"));
}

/// A key adopted in this run is new to the account, and goes up as undeclared; one adopted in an earlier run
/// is not.
TableKey::KeyValue Concrete(const TableKey::KeyValue& wildcard, std::string_view key, bool undeclared,
                            Value value = {}) {
    return {.KeyName = std::string(key),
            .Type = wildcard.Type,
            .Value = std::move(value),
            .IsEncrypted = wildcard.IsEncrypted,
            .CancelRead = wildcard.CancelRead,
            .Undeclared = undeclared};
}

} // namespace

CloudSaving::CloudSaving() {
    UpdateRunner::UpdateCallback.Add(this, &CloudSaving::TimerUpdate);
    m_BatchTimer.m_OnDone.Add(this, &CloudSaving::BatchTimerComplete);
    m_ValidationRetry.timer.m_OnDone.Add(this, &CloudSaving::Validate);
    m_ReadRetry.timer.m_OnDone.Add(this, &CloudSaving::ReadCloudData);
}

bool CloudSaving::Initialize() {
    if (m_Initialized)
        return true;
    const auto keys = Resources::Load<CloudKeys>(SAVE_KEYS_PATH);
    if (!keys) {
        Veltolog::LogErrorFormat(
            CloudLog::VELTOLOG_TAG,
            "Unable to locate the CloudKeys which should be in the resources folder: {0}", SAVE_KEYS_PATH);
        return false;
    }
    auto& reachability = VeltoInternetReachability::Instance();
    m_IsInternetReachable = reachability.IsInternetReachable();
    reachability.RegisterCallback({this, &CloudSaving::OnInternetReachabilityChanged});

    m_Configuration = DynamicConfiguration::Create<CloudConfiguration>();
    m_Configuration->ServerResponseReceived.Add(this, &CloudSaving::OnConfigurationUpdated);
    m_Configuration->Load();
    PersistentData::LoadData({this, &CloudSaving::OnPersistentDataLoaded});

    m_DeclaredTables = keys->Keys();
    for (const auto& key : keys->ICloudKeys())
        Store().AddCloudKey(key.KeyName, key.IsEncrypted);
    LoadWildcardKeys();
    UpdateLocalTable();
    SendLastSessionChangedValues();

    m_BatchTimer.Start(m_Configuration->BatchTime());
    m_Initialized = true;
    return true;
}

void CloudSaving::TimerUpdate() {
    for (Timer* timer : {&m_BatchTimer, &m_ValidationRetry.timer, &m_ReadRetry.timer})
        timer->Update();
}

void CloudSaving::BatchTimerComplete() {
    SendChangedValues();
    m_BatchTimer.Restart();
}

TableKey* CloudSaving::FindTable(std::vector<TableKey>& tables, std::string_view name) {
    const auto found = std::ranges::find(tables, name, &TableKey::TableName);
    return found == tables.end() ? nullptr : &*found;
}

TableKey::KeyValue* CloudSaving::Declared(std::string_view tableName, std::string_view key) {
    TableKey* table = FindTable(m_DeclaredTables, tableName);
    return table ? table->GetKeyValue(key) : nullptr;
}

TableKey::KeyValue* CloudSaving::Queued(std::string_view tableName, std::string_view key) {
    TableKey* table = FindTable(m_KeysToSend, tableName);
    return table ? table->GetKeyValue(key) : nullptr;
}

void CloudSaving::LoadWildcardKeys() {
    AdoptedKeys adopted = LoadAdoptedKeys();
    for (TableKey& table : m_DeclaredTables) {
        for (const std::string& key : adopted[table.TableName]) {
            if (const KeyValue* wildcard = table.GetWildcardKeyValue(key);
                wildcard && !table.ContainsKey(key))
                table.SaveKeys.push_back(Concrete(*wildcard, key, false, wildcard->Value));
        }
    }
}

void CloudSaving::SaveWildcardKey(const std::string& tableName, const KeyValue& wildcard,
                                  const std::string& key, const Value& value) {
    const KeyValue adoptedKey = Concrete(wildcard, key, true, value);
    for (TableKey& table : m_DeclaredTables) {
        if (table.TableName == tableName && !table.ContainsKey(key))
            table.SaveKeys.push_back(adoptedKey);
    }
    AdoptedKeys adopted = LoadAdoptedKeys();
    if (auto& keys = adopted[tableName]; std::ranges::count(keys, key) == 0)
        keys.push_back(key);
    SaveAdoptedKeys(adopted);
}

void CloudSaving::UpdateLocalTable() {
    for (TableKey& table : m_DeclaredTables) {
        for (KeyValue& entry : table.SaveKeys) {
            if (entry.IsWildcard)
                continue;
            if (entry.IsEncrypted && !Store().ContainsEncryptedKey(entry.KeyName))
                Store().AddEncryptedKey(entry.KeyName);
            entry.Undeclared = !Store().ContainsKey(entry.KeyName);
            if (entry.Type == "INT")
                entry.Value = std::to_string(Store().Load(entry.KeyName, 0));
            else if (entry.Type == "FLOAT")
                entry.Value = FormatFloat(Store().Load(entry.KeyName, 0.0f));
            else if (entry.Type == "STRING")
                entry.Value = Store().Load(entry.KeyName, "");
        }
    }
}

void CloudSaving::UpdateLocalTable(const TableKey& updatedTable) {
    for (const KeyValue& updated : updatedTable.SaveKeys) {
        if (KeyValue* declared = Declared(updatedTable.TableName, updated.KeyName))
            declared->Value = updated.Value.ToString();
    }
}

void CloudSaving::SendLastSessionChangedValues() {
    ForceSend([](const KeyValue& entry) { return !Store().Load(IsSentKey(entry.KeyName), true); });
}

void CloudSaving::ForceSend(const std::function<bool(const KeyValue&)>& isSelected) {
    for (const auto tables = m_DeclaredTables; const TableKey& table : tables) {
        for (const KeyValue& entry : table.SaveKeys) {
            if (entry.IsWildcard || !isSelected(entry))
                continue;
            KeyValue& declared = *Declared(table.TableName, entry.KeyName);
            declared.ForceSend = true;
            if (!Queued(table.TableName, entry.KeyName))
                AddUpdateRequest(table.TableName, declared, declared.Value);
        }
    }
}

void CloudSaving::Save(std::string_view key, const Value& value, bool /*isEncrypted*/) {
    for (TableKey& table : m_DeclaredTables) {
        if (!table.ContainsKey(key)) {
            const KeyValue* wildcard =
                key.ends_with(IS_SENT_KEY_SUFFIX) ? nullptr : table.GetWildcardKeyValue(key);
            if (!wildcard)
                continue;
            const std::string tableName = table.TableName;
            SaveWildcardKey(tableName, *wildcard, std::string(key), value.ToString());
            return AddUpdateRequest(tableName, *Declared(tableName, key), value.ToString());
        }
        KeyValue& declared = *table.GetKeyValue(key);
        const Value text = value.ToString();
        if (declared.IsDifferent(text)) {
            declared.Undeclared = false;
            AddUpdateRequest(table.TableName, declared, text);
        } else if (Queued(table.TableName, key)) {
            Dequeue(table.TableName, std::string(key));
            CountChanges(-1);
        }
        return;
    }
}

void CloudSaving::AddUpdateRequest(const std::string& tableName, KeyValue target, Value value) {
    if (KeyValue* queued = Queued(tableName, target.KeyName)) {
        queued->Value = std::move(value);
        return;
    }
    Enqueue(tableName, target, value);
    CountChanges(1);
    CloudLog::Message(
        "Key is different, marking for upload. Key: {0} from value: {1} to value: {2} force send: {3}",
        target.KeyName, target.Value.IsNull() ? "null" : target.Value, value, target.ForceSend);

    if (!m_UserIsValidated && target.CancelRead && !IsReadComplete()) {
        CloudLog::Message(
            "A request has been made and a read will no longer occur. A force sync of data has been "
            "requested. A force sync will not occur if the user is new.");
        Store().Save(READ_HAS_OCCURRED_SAVE_KEY, true);
        Store().Save(FORCE_SYNC_REQUESTED_SAVE_KEY, true);
    }
}

void CloudSaving::Enqueue(const std::string& tableName, const KeyValue& target, const Value& value) {
    if (!FindTable(m_KeysToSend, tableName))
        m_KeysToSend.push_back({tableName});
    FindTable(m_KeysToSend, tableName)->SaveKeys.emplace_back(target).Value = value;
    Store().Save(IsSentKey(target.KeyName), false);
}

void CloudSaving::CountChanges(int change) {
    m_CurrentBatchCount += change;
    if (m_Configuration && m_CurrentBatchCount >= m_Configuration->BatchLimit())
        SendChangedValues();
}

void CloudSaving::Dequeue(const std::string& tableName, const std::string& key) {
    FindTable(m_KeysToSend, tableName)->Remove(key);
    std::erase_if(m_KeysToSend, [](const TableKey& table) { return table.SaveKeys.empty(); });
    MarkSentIfSettled(tableName, key);
}

void CloudSaving::MarkSentIfSettled(const std::string& tableName, const std::string& key) {
    const bool isUnanswered = std::ranges::any_of(
        m_SentKeys, [&](const auto& sent) { return sent->TableName == tableName && sent->ContainsKey(key); });
    if (!isUnanswered && !Queued(tableName, key))
        Store().Save(IsSentKey(key), true);
}

void CloudSaving::SendOnceValidated(bool isValidated) {
    if (isValidated)
        SendChangedValues();
}

void CloudSaving::SendChangedValues() {
    if (!m_UserIsValidated) {
        if (!m_KeysToSend.empty())
            ValidateUser({this, &CloudSaving::SendOnceValidated});
        return;
    }
    if (IsReading() || !m_IsInternetReachable)
        return CloudLog::Message("Attempted to send changed values but send was cancelled. Details: {0}{1}",
                                 IsReading() ? "A read is in progress. " : "",
                                 m_IsInternetReachable ? "" : "Internet is unreachable.");

    m_CurrentBatchCount = 0;
    for (TableKey& table : std::exchange(m_KeysToSend, {})) {
        const auto sent = m_SentKeys.emplace_back(std::make_shared<TableKey>(std::move(table)));
        for (TableKey& declared : m_DeclaredTables) {
            if (declared.TableName != sent->TableName)
                continue;
            for (const KeyValue& entry : sent->SaveKeys) {
                if (KeyValue* same = declared.GetKeyValue(entry.KeyName))
                    same->ForceSend = false;
            }
        }
        UpdateLocalTable(*sent);
        CloudRequest::Update(
            m_Configuration->TargetUrl(), PersistentData::PublicId(), PersistentData::PrivateId(),
            m_Configuration->AccountTable(), *sent, {this, [this, sent] { UpdateSuccess(sent); }},
            {this, [this, sent](const CloudRequestError& error) { UpdateError(sent, error); }});
    }
}

void CloudSaving::UpdateSuccess(const std::shared_ptr<TableKey>& sent) {
    std::erase(m_SentKeys, sent);
    for (const KeyValue& entry : sent->SaveKeys)
        MarkSentIfSettled(sent->TableName, entry.KeyName);
}

void CloudSaving::UpdateError(const std::shared_ptr<TableKey>& sent, const CloudRequestError& error) {
    if (error.IsTooLarge())
        CloudLog::Write(LogLevel::Error, "Update error. URI/Payload too long/large.");
    ReportHttpError(error, "update");
    // Otherwise the table stays unanswered, and its flags have it sent again at the next launch.
    if (!error.IsNetworkError && !error.IsRefusal())
        return;

    std::erase(m_SentKeys, sent);
    for (const KeyValue& entry : sent->SaveKeys) {
        KeyValue& declared = *Declared(sent->TableName, entry.KeyName);
        declared.ForceSend = true;
        // The declared value is the failed one, unless a newer has gone up since. A newer one in the queue
        // stays as it is.
        if (!Queued(sent->TableName, entry.KeyName))
            AddUpdateRequest(sent->TableName, KeyValue(declared), Value(declared.Value));
    }
}

} // namespace plumette
