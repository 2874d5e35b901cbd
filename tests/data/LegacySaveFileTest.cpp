/*
 * Checks how values from an older, unsigned save file move into the signed one. A test writes the
 * old file and its hash file, and the first use of the store then performs the migration. Kill()
 * or Quit() ends a run, so the following read shows what really reached the disk.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "data/DataTest.h"
#include "data/saving/SecureFileStorage.h"
#include "platform/storage/Folders.h"

namespace plumette {
namespace {

namespace fs = std::filesystem;
using SecureFileStorage::GetBackupPath;
using SecureFileStorage::GetSignedSaveFilePath;

class LegacySaveFile : public DataTest {
protected:
    static fs::path LegacyIn(const fs::path& folder) { return folder / "SaveManager" / "appSaveFile.vsesf"; }
    static fs::path HashBeside(fs::path file) { return file.replace_extension(".sfh"); }

    static void WriteLegacy(const fs::path& file, std::string_view json) {
        Files::Write(file, json);
        // The content matches no real hash, and the migration succeeds all the same.
        Files::Write(HashBeside(file), "old hash");
    }

    static void SaveSecure(std::string_view key, int value) {
        // The key has to be registered first; otherwise the value would go to the plain
        // preferences instead of the signed file.
        Store().AddEncryptedKey(key);
        Store().Save(key, value);
    }
};

TEST_F(LegacySaveFile, ItsValuesMoveIntoTheSignedFileWhereverTheSearchFindsIt) {
    // The external files are the persistent data folder, where this version reads; the internal ones are not.
    for (const fs::path& folder : {Folders::PersistentData(), Folders::InternalFiles()}) {
        SCOPED_TRACE(folder.string());
        const fs::path legacy = LegacyIn(folder);
        // A byte order mark and an escaped character make sure that both are understood in the old
        // format.
        WriteLegacy(legacy, "\xEF\xBB\xBF{\"LEVEL\":3, \"Name\":\"Zo\\u00e9\", \"Ratio\":0.5}");

        EXPECT_EQ(Store().Load("LEVEL", 0), 3);
        EXPECT_EQ(Store().Load("Name", ""), "Zoé");
        EXPECT_EQ(Store().Load("Ratio", 0.0f), 0.5f);
        EXPECT_FALSE(Files::Exists(legacy));
        EXPECT_FALSE(Files::Exists(HashBeside(legacy)));
        EXPECT_THAT(Files::ReadOrThrow(GetSignedSaveFilePath()), testing::HasSubstr("\"LEVEL\":3"));
        EXPECT_EQ(Files::Read(GetBackupPath()), Files::Read(GetSignedSaveFilePath()));
        EXPECT_EQ(Reported("MODULE_UPDATE_SUCCESS"), 1);

        // Written signed at once: a kill loses nothing, and the next launch has nothing to migrate.
        Kill();
        EXPECT_EQ(Store().Load("LEVEL", 0), 3);
        // The shorter text matches success and failure alike, so a count of 1 means that the
        // second launch attempted nothing.
        EXPECT_EQ(Reported("MODULE_UPDATE"), 1);
        EXPECT_FALSE(Reported("MISMATCHED_HASH"));
        // The run ends before the files are removed, so neither memory nor disk can supply the
        // values in the next round.
        Kill();
        Files::Remove(GetSignedSaveFilePath());
        Files::Remove(GetBackupPath());
        debugEvents.clear();
    }
}

TEST_F(LegacySaveFile, OneThatHoldsNoValuesLeavesBothFilesAsTheyAre) {
    SaveSecure("LEVEL", 5);
    Quit();
    const std::string signedFile = Files::ReadOrThrow(GetSignedSaveFilePath());
    const fs::path legacy = LegacyIn(Folders::PersistentData());
    // Empty, cut off, or valid but without a table of values: each counts as a failed migration,
    // and the old file stays.
    for (const std::string_view content : {"", "{}", "{\"LEVEL\":", "[1, 2]", "\"text\"", "null"}) {
        SCOPED_TRACE(content);
        WriteLegacy(legacy, content);
        debugEvents.clear();

        EXPECT_EQ(Store().Load("LEVEL", 0), 5);
        EXPECT_EQ(Reported("MODULE_UPDATE_FAILURE"), 1);
        EXPECT_FALSE(Reported("MODULE_UPDATE_SUCCESS"));
        EXPECT_EQ(Files::Read(legacy), content);
        EXPECT_TRUE(Files::Exists(HashBeside(legacy)));
        EXPECT_EQ(Files::Read(GetSignedSaveFilePath()), signedFile);
        Kill();
    }
}

TEST_F(LegacySaveFile, ARetriedMigrationAddsOnlyTheKeysThatTheSignedFileLacks) {
    SaveSecure("LEVEL", 5);
    Quit();
    const fs::path legacy = LegacyIn(Folders::InternalFiles());
    // "LEVEL" is in both files, and the signed file's 5 must win over the older 3.
    WriteLegacy(legacy, R"({"LEVEL":3, "OLD":1})");

    EXPECT_EQ(Store().Load("LEVEL", 0), 5);
    EXPECT_EQ(Store().Load("OLD", 0), 1);
    EXPECT_FALSE(Files::Exists(legacy));
    // After another launch the values can only come from the signed file, since the old one is
    // gone.
    Quit();
    EXPECT_EQ(Store().Load("LEVEL", 0), 5);
    EXPECT_EQ(Store().Load("OLD", 0), 1);
}

TEST_F(LegacySaveFile, StaysForTheNextLaunchWhileTheSignedFileCannotBeUsed) {
    SaveSecure("LEVEL", 5);
    Quit();
    const std::string good = Files::ReadOrThrow(GetSignedSaveFilePath());
    // Changing the value without signing again makes the file and its backup both unusable.
    for (const fs::path& file : {GetSignedSaveFilePath(), GetBackupPath()})
        Files::Write(file, Replace(good, "\"LEVEL\":5", "\"LEVEL\":99"));
    const fs::path legacy = LegacyIn(Folders::PersistentData());
    WriteLegacy(legacy, R"({"OLD":1})");

    // Nothing is taken from the old file while there is no signed file to put it into.
    EXPECT_EQ(Store().Load("OLD", 0), 0);
    EXPECT_TRUE(Reported("MODULE_UPDATE_FAILURE"));
    EXPECT_TRUE(Files::Exists(legacy));
    Kill();

    // A good backup alone is enough to resume: its 5 is back, and the migration that was put off
    // now completes.
    Files::Write(GetBackupPath(), good);
    EXPECT_EQ(Store().Load("LEVEL", 0), 5);
    EXPECT_EQ(Store().Load("OLD", 0), 1);
    EXPECT_FALSE(Files::Exists(legacy));
}

} // namespace
} // namespace plumette
