#include "data/saving/SecureFileStorage.h"

#include "base/Files.h"
#include "data/saving/SaveManagerTelemetry.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Folders.h"

namespace plumette::SecureFileStorage {
namespace {

using SaveManagerTelemetry::eEventType;
using SaveManagerTelemetry::kSignedSaveFileLogType;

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

bool TryWrite(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const std::exception& failure) {
        SaveManagerTelemetry::SendException(kSignedSaveFileLogType, eEventType::SAVE_FILE_WRITE_EXCEPTION,
                                            failure);
        return false;
    }
}

} // namespace

std::filesystem::path GetSignedSaveFilePath() {
    return Folders::InternalFiles() / "SaveManager" / "appSaveFile.ssf";
}

std::filesystem::path GetBackupPath() {
    return GetSignedSaveFilePath().replace_extension(".ssfbackup");
}

std::unique_ptr<SignedSaveFile> LoadFile() {
    auto file = LoadSignedSaveFile(GetSignedSaveFilePath());
    if ((!file || !file->IsTrusted()) && Files::Exists(GetBackupPath())) {
        // The backup is read where it lies: it serves on a full disk too, and a bad one replaces nothing.
        auto backup = LoadSignedSaveFile(GetBackupPath());
        if (backup && backup->IsTrusted()) {
            file = std::move(backup);
            TryWrite([&] { file->Save(); });
        } else if (!backup) {
            file = nullptr;
        }
    }
    // TODO(legacy): migrate a ".vsesf" file into `file`, which may be null.
    return file;
}

bool SaveFile(ISaveFile* file) {
    const bool written = TryWrite([file] {
        if (!file)
            throw std::runtime_error("No save file is open");
        file->Save();
    });
    if (written)
        TryWrite([file] { Files::Copy(file->FilePath(), GetBackupPath()); });
    return written;
}

} // namespace plumette::SecureFileStorage
