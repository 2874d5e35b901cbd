/*
 * Sends reads and writes of saved values to one of three stores. Find and Store choose by the same
 * test: the signed file if it is open and the key is secure or already in it, else the encrypted
 * preferences for a secure key, else the plain preferences. Reads look at the server's overrides
 * first, and writes also go to the cloud service if there is one. Load opens the file, and Save
 * tries again if that failed. Preferences whose values were copied into the file are kept for Save
 * to delete once the file is written.
 */
#include "data/saving/SaveManager.h"

#include "base/Format.h"
#include "base/ScopeExit.h"
#include "data/saving/CloudStorage.h"
#include "data/saving/EncryptedPreferences.h"
#include "data/saving/ICloudSaving.h"
#include "data/saving/SaveManagerConfiguration.h"
#include "data/saving/SaveManagerTelemetry.h"
#include "data/saving/SecureFileStorage.h"
#include "framework/core/Services.h"
#include "framework/core/Veltolog.h"
#include "framework/extensions/Lookups.h"
#include "parents/settings/UserPreferences.h"
#include "platform/storage/Preferences.h"

namespace plumette {
namespace {

constexpr std::string_view kSkinToneKey = "SkinToneSelection";
constexpr std::string_view kBackgroundKey = "BackgroundSelection";
constexpr std::string_view kSessionCountKey = "SaveKeyTotalSessionCount";
constexpr int kDefaultSkinTone = 8;

Value ReadPreference(std::string_view key) {
    switch (Preferences::TypeOf(key)) {
    case PreferenceType::Int: return Preferences::GetInt(key);
    case PreferenceType::Float: return Preferences::GetFloat(key);
    case PreferenceType::String: return Preferences::GetString(key);
    default: return nullptr;
    }
}

// The last branch takes the value as text, so a bool must have become an int before it gets here,
// as the bool form of Save sees to.
void WritePreference(std::string_view key, const Value& value) {
    if (value.Is<int>())
        Preferences::SetInt(key, value.As<int>());
    else if (value.Is<float>())
        Preferences::SetFloat(key, value.As<float>());
    else
        Preferences::SetString(key, value.As<std::string>());
}

// The value may lie in either store, and one left behind would be copied into the signed file
// again when a later run registers its key.
void DeletePreferences(std::string_view key) {
    Preferences::DeleteKey(key);
    EncryptedPreferences::RemoveKey(key);
}

// Values are put into this store as text, so an int saved as 12 comes back as "12" and is parsed
// here.
template <class T>
std::optional<T> ReadEncryptedPreference(std::string_view key) {
    const auto text = EncryptedPreferences::GetValue(key);
    if constexpr (std::is_same_v<T, int>)
        return ParseInt(text.value_or(""), NumberStyle::Any);
    else if constexpr (std::is_same_v<T, float>)
        return ParseFloat(text.value_or(""), NumberStyle::Any);
    else
        return text;
}

template <class T>
std::optional<T> ReadSecureValue(const ISaveFile& file, std::string_view key) {
    const Value* stored = file.Data().Find(key);
    // For a number, a stored empty text counts as unset, like a missing key. For a text only null
    // does, so that an empty text is kept apart from an absent one.
    const bool unset = !stored || (std::is_arithmetic_v<T> ? *stored == Value("") : stored->IsNull());
    return unset ? std::nullopt : std::optional(GetValue<T>(file.Data(), key));
}

} // namespace

SaveManager::SaveManager() : m_CloudStorage(std::make_unique<CloudStorage>()) {}

SaveManager::~SaveManager() = default;

void SaveManager::Initialize() {
    SingletonComponent::Initialize();
    Load();
    // Read before the event is sent, because sending it stores false under this key. With nothing
    // stored the default of true holds for the whole run; a later run that finds the stored 0 gets
    // false, since 0 is not above 0.
    m_IsFirstLaunch = Load(SaveManagerTelemetry::kFirstLaunchEvent, true);
    SaveManagerTelemetry::SendFirstLaunchEvent();
}

void SaveManager::Clear() {
    SingletonComponent::Clear();
    m_SecureKeys.clear();
    m_MovingKeys.clear();
    m_SecureSaveFile.reset();
}

void SaveManager::Load() {
    if (m_IsBusy || m_Loaded)
        return;
    m_IsBusy = true;
    // The flag stays up until the handlers of OnLoad have returned, so a Save() from one of them
    // is dropped and its secure values wait for the next flush.
    const ScopeExit done([this] { m_IsBusy = false; });
    // Before anything reads a secure value, which the id enciphers or signs.
    SecureFileStorage::SettleDeviceId();
    m_CloudStorage->Init();
    m_CloudStorage->Sync();
    // The file comes first, so that the document's filters can test secure values.
    OpenSecureFile();
    m_Configuration = DynamicConfiguration::Create<SaveManagerConfiguration>();
    m_Configuration->Load();

    m_SkinToneIndex = Load(kSkinToneKey, kDefaultSkinTone);
    m_BackgroundMaterialIndex = Load(kBackgroundKey, 0);
    m_TotalSessionCount = Load(kSessionCountKey, 0);
    m_Loaded = true;
    OnLoad();
}

template <class T>
std::optional<T> SaveManager::Find(std::string_view key) const {
    if (const Value* forced = m_Configuration ? m_Configuration->Overrides().Find(key) : nullptr) {
        // An override that does not convert is passed over with a warning, and the stored value is
        // read instead.
        if (auto converted = TryConvert<T>(*forced))
            return converted;
        Veltolog::LogWarningFormat("SaveManager", "Override {0} is invalid!", key);
    }
    // The second test finds a value that an earlier run secured, before this run has registered
    // its key. Once the file is chosen, a value missing from it is not looked for in the
    // preferences.
    if (m_SecureSaveFile && (IsSecure(key) || ContainsEncryptedKey(key)))
        return ReadSecureValue<T>(*m_SecureSaveFile, key);
    if (IsSecure(key))
        return ReadEncryptedPreference<T>(key);
    const Value preference = ReadPreference(key);
    // Nothing is converted here: a preference stored as the float 2.5 counts as absent when an int
    // is asked for, and the caller's default is used.
    return preference.Is<T>() ? std::optional(preference.As<T>()) : std::nullopt;
}

int SaveManager::Load(std::string_view key, int defaultValue) const {
    return Find<int>(key).value_or(defaultValue);
}

float SaveManager::Load(std::string_view key, float defaultValue) const {
    return Find<float>(key).value_or(defaultValue);
}

std::string SaveManager::Load(std::string_view key, std::string_view defaultValue) const {
    return Find<std::string>(key).value_or(std::string(defaultValue));
}

std::optional<std::string> SaveManager::Load(std::string_view key, std::nullopt_t) const {
    // An override of null is a text of none, whatever is stored; the other forms read it as the empty text.
    if (const Value* forced = m_Configuration ? m_Configuration->Overrides().Find(key) : nullptr;
        forced && forced->IsNull())
        return std::nullopt;
    return Find<std::string>(key);
}

// Must choose the store as Find does, or a value just saved would not be read back. The signed
// file takes the value in memory alone, and the disk gets it at the next flush.
void SaveManager::Store(std::string_view key, const Value& value) {
    if (m_SecureSaveFile && (IsSecure(key) || ContainsEncryptedKey(key)))
        m_SecureSaveFile->Save(key, value);
    else if (IsSecure(key))
        EncryptedPreferences::SetValue(key, value.ToString());
    else
        WritePreference(key, value);

    if (const auto cloud = CoreServices::Get<ICloudSaving>())
        cloud->Save(key, value, IsSecure(key));
}

void SaveManager::SaveThreadSafe(std::string key, Value value) {
    m_SaveQueue.emplace_back(std::move(key), std::move(value));
}

void SaveManager::OnFrame() {
    if (m_SaveQueue.empty())
        return;
    const auto [key, value] = std::move(m_SaveQueue.front());
    m_SaveQueue.pop_front();
    // Store's destinations take no bool, so one goes through the form of Save that turns it into 0
    // or 1.
    if (value.Is<bool>())
        Save(key, value.As<bool>());
    else if (value.Is<int>() || value.Is<float>() || value.Is<std::string>())
        Store(key, value);
}

void SaveManager::Remove(std::string_view key) {
    // An ordinary key loses its preference alone: a copy in the signed file stays, and reads still find it.
    if (!m_SecureKeys.erase(std::string(key))) {
        Preferences::DeleteKey(key);
        return;
    }
    if (m_SecureSaveFile)
        m_SecureSaveFile->Remove(key);
    else
        EncryptedPreferences::RemoveKey(key);
    // A value still on its way into the file would otherwise be moved in again by the next run.
    if (m_MovingKeys.erase(std::string(key)))
        DeletePreferences(key);
}

bool SaveManager::ContainsKey(std::string_view key) const {
    return IsSecure(key) || Preferences::HasKey(key);
}

bool SaveManager::ContainsEncryptedKey(std::string_view key) const {
    return m_SecureSaveFile && m_SecureSaveFile->ContainsKey(key);
}

void SaveManager::AddEncryptedKey(std::string_view key) {
    if (!m_SecureKeys.emplace(key).second)
        return;
    if (m_SecureSaveFile) {
        // Flushing at once lets the old preference be deleted, while a key with nothing to move
        // costs no write.
        if (CopyIntoSecureFile(key))
            Save();
    } else if (Preferences::HasKey(key)) {
        EncryptedPreferences::SetValue(key, ReadPreference(key).ToString());
        Preferences::DeleteKey(key);
    }
}

void SaveManager::AddCloudKey(std::string_view key, bool useEncryption) {
    if (useEncryption)
        AddEncryptedKey(key);
}

bool SaveManager::CopyIntoSecureFile(std::string_view key) {
    // A plain preference wins over an encrypted one, and either replaces what the file holds,
    // since secure values saved while the file could not be opened went to the preferences. An
    // encrypted one arrives as text even if it was a number.
    const Value value = Preferences::HasKey(key) ? ReadPreference(key) : EncryptedPreferences::GetValue(key);
    if (value.IsNull())
        return false;
    m_SecureSaveFile->Save(key, value);
    m_MovingKeys.emplace(key);
    return true;
}

void SaveManager::OpenSecureFile() {
    m_SecureSaveFile = SecureFileStorage::LoadFile();
    if (!m_SecureSaveFile)
        return;
    for (const std::string& key : m_SecureKeys)
        CopyIntoSecureFile(key);
}

void SaveManager::Save() {
    if (m_IsBusy)
        return;
    m_IsBusy = true;
    const ScopeExit done([this] { m_IsBusy = false; });
    if (!m_SecureSaveFile)
        OpenSecureFile();
    // After a failed write the moving keys stay listed and their preferences stay in place, so a
    // later flush can try again.
    if (!SecureFileStorage::SaveFile(m_SecureSaveFile.get()) || m_MovingKeys.empty())
        return;
    for (const std::string& key : std::exchange(m_MovingKeys, {}))
        DeletePreferences(key);
    // Left on the disk, they would be moved again in the next run, over newer values.
    Preferences::Flush();
}

void SaveManager::OnAppPause(bool paused) {
    if (paused)
        Save();
}

void SaveManager::ClearPreferences() {
    Preferences::DeleteAll();
}

void SaveManager::Reset() {
    ClearPreferences();
    Load();
}

// The getter returns the cached member and does not ask the store, so the member and the stored
// value have to change together.
void SaveManager::SetSkinToneIndex(int index) {
    Save(kSkinToneKey, m_SkinToneIndex = index);
}

void SaveManager::SetBackgroundMaterialIndex(int index) {
    Save(kBackgroundKey, m_BackgroundMaterialIndex = index);
}

void SaveManager::SetTotalSessionCount(int count) {
    Save(kSessionCountKey, m_TotalSessionCount = count);
}

bool SaveManager::IsCellDataEnabled() {
    return UserPreferences::MobileDataEnabled();
}

void SaveManager::SetIsCellDataEnabled(bool isEnabled) {
    UserPreferences::SetMobileDataEnabled(isEnabled);
}

bool SaveManager::IsMusicOn() {
    return UserPreferences::MusicEnabled();
}

void SaveManager::SetIsMusicOn(bool isOn) {
    UserPreferences::SetMusicEnabled(isOn);
}

bool SaveManager::IsSFXOn() {
    return UserPreferences::SoundEffectsEnabled();
}

void SaveManager::SetIsSFXOn(bool isOn) {
    UserPreferences::SetSoundEffectsEnabled(isOn);
}

bool SaveManager::IsVOSFXOn() {
    return UserPreferences::VoiceoversEnabled();
}

void SaveManager::SetIsVOSFXOn(bool isOn) {
    UserPreferences::SetVoiceoversEnabled(isOn);
}

bool SaveManager::iCloudEnabled() const {
    return m_CloudStorage->IsCloudAvailable();
}

void SaveManager::SyncCloudService() {
    m_CloudStorage->Sync();
}

void SaveManager::DebugClearCloudStorage() {
    m_CloudStorage->ClearCloudAccount();
}

void SaveManager::SetAllowPushCloudValues(bool allow) {
    // Without a listener component the flag is dropped, and nothing here remembers it for one that
    // is added later.
    if (const auto listener = GetComponent<CloudSyncListener>())
        listener->AllowPushCloudValues = allow;
}

} // namespace plumette
