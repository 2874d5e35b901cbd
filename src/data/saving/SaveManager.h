#pragma once

#include "base/Value.h"
#include "framework/core/DistinctEvent.h"
#include "framework/core/Singleton.h"

#include <deque>
#include <set>

namespace plumette {

class ICloudStorageService;
class ISaveFile;
class SaveManagerConfiguration;

/// The one key/value store that everything saves through.
///
/// Ordinary keys live in the stored preferences, which reach the disk by themselves. Secure keys, registered
/// in each run with AddEncryptedKey, live in the signed save file, which is written on pause, on quit and
/// by `Save()`; while that file cannot be opened they live in the encrypted preferences. The server can
/// override what is read for any key.
class SaveManager : public SingletonComponent<SaveManager> {
public:
    SaveManager();
    ~SaveManager() override;

    // Reading a value of the signed file as a type that it does not convert to throws InvalidCast.
    int Load(std::string_view key, int defaultValue) const;
    float Load(std::string_view key, float defaultValue) const;
    bool Load(std::string_view key, bool defaultValue) const { return Load(key, int{defaultValue}) > 0; }
    std::string Load(std::string_view key, std::string_view defaultValue) const;
    std::string Load(std::string_view key, const char* defaultValue) const {
        return Load(key, std::string_view(defaultValue));
    }
    /// Tells a text that is absent from one that is empty.
    std::optional<std::string> Load(std::string_view key, std::nullopt_t) const;

    void Save(std::string_view key, int value) { Store(key, value); }
    void Save(std::string_view key, float value) { Store(key, value); }
    void Save(std::string_view key, bool value) { Store(key, int{value}); }
    void Save(std::string_view key, std::string_view value) { Store(key, value); }
    void Save(std::string_view key, const char* value) { Store(key, value); }
    /// Saves in a later frame, one value in each. Anything but an int, float, bool or text is dropped.
    void SaveThreadSafe(std::string key, Value value);

    /// A secure key becomes an ordinary one.
    void Remove(std::string_view key);
    /// True for a registered secure key, with or without a value, and for a stored preference.
    bool ContainsKey(std::string_view key) const;
    /// The signed file holds the key, registered or not.
    bool ContainsEncryptedKey(std::string_view key) const;

    /// Makes the key secure for this run, and moves any value that it has.
    void AddEncryptedKey(std::string_view key);
    void AddCloudKey(std::string_view key, bool useEncryption);

    /// Writes the signed file and its backup.
    void Save();
    /// The start-up load. It has run by the time the instance exists, and runs only once.
    void Load();
    /// Deletes every stored preference, and leaves the signed file.
    void ClearPreferences();
    void Reset();
    /// Drops the signed file without writing it.
    void Clear() override;

    bool IsFirstLaunch() const { return m_IsFirstLaunch; }
    int SkinToneIndex() const { return m_SkinToneIndex; }
    void SetSkinToneIndex(int index);
    int BackgroundMaterialIndex() const { return m_BackgroundMaterialIndex; }
    void SetBackgroundMaterialIndex(int index);
    int TotalSessionCount() const { return m_TotalSessionCount; }
    void SetTotalSessionCount(int count);

    // Older names of the parents' preferences.
    static bool IsCellDataEnabled();
    static void SetIsCellDataEnabled(bool isEnabled);
    static bool IsMusicOn();
    static void SetIsMusicOn(bool isOn);
    static bool IsSFXOn();
    static void SetIsSFXOn(bool isOn);
    static bool IsVOSFXOn();
    static void SetIsVOSFXOn(bool isOn);

    bool iCloudEnabled() const;
    void SyncCloudService();
    void DebugClearCloudStorage();
    /// The platform's cloud storage keeps no keys here, so nothing is ever waiting to be pushed.
    void PushCloudValues() {}
    void SetAllowPushCloudValues(bool allow);

    /// Null before the start-up load.
    SaveManagerConfiguration* Configuration() const { return m_Configuration.get(); }

    /// Raised at the end of the start-up load. A handler subscribed twice is called once.
    DistinctEvent<> OnLoad;

protected:
    void Initialize() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { Save(); }

private:
    template <class T>
    std::optional<T> Find(std::string_view key) const;
    void Store(std::string_view key, const Value& value);
    bool IsSecure(std::string_view key) const { return m_SecureKeys.contains(key); }
    void OpenSecureFile();
    bool CopyIntoSecureFile(std::string_view key);

    std::unique_ptr<ICloudStorageService> m_CloudStorage;
    std::shared_ptr<SaveManagerConfiguration> m_Configuration;
    std::unique_ptr<ISaveFile> m_SecureSaveFile;
    std::set<std::string, std::less<>> m_SecureKeys;
    /// Keys copied into the signed file, whose preferences stay until that file is safely on the disk.
    std::set<std::string, std::less<>> m_MovingKeys;
    std::deque<std::pair<std::string, Value>> m_SaveQueue;

    bool m_Loaded = false;
    /// A load or a flush is running; another that is asked for meanwhile is dropped.
    bool m_IsBusy = false;
    bool m_IsFirstLaunch = true;
    int m_SkinToneIndex = 0;
    int m_BackgroundMaterialIndex = 0;
    int m_TotalSessionCount = 0;
};

} // namespace plumette
