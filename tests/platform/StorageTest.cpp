/*
 * Checks what survives in the data folder when the program stops, crashes partway through a write
 * or finds its files damaged, and which folders and settings a run uses. Most tests follow one
 * path: set values, stop the platform, alter the files on disk, restart and compare both the
 * values read and the files left behind. The preferences and the device id are each kept in two
 * copies with a checksum, so the tests damage one or both and look at which copy wins. The order
 * matters: files are mostly altered while the platform is stopped, as starting it is what reads
 * and repairs them.
 */
#include "base/Checksum.h"
#include "base/Files.h"
#include "base/Text.h"
#include "data/saving/SecureFileStorage.h"
#include "engine/scene/World.h"
#include "platform/PlatformSettings.h"
#include "platform/device/DeviceInfo.h"
#include "platform/plugins/UtilitiesPlugin.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/storage/Preferences.h"
#include "support/FileFault.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Looks in the file itself and not in the values held in memory. A missing file counts as not
// containing the text, and a key is found as well as a value.
bool IsOnDisk(std::string_view text) {
    return Files::Read(Folders::Data() / "preferences.json").value_or("").find(text) != std::string::npos;
}

TEST(Preferences, KeepTheirTypesAcrossRuns) {
    TestPlatform platform;
    Preferences::SetInt("level", -7);
    // A whole number set as a float must come back as a float, though written plainly it would
    // look like an integer.
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("tenth", 0.1f);
    // JSON has no number for infinity, so this value depends on floats being stored in another
    // form.
    Preferences::SetFloat("endless", INFINITY);
    Preferences::SetString("name", "Zoé \"3\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    platform.Restart();

    EXPECT_EQ(Preferences::GetInt("level"), -7);
    EXPECT_EQ(Preferences::TypeOf("whole"), PreferenceType::Float);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("endless"), INFINITY);
    EXPECT_EQ(Preferences::GetString("name"), "Zoé \"3\"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // A value of another type is not converted: the float 1 asked for as an integer gives the
    // fallback 5, and the integer -7 asked for as a text gives "none".
    EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
}

TEST(Preferences, ReachTheDiskWithinASecondWhileTheyKeepChanging) {
    TestPlatform platform;
    int frame = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
            // The value changes at each check, so a write that waited for the changes to pause
            // would not come within the second.
            Preferences::SetInt("frame", ++frame);
            return IsOnDisk("frame");
        },
        1));
}

TEST(Preferences, ReachTheDiskOnPause) {
    TestPlatform platform;
    Preferences::SetInt("paused", 1);
    // No frame is stepped between this and the check, so the write must have happened before the
    // call returns.
    World::NotifyPause(true);
    EXPECT_TRUE(IsOnDisk("paused"));
}

TEST(Preferences, AFailedWriteIsTriedAgain) {
    TestPlatform platform;
    Preferences::SetInt("level", 2);
    {
        // The fault lasts only for this block. Nothing is changed after it, so the later write can
        // only come from the failed one being remembered.
        FileFault fullDisk(0, true);
        Preferences::Flush();
    }
    ASSERT_FALSE(IsOnDisk("level"));
    EXPECT_TRUE(StepUntil([] { return IsOnDisk("level"); }, 1));
}

