/*
 * Keeps the preferences in memory for the run and hands whole copies of the table to
 * PreferenceFile, which writes them on its own thread. Reads and changes touch only the table; a
 * change sets a flag, and Update counts the time until Save passes the table on. A failed write is
 * noticed by Save or Update and leads to another one.
 */
#include "platform/storage/Preferences.h"

#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PreferenceFile.h"

namespace plumette::Preferences {
namespace {

/// Changes that follow one another within this time share one write.
constexpr float kWriteDelaySeconds = 0.5f;

// The order of the members matters: the table is read through the file, which must be built first.
struct Store {
    PreferenceFile file{Folders::Data() / "preferences.json"};
    PreferenceTable table = file.Read();
    bool changed = false;
    float secondsSinceChange = 0;
};

// The pointer leads into the table, so it holds only until that entry is erased.
const PreferenceValue* Find(std::string_view key) {
    const PreferenceTable& table = PerRun<Store>().table;
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    // get_if answers null for a null pointer as well as for another type, so a missing key and a
    // mismatched one both end in the default.
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : defaultValue;
}

void Set(std::string_view key, PreferenceValue value) {
    // Setting the same value again causes no write. The type counts too: an int 1 replaced by a
    // float 1.0 is a change.
    if (const PreferenceValue* current = Find(key); current && *current == value)
        return;
    Store& store = PerRun<Store>();
    store.table.insert_or_assign(std::string(key), std::move(value));
    store.changed = true;
}

} // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

PreferenceType TypeOf(std::string_view key) {
    const PreferenceValue* value = Find(key);
    if (!value)
        return PreferenceType::None;
    if (std::holds_alternative<int>(*value))
        return PreferenceType::Int;
    return std::holds_alternative<float>(*value) ? PreferenceType::Float : PreferenceType::String;
}

std::vector<std::string> Keys() {
    const auto keys = std::views::keys(PerRun<Store>().table);
    return {keys.begin(), keys.end()};
}

void DeleteKey(std::string_view key) {
    Store& store = PerRun<Store>();
    if (store.table.erase(std::string(key)) > 0)
        store.changed = true;
}

void DeleteAll() {
    Store& store = PerRun<Store>();
    store.table.clear();
    store.changed = true;
}

void Save() {
    Store& store = PerRun<Store>();
    // Asked before the condition, since asking clears the mark and the new write makes up for the
    // old failure.
    const bool lastWriteFailed = store.file.TakeFailure();
    if (store.changed || lastWriteFailed)
        store.file.BeginWrite(store.table);
    store.changed = false;
    store.secondsSinceChange = 0;
}

std::future<PreferencesWrite> BeginFlush() {
    Save();
    return PerRun<Store>().file.WhenWritten();
}

void Flush() {
    BeginFlush().wait();
}

void Update(float deltaSeconds) {
    Store& store = PerRun<Store>();
    // The table in memory is still complete, so marking it as changed is enough to have it written
    // again after the usual delay.
    if (store.file.TakeFailure())
        store.changed = true;
    // Time runs from the first unsaved change and later ones do not restart it, so steady changes
    // cannot put off the write. With frames of 0.2 seconds the sum goes 0.2, 0.4, 0.6 and the
    // third frame saves.
    if (store.changed)
        store.secondsSinceChange += deltaSeconds;
    if (store.secondsSinceChange >= kWriteDelaySeconds)
        Save();
    // Headless frames outrun the disk, which would break the promise of "within a second" of game time.
    if (Platform::Options().headless)
        store.file.WaitUntilWritten();
}

} // namespace plumette::Preferences
