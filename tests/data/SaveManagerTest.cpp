/*
 * Exercises the two tiers of saved values: plain ones in the preferences, and those with a
 * registered key in a signed file with a backup. Tests change values, end the run with Quit() or
 * Kill(), and read them back through a new store. Many of them edit files or make one chosen file
 * operation fail, to prove that either the old or the new state survives. Server overrides,
 * deferred saves and the report to cloud saving are covered at the end.
 */
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Text.h"
#include "data/DataTest.h"
#include "data/saving/EncryptedPreferences.h"
#include "data/saving/ICloudSaving.h"
#include "data/saving/SaveManagerConfiguration.h"
#include "data/saving/SecureFileStorage.h"
#include "data/server/DataServerRequest.h"
#include "framework/core/Services.h"
#include "platform/PlatformSettings.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Preferences.h"
#include "support/FileFault.h"

#include <climits>

namespace plumette {
namespace {

using SecureFileStorage::GetBackupPath;
using SecureFileStorage::GetSignedSaveFilePath;

class Saving : public DataTest {
protected:
    template <class T>
    static void SaveSecure(std::string_view key, T value) {
        // Registration comes first because it decides which tier the following save goes to.
        Store().AddEncryptedKey(key);
        Store().Save(key, value);
    }

    static void Tamper(const std::filesystem::path& file) {
        // The data changes but the signature does not, which is what an edit by hand looks like.
        Files::Write(file, Replace(Files::ReadOrThrow(file), "\"LEVEL\":3", "\"LEVEL\":99"));
    }
};

TEST_F(Saving, ValuesOfBothTiersAreBackAfterAQuit) {
    EXPECT_TRUE(Store().IsFirstLaunch());
    EXPECT_EQ(Store().SkinToneIndex(), 8);
    Store().SetSkinToneIndex(2);
    Store().Save("Volume", 0.5f);
    Store().Save("Negative", -1);
    SaveSecure("Name", "Zoé 😀");
    SaveSecure("Seen", true);
    Quit();

    EXPECT_FALSE(Store().IsFirstLaunch());
    EXPECT_EQ(Store().SkinToneIndex(), 2);
    EXPECT_EQ(Store().Load("Volume", 0.0f), 0.5f);
    // A plain value saved as a float is not found as an integer, so the default comes back.
    EXPECT_EQ(Store().Load("Volume", 7), 7);
    // Read as a flag, -1 counts as false.
    EXPECT_FALSE(Store().Load("Negative", true));
    EXPECT_EQ(Store().Load("Name", ""), "Zoé 😀");
    EXPECT_TRUE(Store().Load("Seen", false));
    EXPECT_EQ(Store().Load("Absent", std::nullopt), std::nullopt);
    // The secure tier is strict where the plain one falls back to the default: the wrong type
    // throws.
    EXPECT_THROW(Store().Load("Name", 0), InvalidCast);
    EXPECT_FALSE(Preferences::HasKey("Name"));
}

TEST_F(Saving, TheSignedFileHasItsExactFormAndAnIdenticalBackup) {
    SaveSecure("a", 0.1f);
    SaveSecure("B", "x");
    // A pause is enough to write the file; no quit is needed.
    World::NotifyPause(true);

    // The signed text is the version 2, then each key directly followed by its value, then the
    // device id. Keys are sorted with capitals first, so "Bx" precedes "a0.1...", although the
    // file itself keeps the order of insertion. The float 0.1 appears with all the digits it has
    // as a double.
    const std::string signature =
        Sha256(PlatformSettings::Text("saveFile.saltPrefix") + "2Bxa0.10000000149011612" +
               DeviceInfo::Facts().uniqueId + PlatformSettings::Text("saveFile.saltSuffix"));
    const std::string expected =
        "\xEF\xBB\xBF"
        R"({"Signed":{"Data":{"a":0.10000000149011612, "B":"x"}, "Version":2}, "Signature":")" +
        ToBase64(signature) + "\"}";
    EXPECT_THAT(GetSignedSaveFilePath().string(), testing::EndsWith("/SaveManager/appSaveFile.ssf"));
    EXPECT_EQ(Files::Read(GetSignedSaveFilePath()), expected);
    EXPECT_EQ(Files::Read(GetBackupPath()), expected);
}

TEST_F(Saving, AValueThatJsonCannotHoldDoesNotCostTheFile) {
    SaveSecure("LEVEL", 3);
    SaveSecure("Ratio", NAN);
    // The text ends in the middle of a UTF-8 character. Neither it nor the NaN may keep the other
    // values from being written.
    SaveSecure("Cut", "caf\xC3");
    Quit();
    EXPECT_EQ(Store().Load("LEVEL", 0), 3);
    EXPECT_TRUE(std::isnan(Store().Load("Ratio", 0.0f)));
}

TEST_F(Saving, TheBackupReplacesAnEditedDamagedOrMissingFile) {
    SaveSecure("LEVEL", 3);
    Quit();
    const std::function<void()> accidents[] = {
        [] { Tamper(GetSignedSaveFilePath()); },
        [] { Files::Write(GetSignedSaveFilePath(), "{\"Sig"); },
        [] { Files::Remove(GetSignedSaveFilePath()); },
    };
    for (const auto& accident : accidents) {
        // Each accident happens between runs, so the next read has to open the files anew.
        accident();
        EXPECT_EQ(Store().Load("LEVEL", 0), 3);
        // Recovery also repairs the main file, not only the values in memory.
        EXPECT_EQ(Files::Read(GetSignedSaveFilePath()), Files::Read(GetBackupPath()));
        Kill();
    }
    EXPECT_TRUE(Reported("MISMATCHED_HASH"));
}

TEST_F(Saving, WithBothFilesEditedSecureValuesGoToThePreferencesUntilAFileOpens) {
    SaveSecure("LEVEL", 3);
    Store().Save("Plain", 0.25f);
    Quit();
    const std::string good = Files::ReadOrThrow(GetBackupPath());
    Tamper(GetSignedSaveFilePath());
    // The backup is edited too, so no source with a matching signature is left.
    Tamper(GetBackupPath());
    const std::string edited = Files::ReadOrThrow(GetBackupPath());

    EXPECT_EQ(Store().Load("LEVEL", 0), 0);
    SaveSecure("LEVEL", 4);
    SaveSecure("Later", "é");
    Store().AddEncryptedKey("Plain");
    // Registering the key moves its plain value out of the preferences under that name without
    // losing it, even though no file can take it.
    EXPECT_EQ(Store().Load("Plain", 0.0f), 0.25f);
    EXPECT_FALSE(Preferences::HasKey("Plain"));
    Quit();
    EXPECT_TRUE(Reported("SAVE_FILE_WRITE_EXCEPTION"));
    // The file that could not be opened is left as it was, not replaced by the few values of this
    // run.
    EXPECT_EQ(Files::Read(GetSignedSaveFilePath()), edited);

    Store().AddEncryptedKey("LEVEL");
    EXPECT_EQ(Store().Load("LEVEL", 0), 4);
    // With a usable backup again, the next save can open the file and carry over the values parked
    // in the preferences.
    Files::Write(GetBackupPath(), good);
    Store().Save();
    Store().AddEncryptedKey("Later");
    Kill();

    // The 4 saved in the meantime wins over the 3 in the restored backup.
    EXPECT_EQ(Store().Load("LEVEL", 0), 4);
    EXPECT_EQ(Store().Load("Later", ""), "é");
    // Once the value is in the file, its interim copy is removed.
    EXPECT_EQ(EncryptedPreferences::GetValue("LEVEL"), std::nullopt);
}

TEST_F(Saving, AFailureAtAnyStepOfASaveLeavesTheOldStateOrTheNew) {
    for (const bool killed : {false, true}) {
        std::set<int> outcomes;
        // Fails the first file operation, then the second, and so on, until a round completes
        // without reaching the fault. This covers every step without knowing how many there are.
        for (int step = 0, struck = true; struck; ++step) {
            // Each round starts from 1 for both keys, written out completely before the fault is
            // set.
            SaveSecure("A", 1);
            SaveSecure("B", 1);
            Store().Save();
            Preferences::Flush();
            {
                const FileFault fault(step, killed);
                Store().Save("A", 2);
                Store().Save("B", 2);
                Store().Save();
                struck = fault.Struck();
            }
            Kill();
            outcomes.insert(Store().Load("A", 0));
            // The defaults differ, so losing both values fails as well as a mix of old and new.
            EXPECT_EQ(Store().Load("B", -1), Store().Load("A", 0)) << "step " << step;
        }
        // Both results must occur, which shows that faults struck before and after the point where
        // the new state takes hold.
        EXPECT_THAT(outcomes, testing::ElementsAre(1, 2));
    }
}

TEST_F(Saving, AFailureAtAnyStepOfARecoveryKeepsTheBackup) {
    SaveSecure("LEVEL", 3);
    Quit();
    for (int step = 0, struck = true; struck; ++step) {
        // Only the main file is damaged, so the save below has to recover from the backup while
        // the fault is set.
        Files::Write(GetSignedSaveFilePath(), "damaged");
        {
            const FileFault fault(step);
            Store().Save();
            struck = fault.Struck();
        }
        Kill();
        EXPECT_EQ(Store().Load("LEVEL", 0), 3) << "step " << step;
        Kill();
    }
}

TEST_F(Saving, AValueBeingMadeSecureIsNeverLost) {
    for (int step = 0, struck = true; struck; ++step) {
        // A new key each round, because the one before may already have become secure.
        const std::string key = "Key" + std::to_string(step);
        Store().Save(key, INT_MAX);
        Preferences::Flush();
        {
            const FileFault fault(step);
            Store().AddEncryptedKey(key);
            struck = fault.Struck();
        }
        // If nothing failed, the move must be complete and the plain copy gone. After a failure it
        // may remain, as long as the value can still be read.
        EXPECT_TRUE(struck || !Preferences::HasKey(key));
        Kill();
        EXPECT_EQ(Store().Load(key, 0), INT_MAX) << "step " << step;
    }
}

TEST_F(Saving, AKeyInTheFileStaysThereWithoutBeingRegistered) {
    SaveSecure("Kept", 1);
    SaveSecure("Removed", 1);
    Quit();
    EXPECT_FALSE(Store().ContainsKey("Kept"));
    EXPECT_TRUE(Store().ContainsEncryptedKey("Kept"));
    // The key is not registered in this run, but the file holds it, so the new value goes there.
    Store().Save("Kept", 2);
    Store().Remove("Removed");
    Quit();
    EXPECT_EQ(Store().Load("Kept", 0), 2);
    // Removing a key that is not registered leaves the file's copy, which reads still find.
    EXPECT_EQ(Store().Load("Removed", 0), 1);
    EXPECT_FALSE(Store().ContainsKey("Removed"));

    Store().AddEncryptedKey("Removed");
    EXPECT_TRUE(Store().ContainsKey("Removed"));
    // With the key registered, removal reaches the file and ends the registration too, which is
    // why the save below lands in the preferences.
    Store().Remove("Removed");
    EXPECT_FALSE(Store().ContainsEncryptedKey("Removed"));
    Store().Save("Removed", 5);
    EXPECT_EQ(Preferences::GetInt("Removed"), 5);
}

TEST_F(Saving, OnlyAVersionOneFileWithANumberIsAcceptedUnsigned) {
    const auto path = m_Platform.DataDir() / "old.ssf";
    // The second argument is part of what the signature covers, so a file signed with "device"
    // does not open with "another device".
    SignedSaveFile file(path, {"device"});
    // Version 1 without a signature is refused when it holds only text; a number is needed for it
    // to be accepted.
    EXPECT_THROW(file.LoadFromText(R"({"Signed": {"Version": 1, "Data": {"a": "x"}}})"),
                 InvalidSignatureException);
    EXPECT_THROW(file.LoadFromText(R"({"Signed": {"Version": 2, "Data": {"a": 1}}})"),
                 InvalidSignatureException);
    // Accepting the old form also writes it to the path, signed and raised to version 2, as the
    // reread shows.
    file.LoadFromText(R"({"Signed": {"Version": 1, "Data": {"a": 1}}})");

    SignedSaveFile reread(path, {"device"});
    reread.Load();
    EXPECT_EQ(reread.GetVersion(), 2);
    EXPECT_TRUE(reread.ContainsKey("a"));
    EXPECT_THROW(SignedSaveFile(path, {"another device"}).Load(), InvalidSignatureException);
}

TEST_F(Saving, AFileThatCannotBeEncodedFailsAndLeavesTheBackup) {
    SaveSecure("LEVEL", 3);
    Quit();
    const auto backup = Files::Read(GetBackupPath());
    const auto file = SecureFileStorage::LoadFile();
    // A value of this kind has no JSON form, so encoding fails before the backup can be touched.
    file->Save("Odd", Value::Of(std::monostate()));
    EXPECT_FALSE(SecureFileStorage::SaveFile(file.get()));
    EXPECT_FALSE(file->IsTrusted());
    EXPECT_EQ(Files::Read(GetBackupPath()), backup);
}

TEST_F(Saving, EncryptedPreferencesHaveTheirStoredForm) {
    // The stored text depends on the device id, so the comparison with an exact text needs a fixed
    // one.
    DeviceInfo::Facts().uniqueId = "0123456789abcdef";
    const std::string name = "D3B09FAAC2A467F485321A28111512C5BBAF8609";
    EncryptedPreferences::SetValue("TenLetters", "42");
    EXPECT_EQ(Preferences::GetString(name), "k53jHQ6ku69MYlPhY0xj9L9wCfbrSrT8");
    EXPECT_EQ(EncryptedPreferences::GetValue("TenLetters"), "42");
    // Text that is not Base64, or decodes to too little, reads as absent instead of throwing.
    for (const char* damaged : {"not Base64", "AAAA", ""}) {
        Preferences::SetString(name, damaged);
        EXPECT_EQ(EncryptedPreferences::GetValue("TenLetters"), std::nullopt) << damaged;
    }
}

TEST_F(Saving, DeferredSavesTakeAFrameEachAndDropOtherTypes) {
    Store().SaveThreadSafe("Double", 1.0);
    Store().SaveThreadSafe("Flag", true);
    Store().SaveThreadSafe("Text", "x");
    // One entry is handled per frame, in order. The double is dropped but still uses the first
    // frame, the flag is stored as 1 in the second, and the text has to wait for the third.
    StepFrames(2);
    EXPECT_FALSE(Store().ContainsKey("Double"));
    EXPECT_EQ(Store().Load("Flag", 0), 1);
    EXPECT_FALSE(Store().ContainsKey("Text"));
    StepFrames();
    EXPECT_EQ(Store().Load("Text", ""), "x");
}

TEST_F(Saving, ServedOverridesChangeWhatIsReadAndNotWhatIsStored) {
    Store().Save("LEVEL", 1);
    Store().Save("Bad", 7);
    Store().Save("Gone", "stored");
    Store().Configuration()->OnDataServerResponse(
        {R"({"SaveManagerOverrides": {"LEVEL": 5, "Bad": "abc", "Gone": null}})"});
    // The second document does not cancel the first: the override of "LEVEL" still applies below.
    Store().Configuration()->OnDataServerResponse({R"({"SaveManagerOverrides": {"Half": 2.5}})"});
    EXPECT_EQ(Store().Load("LEVEL", 0), 5);
    EXPECT_EQ(Store().Load("LEVEL", "x"), "5");
    // 2.5 is truncated to 2, and the override works although nothing was ever saved under this
    // key.
    EXPECT_EQ(Store().Load("Half", 0), 2);
    // An override that cannot be read as the requested type is logged, and the stored value is
    // used.
    EXPECT_EQ(Store().Load("Bad", 0), 7);
    EXPECT_TRUE(m_Log.Contains("Override Bad is invalid!"));
    // A null override hides the stored text: it reads as nothing, or as empty text when a default
    // is given.
    EXPECT_EQ(Store().Load("Gone", std::nullopt), std::nullopt);
    EXPECT_EQ(Store().Load("Gone", "default"), "");
    EXPECT_EQ(Store().Load("LEVEL", std::nullopt), "5");
    EXPECT_EQ(Preferences::GetInt("LEVEL"), 1);
}

TEST_F(Saving, EveryWriteIsReportedToCloudSaving) {
    struct Recorder : ICloudSaving {
        void Save(std::string_view key, const Value& value, bool isEncrypted) override {
            writes.push_back(ValueList{key, value, isEncrypted});
        }
        void ValidateUser(Callback<bool>) override {}
        ValueList writes;
    };
    // Created before the recorder is installed, so that nothing written during its creation can
    // appear in the exact list below.
    SaveManager::PrewarmInstance();
    const auto recorder = std::make_shared<Recorder>();
    CoreServices::Set<ICloudSaving>(recorder);
    Store().Save("Flag", true);
    SaveSecure("Ratio", 0.5f);
    // The flag is reported as the number 1, the form in which it is stored, and registering a key
    // is not reported as a write.
    EXPECT_EQ(recorder->writes, (ValueList{ValueList{"Flag", 1, false}, ValueList{"Ratio", 0.5f, true}}));
}

} // namespace
} // namespace plumette