TEST(Preferences, AWriteCutShortAtAnyStepIsWholeOrAbsent) {
    TestPlatform platform;
    // Each round lets the fault strike one step later. The first round in which it no longer
    // strikes has gone past the last step of the write, and ends the loop after checking a
    // complete one.
    for (int step = 0, struck = true; struck; ++step) {
        // Each round first stores 1 and 1, so that there is a known older state to fall back on.
        Preferences::SetInt("a", 1);
        Preferences::SetInt("b", 1);
        Preferences::Flush();
        {
            FileFault killed(step, true);
            Preferences::SetInt("a", 2);
            Preferences::SetInt("b", 2);
            platform.Stop();
            // Asked inside the block, as the fault object ends with it. The answer also sets what
            // is expected below.
            struck = killed.Struck();
        }
        platform.Restart();
        // After the restart the pair is 1 and 1 or 2 and 2; a 1 beside a 2 would mean that half a
        // write was read. If the fault did not strike, only 2 and 2 will do.
        EXPECT_EQ(Preferences::GetInt("a"), Preferences::GetInt("b")) << "step " << step;
        EXPECT_GE(Preferences::GetInt("a"), struck ? 1 : 2) << "step " << step;
    }
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheSpareUsed) {
    // Each entry turns the correct text of the file into a damaged one. The last has no checksum
    // at all and is still refused, because the spare beside it has one; where neither copy has
    // one, both are accepted, as a later test shows.
    const std::pair<const char*, std::string (*)(const std::string&)> damages[] = {
        {"emptied", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string&) { return std::string("{\"level\": 1"); }},
        {"not a table", [](const std::string&) { return std::string("[1]"); }},
        {"no preference", [](const std::string&) { return std::string("{\"level\": null}"); }},
        // These still read as preferences, and only the checksum tells them from the right ones.
        {"a value changed", [](const std::string& text) { return Replace(text, "\"Plum\"", "\"Plom\""); }},
        {"a value changed, checksum gone",
         [](const std::string&) { return std::string("{\"name\": \"Plom\"}"); }},
    };
    for (const auto& [name, damage] : damages) {
        TestPlatform platform;
        Preferences::SetString("name", "Plum");
        platform.Stop();
        // Read after the stop, when the file is complete; the damage is worked out from this text.
        const std::string whole = Files::ReadOrThrow(platform.DataDir() / "preferences.json");
        Files::Write(platform.DataDir() / "preferences.json", damage(whole));
        platform.Restart();

        EXPECT_EQ(Preferences::GetString("name"), "Plum") << name;
        // The damaged text is kept byte for byte under another name, so that nothing is lost if
        // the choice of copy was wrong.
        EXPECT_EQ(Files::Read(platform.DataDir() / "preferences.json.damaged"), damage(whole)) << name;
        // The test changes nothing after the restart, so this writes only because the file was
        // found damaged.
        Preferences::Flush();
        EXPECT_TRUE(IsOnDisk("Plum")) << name;
    }
}

TEST(Preferences, ADamagedSpareIsSetAsideAndWrittenAgainFromTheFile) {
    TestPlatform platform;
    Preferences::SetString("name", "Plum");
    platform.Stop();
    const fs::path file = platform.DataDir() / "preferences.json", spare = file.string() + ".spare";
    const std::string whole = Files::ReadOrThrow(file);
    // One letter differs, so the spare still reads as preferences and only its checksum gives it
    // away.
    Files::Write(spare, Replace(whole, "Plum", "Plom"));
    platform.Restart();
    Preferences::Flush();

    EXPECT_EQ(Preferences::GetString("name"), "Plum");
    EXPECT_EQ(Files::Read(spare.string() + ".damaged"), Replace(whole, "Plum", "Plom"));
    // The rewritten spare matches the original text exactly, so writing the same values again must
    // give the same bytes.
    EXPECT_EQ(Files::Read(spare), whole);
    EXPECT_EQ(Files::Read(file), whole);
}

TEST(Preferences, CopiesWithoutAChecksumAreReadAsBeforeAndGainOne) {
    TestPlatform platform;
    platform.Stop();
    const fs::path file = platform.DataDir() / "preferences.json", spare = file.string() + ".spare";
    // The copies disagree, 3 against 2, to show that the file goes before the spare when neither
    // has a checksum.
    Files::Write(file, R"({"level": 3, "volume": {"float": "0.5"}})");
    Files::Write(spare, R"({"level": 2})");
    {
        const LogCapture log;
        platform.Restart();
        EXPECT_EQ(Preferences::GetInt("level"), 3);
        EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
        EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("level", "volume"));
        // The message is built only when the check fails, which is when there is a first line to
        // show. An empty log means that a missing checksum is not treated as damage here.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
    // From the next write on, both copies have a checksum and are identical.
    Preferences::SetInt("level", 4);
    Preferences::Flush();
    EXPECT_THAT(Files::ReadOrThrow(file), HasSubstr(PreferenceFile::kChecksumMember));
    EXPECT_EQ(Files::Read(spare), Files::Read(file));
}

