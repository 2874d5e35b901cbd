#pragma once

#include "data/saving/SignedSaveFile.h"

/// Opens and writes the signed save file together with its backup. Failures go to telemetry, not to callers.
namespace plumette::SecureFileStorage {

std::filesystem::path GetSignedSaveFilePath();
std::filesystem::path GetBackupPath();

/// The saved file, else its backup, else an empty one when nothing is saved. Null when something is saved
/// that cannot be used, so that it is not overwritten.
std::unique_ptr<SignedSaveFile> LoadFile();

/// True when the values are on the disk, even if the backup could not be refreshed. Null is a failure.
bool SaveFile(ISaveFile* file);

} // namespace plumette::SecureFileStorage
