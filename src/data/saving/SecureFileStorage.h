#pragma once

#include "data/saving/EncryptedSaveFile.h"
#include "data/saving/SignedSaveFile.h"

/// Opens and writes the signed save file together with its backup. Failures go to telemetry, not to callers.
namespace plumette::SecureFileStorage {

std::filesystem::path GetSignedSaveFilePath();
std::filesystem::path GetBackupPath();

/// Where the two copies of the device's id leave it in doubt, keeps the one that the saved file or its
/// backup verifies with, else the most trusted, so that the secure values are not lost to a damaged copy.
/// Nothing once the id is settled.
void SettleDeviceId();

/// The saved file, else its backup, else an empty one when nothing is saved. Null when something is saved
/// that cannot be used, so that it is not overwritten.
std::unique_ptr<SignedSaveFile> LoadFile();

/// A reader of the save file of earlier versions when one lies in the internal or the external files.
std::unique_ptr<EncryptedSaveFile> LoadEncryptedSaveFile();
/// Adds the legacy values that `destination` lacks, writes it and reads it back; the legacy file is deleted
/// once every one of its keys is there. A legacy file that could not be read or holds nothing is left, and
/// so is `destination`. Reports the outcome to telemetry.
bool AttemptFileFormatUpgrade(EncryptedSaveFile& source, SignedSaveFile* destination);

/// True when the values are on the disk, even if the backup could not be refreshed. Null is a failure.
bool SaveFile(ISaveFile* file);

} // namespace plumette::SecureFileStorage