TEST(Preferences, WhenNoCopyPassesTheFileThatStillReadsIsKept) {
    TestPlatform platform;
    Preferences::SetString("name", "Plum");
    Preferences::SetInt("level", 5);
    platform.Stop();
    const fs::path file = platform.DataDir() / "preferences.json", spare = file.string() + ".spare";
    // The file still reads but fails its checksum, and the spare is empty, so no copy is beyond
    // doubt. Values that may be slightly wrong are preferred to losing them all: the changed name
    // is kept along with the level.
    Files::Write(file, Replace(Files::ReadOrThrow(file), "Plum", "Plom"));
    Files::Write(spare, "");
    platform.Restart();
    Preferences::Flush();

    EXPECT_EQ(Preferences::GetString("name"), "Plom");
    EXPECT_EQ(Preferences::GetInt("level"), 5);
    // Both copies are set aside even though the values of one are used, and the two written
    // afterwards agree again.
    EXPECT_TRUE(Files::Exists(file.string() + ".damaged"));
    EXPECT_TRUE(Files::Exists(spare.string() + ".damaged"));
    EXPECT_EQ(Files::Read(spare), Files::Read(file));
}

TEST(Platform, ASecondGameOnTheSameFolderIsRefused) {
    TestPlatform platform;
    platform.Stop();
    {
        // Holds the folder as another running game would, until the block ends.
        const FolderLock otherGame(platform.DataDir());
        EXPECT_THAT([&] { platform.Restart(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        // The refused start must leave nothing half running; otherwise the restart after the block
        // could not succeed.
        EXPECT_FALSE(Platform::IsRunning());
    }
    EXPECT_NO_THROW(platform.Restart());
}

// Puts another digit first: "3f" becomes "0f", and "0f" becomes "1f". The result is still a
// well-formed id or checksum of the same length. An empty text throws.
std::string WithFirstDigitChanged(std::string text) {
    text.at(0) = text[0] == '0' ? '1' : '0';
    return text;
}

TEST(Platform, TheDeviceIdBelongsToTheFolderAndSurvivesDamageToOneCopy) {
    // The file holds 32 digits and a line break, then the checksum on a line of its own. The first
    // 33 characters are therefore the id's line, and what follows from position 33 is the
    // checksum. The last entry changes the checksum's first digit and puts the id's line back in
    // front.
    const std::pair<const char*, std::string (*)(std::string)> damages[] = {
        {"torn", [](std::string) { return std::string("torn"); }},
        // Still an id, which only the checksum tells from the right one.
        {"one digit changed", WithFirstDigitChanged},
        {"one digit changed, checksum gone",
         [](std::string text) { return WithFirstDigitChanged(text).substr(0, 33); }},
        {"checksum changed",
         [](std::string text) { return WithFirstDigitChanged(text.substr(33)).insert(0, text, 0, 33); }},
    };
    std::string id;
    {
        TestPlatform platform;
        id = DeviceInfo::Facts().uniqueId;
        const fs::path files[] = {platform.DataDir() / "device-id", platform.DataDir() / "device-id.spare"};
        const std::string whole = Files::ReadOrThrow(files[0]);
        for (const auto& [name, damage] : damages) {
            // Each damage is tried on either copy in turn while the other stays whole. The checks
            // at the end of a round also make sure that both copies are repaired before the next
            // one.
            for (const fs::path& file : files) {
                Files::Write(file, damage(whole));
                // Begun anew in each round, so a message from an earlier round cannot satisfy the
                // check.
                const LogCapture log;
                platform.Restart();
                // Two copies of different ids wait for the save store, which finds no signed save here.
                SecureFileStorage::SettleDeviceId();
                EXPECT_EQ(DeviceInfo::Facts().uniqueId, id) << name << " in " << file.filename();
                EXPECT_EQ(Files::Read(files[0]), whole) << name << " in " << file.filename();
                EXPECT_EQ(Files::Read(files[1]), whole) << name << " in " << file.filename();
                EXPECT_TRUE(log.Contains(file.filename().string() + " is damaged")) << name;
            }
        }
    }
    TestPlatform other;
    // A second platform with a folder of its own gets a different id, so the id does not come from
    // the machine.
    EXPECT_NE(DeviceInfo::Facts().uniqueId, id);
}

TEST(Platform, ADeviceIdWrittenWithoutAChecksumIsKeptAndGainsOne) {
    const std::string older = "0123456789abcdef0123456789abcdef";
    TestPlatform platform;
    const fs::path files[] = {platform.DataDir() / "device-id", platform.DataDir() / "device-id.spare"};
    // Stopped first, so that the next start meets the files as they are written here.
    platform.Stop();
    for (const fs::path& file : files)
        Files::Write(file, older + "\n");
    {
        const LogCapture log;
        platform.Restart();
        // Two equal copies without a checksum are taken as they are, with nothing logged, and both
        // are then rewritten with one.
        EXPECT_EQ(DeviceInfo::Facts().uniqueId, older);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
    for (const fs::path& file : files)
        EXPECT_THAT(Files::Read(file).value_or(""), testing::MatchesRegex(older + "\n[0-9a-f]{8}\n"));

    // Now that it has one, a changed digit no longer passes for the id.
    Files::Write(files[0], WithFirstDigitChanged(Files::ReadOrThrow(files[0])));
    // The first copy now fails its checksum, and the id comes from the second.
    platform.Restart();
    EXPECT_EQ(DeviceInfo::Facts().uniqueId, older);
}

// What signs the saves decides where the copies leave the id in doubt; until then nothing is written, and
// once it has, the next launch sets nothing aside, whatever form of the id signed.
TEST(Platform, ADoubtfulDeviceIdIsKeptInTheFormThatSigns) {
    // The same id in two forms. They count as different, because signing with one does not give
    // what signing with the other gives.
    const std::string lower = "0123456789abcdef0123456789abcdef", upper = ToUpper(lower);
    TestPlatform platform;
    const fs::path files[] = {platform.DataDir() / "device-id", platform.DataDir() / "device-id.spare"};
    for (const std::string& signer : {lower, upper}) {
        platform.Stop();
        // The checksum matches the upper-case text, but the letters and the line ends are not
        // those that the game writes. Both copies agree, so neither can settle the matter for the
        // other.
        for (const fs::path& file : files)
            Files::Write(file, fmt::format("{}\r\n{}\r\n", upper, Checksum(upper)));
        platform.Restart();
        EXPECT_THAT(DeviceInfo::UndecidedIds(), testing::ElementsAre(lower, upper));
        // Until the choice is made the files stay as they were found, so stopping at this point
        // would lose nothing.
        EXPECT_EQ(Files::Read(files[0]), fmt::format("{}\r\n{}\r\n", upper, Checksum(upper)));

        // This settles the form in use at once and leaves no other candidate.
        DeviceInfo::KeepUniqueId(signer);
        EXPECT_EQ(DeviceInfo::Facts().uniqueId, signer);
        EXPECT_TRUE(DeviceInfo::UndecidedIds().empty());
        // The game writes only the lower-case form, so another is looked at again, and kept again.
        const LogCapture log;
        platform.Restart();
        // For the lower-case signer the restart finds nothing in doubt. For the upper-case one the
        // list is filled again and the same choice has to be repeated.
        EXPECT_EQ(DeviceInfo::UndecidedIds().empty(), signer == lower);
        if (signer != lower)
            DeviceInfo::KeepUniqueId(signer);
        EXPECT_EQ(DeviceInfo::Facts().uniqueId, signer);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        // Both copies now hold the chosen form with plain line ends and a checksum worked out from
        // that form.
        for (const fs::path& file : files)
            EXPECT_EQ(Files::Read(file), fmt::format("{}\n{}\n", signer, Checksum(signer))) << signer;
    }
    EXPECT_TRUE(fs::exists(platform.DataDir() / "device-id.damaged2")) << "each damaged copy is kept aside";
}

TEST(PlatformSettings, AFileReplacesOnlyWhatItNames) {
    {
        // Names three settings, while the store's host is left out and keeps its default. API
        // level 28 shows up as Android 9 in the system's name.
        TestPlatform platform("timeServer: {port: 9123}\nstaff: {hostUrls: [a, b]}\ndevice: {apiLevel: 28}");
        EXPECT_EQ(PlatformSettings::Number("timeServer.port"), 9123);
        EXPECT_EQ(PlatformSettings::Text("stores.googlePlayHost"), "play.google.com");
        EXPECT_THAT(PlatformSettings::List("staff.hostUrls"), testing::ElementsAre("a", "b"));
        EXPECT_THAT(DeviceInfo::OperatingSystem(), testing::StartsWith("Android OS 9 / API-28 "));
        // A headless run has no time server of its own, as it may reach loopback only.
        EXPECT_EQ(PlatformSettings::Text("timeServer.host"), "");
    }
    // Starts after the first platform has ended, so nothing from its settings carries over. A host
    // that the file names is used even in a headless run.
    TestPlatform platform("timeServer: {host: 127.0.0.1}");
    EXPECT_EQ(PlatformSettings::Text("timeServer.host"), "127.0.0.1");
}

TEST(PlatformSettings, MistakesAreReportedByLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"timeServer:\n  hots: x", "settings.yaml:2: unknown setting \"timeServer.hots\""},
        {"staff:\n  hostUrls: x", "settings.yaml:2: \"staff.hostUrls\" takes a list"},
        {"just words", "settings.yaml:1: "},
        {"device: {apiLevel: ten}", "must be a whole number"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { TestPlatform{mistake.first}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
}

TEST(Folders, PicturesFollowTheDesktopUnlessHeadless) {
    TempFolder home;
    setenv("HOME", home.Path().c_str(), true);
    // These two variables would take the place of the folders under HOME, so they are removed to
    // make the result depend on the temporary home alone.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    Files::Write(home / ".config/user-dirs.dirs", "# list\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n");
    {
        // Started directly and not through the test platform, because only a run that is not
        // headless follows the desktop's folders. The "$HOME" in the entry is replaced, giving
        // "Mes images" inside the temporary home.
        Platform desktop({.assetDir = "assets"});
        EXPECT_EQ(Folders::Pictures(), home / "Mes images");
        EXPECT_EQ(Folders::Data(), home / ".local/share/plumette");
    }
    // HOME and its entry for pictures are still in place, but the headless run must not follow
    // them.
    TestPlatform headless;
    EXPECT_TRUE(Folders::Resolve(headless.DataDir(), Folders::Pictures()));
}

TEST(UtilitiesPlugin, FilesStayInsideTheDataFolder) {
    TestPlatform platform;
    // A relative folder is taken from inside the data folder; the next call gives the same place
    // as a full path, which is allowed too.
    EXPECT_TRUE(UtilitiesPlugin::CreateFile("notes", "a.txt", "one"));
    EXPECT_TRUE(UtilitiesPlugin::CreateFile(Folders::PersistentData(), "b.txt", "two"));
    EXPECT_EQ(UtilitiesPlugin::RetrieveFile("notes", "a.txt"), "one");
    EXPECT_EQ(Files::Read(Folders::PersistentData() / "b.txt"), "two");

    const fs::path outside = platform.DataDir().parent_path();
    // One attempt names a folder outside, and the other starts in an allowed folder and climbs out
    // through the file's name. Both are refused, and no file is left beside the data folder.
    EXPECT_FALSE(UtilitiesPlugin::CreateFile(outside, "c.txt", ""));
    EXPECT_FALSE(UtilitiesPlugin::CreateFile("notes", "../../../c.txt", ""));
    EXPECT_FALSE(fs::exists(outside / "c.txt"));
    EXPECT_TRUE(UtilitiesPlugin::PackagedFileExists("platform/settings.yaml"));
    // The same rule holds for reading packaged files: a path that climbs out of their folder is
    // reported as not existing.
    EXPECT_FALSE(UtilitiesPlugin::PackagedFileExists("../CMakeLists.txt"));
}

} // namespace
} // namespace plumette
