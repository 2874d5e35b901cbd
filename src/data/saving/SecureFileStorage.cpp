#include "data/saving/SecureFileStorage.h"

#include "base/Files.h"
#include "base/Log.h"
#include "data/saving/AndroidFileStorage.h"
#include "data/saving/EncryptedSaveFile.h"
#include "data/saving/SaveManagerTelemetry.h"
#include "platform/PerRun.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Folders.h"

#include <atomic>
#include <set>

namespace plumette::SecureFileStorage {
namespace {

using SaveManagerTelemetry::eEventType;
using SaveManagerTelemetry::kSignedSaveFileLogType;

constexpr std::string_view kLegacyFolder = "SaveManager";
constexpr std::string_view kLegacyBaseName = "appSaveFile";
/// What a store that opens no signed save does instead, so that the next values are kept.
constexpr std::string_view kKeptInPreferences = ", and the game saves in its encrypted preferences instead";

std::unique_ptr<SignedSaveFile> LoadSignedSaveFile(const std::filesystem::path& source) {
    try {
        auto file = std::make_unique<SignedSaveFile>(GetSignedSaveFilePath(),
                                                     std::vector{DeviceInfo::Facts().uniqueId});
        file->LoadFrom(source);
        return file;
    } catch (const InvalidSignatureException& mismatch) {
        SaveManagerTelemetry::SendException(kSignedSaveFileLogType, mismatch);
    } catch (const std::exception& failure) {
        SaveManagerTelemetry::SendException(kSignedSaveFileLogType, eEventType::SAVE_FILE_READ_EXCEPTION,
                                            failure);
    }
    return nullptr;
}

/// What the opening has said in this run. While no file opens it runs again at every flush, and finds the
/// same again.
struct Told {
    std::set<std::string, std::less<>> lines;
};

template <class... Args>
void WarnOnce(fmt::format_string<Args...> format, Args&&... args) {
    std::string line = fmt::format(format, std::forward<Args>(args)...);
    if (PerRun<Told>().lines.insert(line).second)
        Log::Warning("{}", line);
}

/// Whether the last write of a signed save failed: while the disk stays full, one line says enough.
std::atomic<bool> g_IsFailing = false;

bool TryWrite(const std::function<void()>& write) {
    try {
        write();
        g_IsFailing = false;
        return true;
    } catch (const std::exception& failure) {
        if (!g_IsFailing.exchange(true))
            Log::Error("The signed save could not be written: {}", failure.what());
        SaveManagerTelemetry::SendException(kSignedSaveFileLogType, eEventType::SAVE_FILE_WRITE_EXCEPTION,
                                            failure);
        return false;
    }
}

/// The first of the ids that signs the saved file or its backup.
std::optional<std::string> IdThatSigns(const std::vector<std::string>& ids) {
    for (const std::filesystem::path& file : {GetSignedSaveFilePath(), GetBackupPath()}) {
        const auto text = Files::Read(file);
        if (!text)
            continue;
        for (const std::string& id : ids) {
            if (SignedSaveFile(file, {id}).Verifies(*text))
                return id;
        }
    }
    return std::nullopt;
}

} // namespace

void SettleDeviceId() {
    const std::vector<std::string> ids = DeviceInfo::UndecidedIds();
    if (ids.empty())
        return;
    const auto signer = IdThatSigns(ids);
    if (!signer && (Files::Exists(GetSignedSaveFilePath()) || Files::Exists(GetBackupPath())))
        Log::Warning("No copy of the device's id signs {}, so the game goes on with {}",
                     GetSignedSaveFilePath().filename().string(), ids.front());
    try {
        DeviceInfo::KeepUniqueId(signer.value_or(ids.front()));
    } catch (const std::system_error& failure) {
        // The id holds for this run, and the copies are looked at again at the next launch.
        Log::Warning("The device's id could not be written again: {}", failure.what());
    }
}

std::filesystem::path GetSignedSaveFilePath() {
    return Folders::InternalFiles() / "SaveManager" / "appSaveFile.ssf";
}

std::filesystem::path GetBackupPath() {
    return GetSignedSaveFilePath().replace_extension(".ssfbackup");
}

std::unique_ptr<SignedSaveFile> LoadFile() {
    const std::filesystem::path path = GetSignedSaveFilePath(), backupPath = GetBackupPath();
    // What a write killed midway left is no save.
    for (const auto& file : {path, backupPath})
        Files::RemoveDraft(file);
    SettleDeviceId();
    auto file = LoadSignedSaveFile(path);
    const bool isDamaged = Files::Exists(path) && (!file || !file->IsTrusted());
    if ((!file || !file->IsTrusted()) && Files::Exists(backupPath)) {
        // The backup is read where it lies: it serves on a full disk too, and a bad one replaces nothing.
        auto backup = LoadSignedSaveFile(backupPath);
        if (backup && backup->IsTrusted()) {
            Log::Warning("{} is {}, and was written again from {}", path.string(),
                         isDamaged ? "damaged" : "missing", backupPath.filename().string());
            file = std::move(backup);
            TryWrite([&] { file->Save(); });
        } else {
            if (!backup)
                file = nullptr;
            WarnOnce("{} and {} are both damaged or missing; both are left as they are{}", path.string(),
                     backupPath.filename().string(), file ? "" : kKeptInPreferences);
        }
    } else if (isDamaged) {
        WarnOnce("{} is damaged, and has no backup; it is left as it is{}", path.string(),
                 file ? "" : kKeptInPreferences);
    } else if (Files::Exists(backupPath)) {
        // Read at each opening, so that damage to the backup is heard of and mended while the file is good.
        if (const auto backup = LoadSignedSaveFile(backupPath); !backup || !backup->IsTrusted()) {
            Log::Warning("{} is damaged, and was written again from {}", backupPath.string(),
                         path.filename().string());
            TryWrite([&] { Files::Copy(path, backupPath); });
        }
    }
    if (const auto source = LoadEncryptedSaveFile()) {
        try {
            source->Load();
        } catch (const std::exception& failure) {
            SaveManagerTelemetry::SendException(EncryptedSaveFile::LOG_TYPE,
                                                eEventType::SAVE_FILE_READ_EXCEPTION, failure);
        }
        AttemptFileFormatUpgrade(*source, file.get());
    }
    return file;
}

std::unique_ptr<EncryptedSaveFile> LoadEncryptedSaveFile() {
    for (const auto& folder :
         {AndroidFileStorage::InternalFilesPath(), AndroidFileStorage::ExternalFilesPath()}) {
        if (!folder || folder->empty())
            continue;
        const std::filesystem::path candidate =
            std::filesystem::path(*folder) / kLegacyFolder / (std::string(kLegacyBaseName) + ".vsesf");
        if (!AndroidFileStorage::FileExists(candidate.string()))
            continue;
        auto source = std::make_unique<EncryptedSaveFile>(kLegacyFolder, kLegacyBaseName);
        source->SetFoundFile(candidate);
        return source;
    }
    return nullptr;
}

bool AttemptFileFormatUpgrade(EncryptedSaveFile& source, SignedSaveFile* destination) {
    const auto fail = [] {
        SaveManagerTelemetry::SendEvent(kSignedSaveFileLogType, eEventType::MODULE_UPDATE_FAILURE);
        return false;
    };
    if (!destination)
        return fail();
    const auto data = source.CopyData();
    // Nothing readable is no reason to touch either file: the legacy one may be readable on the next launch.
    if (!data || !source.LoadSucceeded() || data->empty())
        return fail();

    try {
        // A migration that failed half-way is tried again later, over values that are newer than the legacy
        // ones.
        ValueTable merged = destination->Data();
        for (const auto& [key, value] : *data)
            if (!merged.contains(key))
                merged[key] = value;
        destination->SetSignedData(merged);
        destination->Save();
        destination->Load();
    } catch (const std::exception& failure) {
        SaveManagerTelemetry::SendException(kSignedSaveFileLogType, eEventType::MODULE_UPDATE_FAILURE,
                                            failure);
        return false;
    }
    for (const auto& [key, value] : *data)
        if (!destination->ContainsKey(key))
            return fail();

    SaveManagerTelemetry::SendEvent(kSignedSaveFileLogType, eEventType::MODULE_UPDATE_SUCCESS);
    TryWrite([destination] { Files::Copy(destination->FilePath(), GetBackupPath()); });
    try {
        source.Delete();
    } catch (const std::exception& failure) {
        // Tried again at the next opening, which then adds nothing.
        SaveManagerTelemetry::SendException(EncryptedSaveFile::LOG_TYPE,
                                            eEventType::SAVE_FILE_WRITE_EXCEPTION, failure);
    }
    return true;
}

bool SaveFile(ISaveFile* file) {
    if (!file) {
        // The opening said why, and the store keeps its values in the encrypted preferences meanwhile.
        SaveManagerTelemetry::SendException(kSignedSaveFileLogType, eEventType::SAVE_FILE_WRITE_EXCEPTION,
                                            std::runtime_error("No save file is open"));
        return false;
    }
    const bool written = TryWrite([file] { file->Save(); });
    if (written)
        TryWrite([file] { Files::Copy(file->FilePath(), GetBackupPath()); });
    return written;
}

} // namespace plumette::SecureFileStorage
