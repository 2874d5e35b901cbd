#include "data/cloud/PersistentData.h"

#include "base/Crypto.h"
#include "data/cloud/CloudLog.h"
#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "native/Bridges.h"
#include "platform/PerRun.h"

namespace plumette::PersistentData {
namespace {

constexpr std::string_view PRIVATE_SAVE_KEY = "VELTO_UNIQUE_USER_ID";
constexpr std::string_view PUBLIC_SAVE_KEY = "CloudSaveId";
constexpr std::string_view kNetworkRecordKey = "VeltoNetwork";

struct State {
    std::string privateId, publicId;
    bool isNew = false;
    bool isLoading = false;
    bool isLoaded = false;
    Event<> loadComplete;
};

std::string FromSharedPreferences(std::string_view key) {
    const std::string text = KeyPairInterop::LoadVeltoTelemetrySharedPreferencesKey(key);
    return text == "{}" ? "" : text;
}

std::string TakeFromSecureFile() {
    SaveManager& store = SaveManager::Instance();
    if (!store.ContainsEncryptedKey(PRIVATE_SAVE_KEY))
        return "";
    // Registered first, so that removing it takes it out of the file and it goes back into the ordinary tier.
    store.AddEncryptedKey(PRIVATE_SAVE_KEY);
    const std::string id = LoadString(PRIVATE_SAVE_KEY);
    store.Remove(PRIVATE_SAVE_KEY);
    if (!id.empty())
        CloudLog::Message("Loaded Private ID from old source (encrypted save file)");
    return id;
}

std::string FromOlderTelemetry() {
    constexpr std::string_view kMoving =
        "Detected {0}. Moving the private ID to current saved location as part of an update.";
    std::string record = LoadString(kNetworkRecordKey);
    if (record.empty())
        record = FromSharedPreferences(kNetworkRecordKey);
    const std::string id = record.empty()
                               ? FromSharedPreferences(PRIVATE_SAVE_KEY)
                               : VeltoJson::jsonDecode(record).Member("VeltoID").GetOr(std::string());
    if (!id.empty())
        CloudLog::Message(kMoving, record.empty()
                                       ? "SharedPreferences private ID under the VELTO_UNIQUE_USER_ID key"
                                       : "Velto Network persistent data hashtable");
    return id;
}

void LoadIds(State& state) {
    state.privateId = TakeFromSecureFile();
    const bool fromSecureFile = !state.privateId.empty();
    if (state.privateId.empty())
        state.privateId = LoadString(PRIVATE_SAVE_KEY);
    if (state.privateId.empty())
        state.privateId = FromOlderTelemetry();
    state.isNew = state.privateId.empty();
    if (state.isNew)
        state.privateId = NewGuid();
    if (LoadString(PRIVATE_SAVE_KEY) != state.privateId)
        SaveString(PRIVATE_SAVE_KEY, state.privateId);
    // The secure file's own line has said so already.
    if (!fromSecureFile)
        CloudLog::Message("Loaded Private ID");

    state.publicId = LoadString(PUBLIC_SAVE_KEY);
    if (!state.publicId.empty())
        CloudLog::Message("Loaded Public ID is: {0}", state.publicId);
}

} // namespace

void LoadData(const Callback<>& loadComplete) {
    State& state = PerRun<State>();
    state.loadComplete.Add(loadComplete);
    // Bringing up the save store may ask for the ids in turn.
    if (state.isLoading)
        return;
    if (!state.isLoaded) {
        state.isLoading = true;
        LoadIds(state);
        state.isLoading = false;
        state.isLoaded = true;
    }
    std::exchange(state.loadComplete, {}).Raise();
}

bool IsLoadInProgress() {
    return PerRun<State>().isLoading;
}

const std::string& PrivateId() {
    return PerRun<State>().privateId;
}

bool NewPrivateId() {
    return PerRun<State>().isNew;
}

const std::string& PublicId() {
    return PerRun<State>().publicId;
}

void SavePublicId(std::string value) {
    PerRun<State>().publicId = std::move(value);
    SaveString(PUBLIC_SAVE_KEY, PublicId());
}

std::string LoadString(std::string_view key) {
    return SaveManager::Instance().Load(key, "");
}

void SaveString(std::string_view key, std::string_view value) {
    SaveManager::Instance().Save(key, value);
}

void Remove(std::string_view key) {
    SaveManager::Instance().Remove(key);
}

} // namespace plumette::PersistentData
