// Each kind of file that the game keeps in its data folder, damaged in turn: the game starts, says so in its
// log, and keeps what the other files hold.

#include "base/Checksum.h"
#include "base/Files.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "drive/Driver.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "framework/core/Services.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "parents/settings/UserPreferences.h"
#include "platform/AppInfo.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"
#include "ui/text/VUIText.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <regex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace plumette {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::array kColors{Color32(200, 40, 90), Color32(30, 160, 220)};
constexpr int kFingers = 5;
constexpr IVec2 kNailSize{128, 256};
/// A secure value of the game's kind, which the device's id signs; such keys are named anew in each run.
constexpr std::string_view kSecureKey = "KeptSecureValue";

std::string DesignRecord(int design) {
    return fmt::format(R"({{"m_ChallengeName":"Kept{}","m_VersionNumber":1,"m_Nails":[]}})", design);
}

/// What the game holds after a design or two, a level or two and a change of setting.
Json Prepare(const fs::path& data) {
    Driver game({.dataDir = data, .outDir = data.parent_path()});
    game.WaitView("MAIN_MENU");
    auto& progression = PlumetteServices::Require<ProgressionService>();
    progression.ChallengeCompleted(false);
    progression.ChallengeCompleted(false);
    UserPreferences::SetMusicEnabled(false);
    auto& album = PlumetteServices::Require<GalleryService>();
    for (int design = 0; design < std::ssize(kColors); ++design) {
        GalleryService::NailTextures nails;
        for (int finger = 0; finger < kFingers; ++finger)
            nails[static_cast<eFingerType>(finger)] =
                Texture::Create(Image(kNailSize.x, kNailSize.y, kColors[design]));
        const auto thumbnail = Texture::Create(
            Image(GalleryService::THUMBNAIL_SIZE.x, GalleryService::THUMBNAIL_SIZE.y, kColors[design]));
        album.SaveNail(DesignRecord(design), eExtremityVisualType::MODEL, eExtremityType::HAND, 2, 1,
                       *thumbnail, nails, "FreeStyle");
        album.FinishSaving();
    }
    SaveManager::Instance().AddEncryptedKey(kSecureKey);
    SaveManager::Instance().Save(kSecureKey, "kept");
    SaveManager::Instance().Save();
    game.Wait(2);
    Json kept{{"level", progression.CurrentLevel()},
              {"deviceId", DeviceInfo::Facts().uniqueId},
              {"secondsSinceServerResponse", SaveManager::Instance().Load("SecondsSinceServerResponse", 0)},
              {"userId", SaveManager::Instance().Load("VELTO_UNIQUE_USER_ID", "")}};
    game.Finish();
    return kept;
}

/// Null when the picture is whole and of its design's colour.
std::optional<std::string> ProblemWith(const std::shared_ptr<Texture>& picture, int design) {
    if (!picture)
        return "missing or damaged";
    if (picture->Pixels().At(0, 0) != kColors[design])
        return "of another colour";
    return std::nullopt;
}

/// Everything that the files but the damaged one hold, as a child would see it: the menu, the album with
/// each design's pictures, the level and the settings.
void ExpectKept(Driver& game, const Json& kept, const fs::path& damaged) {
    const std::string name = damaged.filename().string();
    const auto isDamaged = [&](const std::string& file) { return file == name; };

    auto& album = PlumetteServices::Require<GalleryService>();
    ASSERT_EQ(album.Items().size(), kColors.size());
    const auto covers = album.LoadCovers();
    for (std::size_t item = 0; item < covers.size(); ++item) {
        const int slot = album.Items()[item].Index;
        ASSERT_LT(slot, std::ssize(kColors));
        EXPECT_EQ(album.GetHandJson(slot), DesignRecord(slot)) << "slot " << slot;
        if (!isDamaged(fmt::format("Thumbnail_{}.png", slot))) {
            EXPECT_EQ(ProblemWith(covers[item], slot), std::nullopt) << "the thumbnail of slot " << slot;
        }
        // As the design is opened.
        for (int finger = 0; finger < kFingers; ++finger) {
            const auto polish = album.GetNailTexture(slot, static_cast<eFingerType>(finger));
            if (!isDamaged(fmt::format("FINGER_{}_NAIL_{}_TEX", slot, finger))) {
                EXPECT_EQ(ProblemWith(polish, slot), std::nullopt)
                    << "nail " << finger << " of slot " << slot;
            }
        }
    }
    EXPECT_EQ(PlumetteServices::Require<ProgressionService>().CurrentLevel(), kept["level"]);
    EXPECT_FALSE(UserPreferences::MusicEnabled());
    EXPECT_EQ(DeviceInfo::Facts().uniqueId, kept["deviceId"]);
    EXPECT_EQ(SaveManager::Instance().Load("VELTO_UNIQUE_USER_ID", ""), kept["userId"]);
    SaveManager::Instance().AddEncryptedKey(kSecureKey);
    EXPECT_EQ(SaveManager::Instance().Load(kSecureKey, ""), "kept") << "a secure value";
    // A secure value, which each launch raises.
    EXPECT_GE(SaveManager::Instance().Load("SecondsSinceServerResponse", 0),
              kept["secondsSinceServerResponse"]);

    game.Step();
    const std::string log = game.Warnings();
    const bool isNamed = std::ranges::any_of(Split(log, "\n"), [&](std::string_view line) {
        return line.find(name) != std::string_view::npos && line.find("damaged") != std::string_view::npos;
    });
    EXPECT_TRUE(isNamed) << "no line of the log says that " << name << " is damaged:\n" << log;
}

struct Damage {
    std::string name;
    std::string (*apply)(const std::string& bytes);
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

std::string Noise(const std::string& bytes) {
    std::mt19937 random(static_cast<unsigned>(bytes.size()));
    std::string noise(std::max<std::size_t>(bytes.size(), 64), '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    return noise;
}

const std::array kDamages{
    Damage{"Truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
    Damage{"Emptied", [](const std::string&) { return std::string(); }},
    Damage{"FilledWithNoise", Noise},
};

/// One file of each kind, the kind being the name without its numbers. The lock holds nothing, and the
/// driver's file is not the game's.
std::vector<fs::path> FilesOfEachKind(const fs::path& data) {
    std::set<fs::path> all;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const fs::path relative = fs::relative(entry.path(), data);
        if (entry.is_regular_file() && relative != "lock" && relative != "driver-device.txt")
            all.insert(relative);
    }
    std::map<std::string, fs::path> kinds;
    for (const fs::path& file : all)
        kinds.try_emplace(std::regex_replace(file.string(), std::regex("[0-9]+"), "N"), file);
    std::vector<fs::path> files;
    for (const auto& [kind, file] : kinds)
        files.push_back(file);
    return files;
}

/// Runs `launch` as InFreshProcess does, but fails, ending the copy, where it has not ended in time: a launch
/// that hangs fails the test rather than holding it up for good.
int InFreshProcessWithin(std::chrono::seconds bound, const std::function<int()>& launch) {
    const pid_t copy = StartInFreshProcess(launch);
    const auto end = std::chrono::steady_clock::now() + bound;
    int status = 0;
    for (pid_t ended; (ended = waitpid(copy, &status, WNOHANG)) != copy;) {
        if (ended < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "Cannot wait for the launch");
        if (std::chrono::steady_clock::now() > end) {
            kill(copy, SIGKILL);
            waitpid(copy, nullptr, 0);
            ADD_FAILURE() << "the launch did not end within " << bound.count() << " s";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Prepares a data folder once, in a process of its own, and launches the game on copies of it.
class DamagedFiles : public testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        ASSERT_EQ(InFreshProcess([&] {
                      Files::Write(m_Folder / "kept.json", Prepare(m_Folder / "prepared").dump());
                      return 0;
                  }),
                  0);
        m_Kept = Json::parse(Files::ReadOrThrow(m_Folder / "kept.json"));
    }

    /// Launches the game on a copy of the prepared folder whose `file` is damaged, and expects it to keep
    /// everything else and to say so.
    void ExpectKeptDespite(const fs::path& file,
                           const std::function<std::string(const std::string&)>& damage) {
        ExpectKeptAfter(file, [&](const fs::path& data) {
            Files::Write(data / file, damage(Files::ReadOrThrow(data / file)));
        });
    }

    /// The same with a damage to the whole folder, which names `file` as damaged.
    void ExpectKeptAfter(const fs::path& file, const std::function<void(const fs::path&)>& damage) {
        const fs::path data = CopyOfPrepared();
        damage(data);
        const int failed = FailureCount();
        const int status = InFreshProcessWithin(kMostLaunchSeconds, [&] {
            Driver game(
                {.dataDir = data, .outDir = m_Folder.Path(), .verbose = std::getenv("VERBOSE") != nullptr});
            game.AllowError(file.filename().string());
            game.WaitView("MAIN_MENU");
            ExpectKept(game, m_Kept, file);
            game.Finish();
            return FailureCount() > failed;
        });
        EXPECT_EQ(status, 0);
    }

    void ExpectWrittenDespiteBlockedDraft(bool movable);

    fs::path DataFolder() const { return m_Folder / "data"; }

    /// Far more than a launch and its checks take on a busy machine.
    static constexpr std::chrono::seconds kMostLaunchSeconds{120};

    /// Of this test so far; a launch in a copy of the process starts with them.
    static int FailureCount() {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    /// The data folder, as the preparing launch left it.
    fs::path CopyOfPrepared() const {
        fs::remove_all(DataFolder());
        fs::copy(m_Folder / "prepared", DataFolder(), fs::copy_options::recursive);
        return DataFolder();
    }

    const TempFolder m_Folder;
    Json m_Kept;
};

TEST_P(DamagedFiles, TheGameStartsSaysSoAndKeepsWhatTheOthersHold) {
    const std::vector<fs::path> files = FilesOfEachKind(m_Folder / "prepared");
    for (const char* known : {"device-id", "device-id.spare", "preferences.json", "preferences.json.spare",
                              "files/SaveManager/appSaveFile.ssf", "files/SaveManager/appSaveFile.ssfbackup",
                              "persistent/Gallery/Thumbnail_0.png", "persistent/Gallery/FINGER_0_NAIL_0_TEX"})
        ASSERT_TRUE(std::ranges::count(files, fs::path(known))) << known << " was not written";

    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        ExpectKeptDespite(file, GetParam().apply);
    }
}

/// The same text with `from` replaced once; the damage must find what it changes.
std::string Changed(const std::string& text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at == std::string::npos)
        throw std::runtime_error(fmt::format("no {} to change in {}", from, text));
    return std::string(text).replace(at, from.size(), to);
}

// Only the files' checksums tell these from whole files: the id is still an id, and the preferences still
// read, with a design whose record no longer does.
TEST_F(DamagedFiles, AChangeThatStillReadsIsTold) {
    const std::pair<const char*, std::string (*)(const std::string&)> damages[] = {
        {"device-id",
         [](const std::string& id) { return std::string(1, id.at(0) == '0' ? '1' : '0') + id.substr(1); }},
        {"device-id.spare",
         [](const std::string& id) { return std::string(1, id.at(0) == 'f' ? 'e' : 'f') + id.substr(1); }},
        {"preferences.json",
         [](const std::string& text) { return Changed(text, R"(\"m_Nails\":[])", R"(\"m_Nails\":Z])"); }},
        {"preferences.json.spare", [](const std::string& text) { return Changed(text, "Kept1", "Kept7"); }},
    };
    for (const auto& [file, damage] : damages) {
        SCOPED_TRACE(file);
        ExpectKeptDespite(file, damage);
    }
}

/// Both copies of the id as `change` makes them.
std::function<void(const fs::path&)> BothIdCopies(std::string (*change)(const std::string&)) {
    return [change](const fs::path& data) {
        for (const fs::path& file : {data / "device-id", data / "device-id.spare"})
            Files::Write(file, change(Files::ReadOrThrow(file)));
    };
}

std::string IdOf(const std::string& copy) {
    return copy.substr(0, copy.find('\n'));
}

/// A folder in the place of the file.
std::function<void(const fs::path&)> FolderFor(const char* file) {
    return [file](const fs::path& data) {
        fs::remove(data / file);
        Files::Write(data / file / "something", "");
    };
}

// The id in the copies still reads where their checks fail: it is kept, as the secure values that it signs
// are, and what was damaged is set aside rather than written over. A folder in the place of a file is set
// aside as well.
TEST_F(DamagedFiles, AnIdThatStillReadsIsKeptAndAFolderInPlaceOfAFileIsSetAside) {
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"spare gone, a checksum digit changed",
         [](const fs::path& data) {
             fs::remove(data / "device-id.spare");
             std::string copy = Files::ReadOrThrow(data / "device-id");
             char& digit = copy.at(IdOf(copy).size() + 1);
             digit = digit == '0' ? '1' : '0';
             Files::Write(data / "device-id", copy);
         }},
        {"Windows line ends", BothIdCopies([](const std::string& copy) {
             std::string windows;
             for (const char c : copy)
                 windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return windows;
         })},
        {"no final newlines",
         BothIdCopies([](const std::string& copy) { return copy.substr(0, copy.size() - 1); })},
        {"upper case, with matching checksums", BothIdCopies([](const std::string& copy) {
             const std::string id = ToUpper(IdOf(copy));
             return fmt::format("{}\n{}\n", id, Checksum(id));
         })},
        // As an editor may save it; the signed save itself starts with one.
        {"spare gone, a byte-order mark before the id",
         [](const fs::path& data) {
             fs::remove(data / "device-id.spare");
             Files::Write(data / "device-id",
                          std::string(kByteOrderMark) + Files::ReadOrThrow(data / "device-id"));
         }},
        {"a folder for device-id", FolderFor("device-id")},
        {"a folder for preferences.json", FolderFor("preferences.json")},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const char* file =
            std::string_view(name).ends_with("preferences.json") ? "preferences.json" : "device-id";
        ExpectKeptAfter(file, damage);
        EXPECT_TRUE(fs::exists(DataFolder() / (std::string(file) + ".damaged"))) << "nothing was set aside";
        const std::string id = m_Kept["deviceId"];
        for (const char* copy : {"device-id", "device-id.spare"})
            EXPECT_EQ(Files::Read(DataFolder() / copy), fmt::format("{}\n{}\n", id, Checksum(id))) << copy;
    }
}

/// The id with its first digit changed: another id, as whole as the device's.
std::string OtherId(const std::string& id) {
    return std::string(1, id.at(0) == '0' ? '1' : '0') + id.substr(1);
}

std::string IdCopyOf(const std::string& id) {
    return fmt::format("{}\n{}\n", id, Checksum(id));
}

/// The id under its checksum with one digit changed.
std::string WithChecksumDigitChanged(const std::string& id) {
    std::string copy = IdCopyOf(id);
    char& digit = copy.at(id.size() + 1);
    digit = digit == '0' ? '1' : '0';
    return copy;
}

// Another whole id in one copy, beside the device's own in a form that fails a check or is not the game's:
// neither copy's checksum tells which is the device's, but the signed save does. The device's id is kept,
// with the secure values that it signs, and the other copy is set aside.
TEST_F(DamagedFiles, AnotherWholeIdBesideTheDevicesOwnIsSetAside) {
    const std::string id = m_Kept["deviceId"], other = OtherId(id);
    const struct {
        const char* name;
        /// The copy that holds the other id.
        const char* otherFile;
        std::string otherCopy, ownCopy;
    } cases[] = {
        {"another id in device-id, a checksum digit changed in the spare", "device-id", IdCopyOf(other),
         WithChecksumDigitChanged(id)},
        {"the same with the copies swapped", "device-id.spare", IdCopyOf(other),
         WithChecksumDigitChanged(id)},
        {"another id in device-id, the spare in Windows line ends", "device-id", IdCopyOf(other),
         fmt::format("{}\r\n{}\r\n", id, Checksum(id))},
        {"another id in device-id in the one-line form, a checksum digit changed in the spare", "device-id",
         other + "\n", WithChecksumDigitChanged(id)},
        {"another id in device-id, a byte-order mark before the id in the spare", "device-id",
         IdCopyOf(other), std::string(kByteOrderMark) + IdCopyOf(id)},
        {"the same with the copies swapped", "device-id.spare", IdCopyOf(other),
         std::string(kByteOrderMark) + IdCopyOf(id)},
        // As an editor may leave it.
        {"another id in device-id, a blank line before the id in the spare", "device-id", IdCopyOf(other),
         "\n" + IdCopyOf(id)},
        {"the same with the copies swapped, and blanks and a Windows blank line before the id",
         "device-id.spare", IdCopyOf(other), " \r\n\t \n  " + IdCopyOf(id)},
    };
    for (const auto& form : cases) {
        SCOPED_TRACE(form.name);
        const std::string otherFile = form.otherFile;
        const std::string ownFile = otherFile == "device-id" ? "device-id.spare" : "device-id";
        ExpectKeptAfter(otherFile, [&](const fs::path& data) {
            Files::Write(data / otherFile, form.otherCopy);
            Files::Write(data / ownFile, form.ownCopy);
        });
        EXPECT_EQ(Files::Read(DataFolder() / (otherFile + ".damaged")), form.otherCopy)
            << "nothing was set aside";
        for (const char* copy : {"device-id", "device-id.spare"})
            EXPECT_EQ(Files::Read(DataFolder() / copy), IdCopyOf(id)) << copy;
    }
}

// A link at the name of a file's draft, to an album picture or out of the data folder, is no way to write
// there: the picture is kept, and nothing is written outside.
TEST_F(DamagedFiles, ALinkAtADraftsNameIsNotWrittenThrough) {
    const fs::path outside = m_Folder / "outside";
    ExpectKeptAfter("device-id", [&](const fs::path& data) {
        // Both copies of the id and the preferences' spare are written again at the launch.
        BothIdCopies([](const std::string& copy) { return copy + "\n"; })(data);
        fs::remove(data / "preferences.json.spare");
        fs::create_symlink(data / "persistent/Gallery/Thumbnail_0.png", data / "device-id.tmp");
        fs::create_symlink(outside, data / "device-id.spare.tmp");
        fs::create_symlink("persistent/Gallery/FINGER_1_NAIL_0_TEX", data / "preferences.json.spare.tmp");
    });
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "a file was written outside the data folder";
    for (const char* file : {"device-id", "device-id.spare", "preferences.json.spare"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(DataFolder() / file))) << file << " is no file";
}

// The content cache's list of the files that it wrote, damaged as a failing disk, a copy cut short or a link
// to a picture leaves it: a line that names no file of the cache, such as one of zeros, is taken for no file,
// nor for the folder, and is dropped from the list with a word; the launch reaches the menu.
TEST_F(DamagedFiles, ALineOfTheCachesListThatNamesNoFileOfItIsDropped) {
    using namespace std::string_literals;
    const std::string zeros(4096, '\0');
    const struct {
        const char* name;
        std::string list;
        /// What the list holds after the launch.
        std::string kept = "BKY_icon.png\n";
    } rows[] = {
        {"zeros after a name", "BKY_icon.png\n" + zeros},
        {"nothing but zeros", zeros, ""},
        {"a line that starts with a NUL", "BKY_icon.png\n\0PTL_icon.png\n"s},
        {"names of no file of the cache", "\nBKY_icon.png\n\n.\n..\n/\n/BKY_icon.png\n../device-id\nsub//"
                                          "x.png\nsub/./x.png\n\xff\xfe.png\nPTL\r\n"},
        {"a link to an album picture", ""},
    };
    const fs::path list = "persistent/prod-written.txt";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool isLink = std::string_view(row.name).ends_with("picture");
        ExpectKeptAfter(list, [&](const fs::path& data) {
            Files::Write(data / "persistent/prod/BKY_icon.png", "the cache's");
            if (isLink)
                fs::create_symlink(data / "persistent/Gallery/Thumbnail_0.png", data / list);
            else
                Files::Write(data / list, row.list);
        });
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(DataFolder() / list)));
        if (!isLink) {
            EXPECT_EQ(Files::Read(DataFolder() / list), row.kept);
        }
        EXPECT_TRUE(fs::is_directory(DataFolder() / "persistent/prod"));
        EXPECT_EQ(Files::Read(DataFolder() / "persistent/prod/BKY_icon.png"), "the cache's");
    }
}

/// Everything in the folder whose name ends in ".tmp", or in ".tmp" and a number.
std::set<fs::path> DraftsIn(const fs::path& data) {
    std::set<fs::path> drafts;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (std::regex_match(entry.path().extension().string(), std::regex(R"(\.tmp[0-9]*)")))
            drafts.insert(entry.path().lexically_relative(data));
    }
    return drafts;
}

// A launch killed while it saves a design leaves the draft of a picture; the next launch clears it, with
// drafts of the game's other files, at each name that a draft takes, before it writes. A file of another name
// is not the game's: it stays, even in the album's folder, and in the gallery, which is the parent's. There
// only a file or a link at a draft's name is the game's; a folder there is the parent's, and stays as it is.
TEST_F(DamagedFiles, DraftsThatAKilledLaunchLeftAreClearedAndNoOtherFile) {
    const fs::path data = CopyOfPrepared();
    ASSERT_EQ(InFreshProcess([&] {
                  Driver game({.dataDir = data, .outDir = m_Folder.Path()});
                  game.WaitView("MAIN_MENU");
                  // Killed just as the first picture's draft is made.
                  Files::SetFaultHook([](Files::Step step, const fs::path& path) {
                      if (step == Files::Step::Write && path.parent_path().filename() == "Gallery")
                          _exit(0);
                      return false;
                  });
                  GalleryService::NailTextures nails;
                  nails[eFingerType::THUMB] = Texture::Create(Image(kNailSize.x, kNailSize.y, kColors[0]));
                  const auto thumbnail = Texture::Create(
                      Image(GalleryService::THUMBNAIL_SIZE.x, GalleryService::THUMBNAIL_SIZE.y, kColors[0]));
                  auto& album = PlumetteServices::Require<GalleryService>();
                  album.SaveNail(DesignRecord(2), eExtremityVisualType::MODEL, eExtremityType::HAND, 2, 1,
                                 *thumbnail, nails, "FreeStyle");
                  album.FinishSaving();
                  return 1;
              }),
              0)
        << "the launch was not killed";
    ASSERT_TRUE(DraftsIn(data).contains("persistent/Gallery/FINGER_2_NAIL_0_TEX.tmp"));

    const std::string answers =
        fmt::format("persistent/DataServerClient/{}/Configurations/FR/IDF/", AppInfo::kVersion);
    const std::set<fs::path> others{"persistent/Gallery/Sticker.png.tmp",
                                    "persistent/Gallery/HighRes_1.png.tmp",
                                    "storage/Pictures/Sharing/Nails.png.tmp",
                                    "storage/Pictures/Sharing/Nails2026-01-05_10-20-30.jpg.tmp",
                                    "storage/Pictures/Sharing/Nails2026-01-05_10-20.png.tmp",
                                    "storage/Pictures/Beach2026-01-05_10-20-30.png.tmp",
                                    "storage/Outbox/draft-a.eml.tmp",
                                    "persistent/prod/stray.png.tmp",
                                    "persistent/prod/stray.png.tmp2",
                                    "persistent/prod/BKY_icon.png.tmp9",
                                    "preferences.json.tmp1",
                                    "storage/Pictures/Sharing/Nails2026-01-05_10-20-30.png.tmp02",
                                    "persistent/StickerGame/Creations/0/Sticker.png.tmp",
                                    "persistent/Textures/Photo.png.tmp",
                                    "persistent/DataServerClient/Configurations.json.tmp",
                                    answers + "Other.json.tmp",
                                    "notes.tmp"};
    for (const fs::path& file : others)
        Files::Write(data / file, "not the game's");
    // The content cache's list names what it wrote.
    Files::Write(data / "persistent/prod-written.txt", "BKY_icon.png\n");
    for (const std::string& file : std::initializer_list<std::string>{
             "device-id", "device-id.spare", "preferences.json", "preferences.json.spare",
             "files/SaveManager/appSaveFile.ssf", "files/SaveManager/appSaveFile.ssfbackup",
             "persistent/Gallery/Thumbnail_5.png", "persistent/prod/BKY_icon.png",
             "persistent/prod-written.txt", "storage/Pictures/Sharing/Nails2026-01-05_10-20-30.png",
             "storage/Pictures/Sharing/Ongles2026-01-06_08-00-00.png", "storage/Outbox/draft-2.eml",
             "persistent/StickerGame/Creations/0/CreationXML.xml",
             "persistent/StickerGame/Creations/11/CreationThumbnail.png",
             "persistent/StickerGame/Creations/3/CreationBackground.png", "persistent/Textures/FootPhoto.png",
             "persistent/TelemetryEvents.json", answers + "Configurations.json",
             answers + "Configurations.debug.json"})
        Files::Write(data / (file + ".tmp"), "half");
    // What a write left that went around what stood at the first name.
    for (const std::string& draft : std::initializer_list<std::string>{
             "device-id.tmp2", "preferences.json.tmp8", "files/SaveManager/appSaveFile.ssf.tmp3",
             "persistent/Gallery/FINGER_1_NAIL_3_TEX.tmp2", "persistent/prod/BKY_icon.png.tmp2",
             "storage/Pictures/Sharing/Nails2026-01-05_10-20-30.png.tmp2", "storage/Outbox/draft-2.eml.tmp4",
             "persistent/StickerGame/Creations/0/CreationXML.xml.tmp2",
             "persistent/Textures/FootPhoto.png.tmp2", "persistent/TelemetryEvents.json.tmp2",
             answers + "Configurations.json.tmp2"})
        Files::Write(data / draft, "half");
    fs::create_symlink(data / "notes.tmp", data / "persistent/Gallery/FINGER_4_NAIL_1_TEX.tmp");
    const fs::path parentsPicture = data / "storage/Pictures/Beach.png",
                   parentsFolder = "storage/Pictures/Sharing/Nails2026-01-05_10-20-31.png.tmp";
    Files::Write(parentsPicture, "the parent's");
    fs::create_symlink(parentsPicture, data / "storage/Pictures/Sharing/Nails2026-01-05_10-20-32.png.tmp");
    Files::Write(data / parentsFolder / "kept", "the parent's");

    const int failed = FailureCount();
    const int status = InFreshProcess([&] {
        Driver game({.dataDir = data, .outDir = m_Folder.Path()});
        game.WaitView("MAIN_MENU");
        SaveManager::Instance().AddEncryptedKey(kSecureKey);
        EXPECT_EQ(SaveManager::Instance().Load(kSecureKey, ""), "kept");
        EXPECT_EQ(PlumetteServices::Require<GalleryService>().Items().size(), kColors.size());
        game.Finish();
        return FailureCount() > failed;
    });
    EXPECT_EQ(status, 0);
    std::set<fs::path> left = others;
    left.insert(parentsFolder);
    EXPECT_EQ(DraftsIn(data), left);
    for (const fs::path& file : others)
        EXPECT_EQ(Files::Read(data / file), "not the game's") << file;
    EXPECT_EQ(Files::Read(parentsPicture), "the parent's");
    EXPECT_EQ(Files::Read(data / parentsFolder / "kept"), "the parent's");
    for (const auto& entry : fs::recursive_directory_iterator(data / "storage/Pictures"))
        EXPECT_FALSE(entry.path().string().ends_with("damaged")) << entry.path() << " was set aside";
}

// While the id is written again, some copy holds it at every step: a launch killed at any of them leaves
// the next one the id, and the secure values that it signs.
TEST_F(DamagedFiles, AnIdBeingWrittenAgainSurvivesAKillAtEachStep) {
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(fmt::format("killed at step {}", step));
        const fs::path data = CopyOfPrepared();
        fs::remove(data / "device-id.spare");
        Files::Write(data / "device-id", Files::ReadOrThrow(data / "device-id") + "\n");
        ASSERT_EQ(InFreshProcess([&] {
                      Driver game({.dataDir = data, .outDir = m_Folder.Path()});
                      game.KillAtFileStep(step);
                      game.WaitView("MAIN_MENU");
                      return 1;
                  }),
                  0)
            << "the launch was not killed";
        const int failed = FailureCount();
        const int status = InFreshProcess([&] {
            Driver game({.dataDir = data, .outDir = m_Folder.Path()});
            game.WaitView("MAIN_MENU");
            SaveManager::Instance().AddEncryptedKey(kSecureKey);
            EXPECT_EQ(DeviceInfo::Facts().uniqueId, m_Kept["deviceId"]);
            EXPECT_EQ(SaveManager::Instance().Load(kSecureKey, ""), "kept");
            game.Finish();
            return FailureCount() > failed;
        });
        EXPECT_EQ(status, 0);
    }
}

/// What unlink cannot remove at a draft's name, nor rmdir: a folder that holds a file. It stands in for an
/// immutable file, which a test cannot make on every machine, as root too.
void BlockDraft(const fs::path& draft) {
    Files::Write(draft / "kept", "not the game's");
}

/// From now on in this process the blocked drafts cannot be moved either, as immutable files cannot.
void HoldInPlace(std::vector<fs::path> blocked) {
    Files::SetFaultHook([blocked = std::move(blocked)](Files::Step step, const fs::path& path) {
        return step == Files::Step::Rename && std::ranges::count(blocked, path);
    });
}

/// What a launch saves of each kind: a setting, a design in the first free slot, a secure value.
void SaveOneOfEach(GalleryService& album) {
    UserPreferences::SetMusicEnabled(true);
    GalleryService::NailTextures nails;
    for (int finger = 0; finger < kFingers; ++finger)
        nails[static_cast<eFingerType>(finger)] =
            Texture::Create(Image(kNailSize.x, kNailSize.y, kColors[0]));
    const auto thumbnail = Texture::Create(
        Image(GalleryService::THUMBNAIL_SIZE.x, GalleryService::THUMBNAIL_SIZE.y, kColors[0]));
    album.SaveNail(DesignRecord(2), eExtremityVisualType::MODEL, eExtremityType::HAND, 2, 1, *thumbnail,
                   nails, "FreeStyle");
    album.FinishSaving();
    SaveManager::Instance().AddEncryptedKey(kSecureKey);
    SaveManager::Instance().Save(kSecureKey, "changed");
    SaveManager::Instance().Save();
    Preferences::BeginFlush().get();
}

/// Each row blocks one draft, which can be moved or not, and saves all that a launch saves; the next launch
/// has all of it.
void DamagedFiles::ExpectWrittenDespiteBlockedDraft(bool movable) {
    const std::string id = m_Kept["deviceId"];
    const std::string windowsCopy = fmt::format("{}\r\n{}\r\n", id, Checksum(id));
    const struct {
        const char* file;
        /// Whether the launch must write the file again, being a copy of the id.
        bool rewritten = false;
    } rows[] = {
        {"preferences.json"},
        {"preferences.json.spare"},
        {"persistent/Gallery/Thumbnail_2.png"},
        {"persistent/Gallery/FINGER_2_NAIL_0_TEX"},
        {"files/SaveManager/appSaveFile.ssf"},
        {"device-id", true},
        {"device-id.spare", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const fs::path data = CopyOfPrepared(), blocked = Files::DraftsOf(data / row.file).front();
        if (row.rewritten)
            Files::Write(data / row.file, windowsCopy);
        BlockDraft(blocked);
        const int failed = FailureCount();
        for (const bool saves : {true, false}) {
            const int status = InFreshProcessWithin(kMostLaunchSeconds, [&] {
                if (!movable)
                    HoldInPlace({blocked});
                Driver game({.dataDir = data, .outDir = m_Folder.Path()});
                game.WaitView("MAIN_MENU");
                auto& album = PlumetteServices::Require<GalleryService>();
                if (saves) {
                    SaveOneOfEach(album);
                    EXPECT_EQ(album.Items().size(), kColors.size() + 1) << "the design is not in the album";
                    game.Finish();
                    return FailureCount() > failed;
                }
                EXPECT_TRUE(UserPreferences::MusicEnabled()) << "the setting was lost";
                EXPECT_EQ(album.Items().size(), kColors.size() + 1) << "the design was lost";
                EXPECT_TRUE(std::ranges::count(album.Items(), 2, &GalleryItemData::Index));
                EXPECT_EQ(album.GetHandJson(2), DesignRecord(2));
                EXPECT_EQ(ProblemWith(album.GetThumbnail(2), 0), std::nullopt);
                for (int finger = 0; finger < kFingers; ++finger)
                    EXPECT_EQ(ProblemWith(album.GetNailTexture(2, static_cast<eFingerType>(finger)), 0),
                              std::nullopt)
                        << "nail " << finger;
                SaveManager::Instance().AddEncryptedKey(kSecureKey);
                EXPECT_EQ(SaveManager::Instance().Load(kSecureKey, ""), "changed") << "the secure value";
                EXPECT_EQ(DeviceInfo::Facts().uniqueId, id);
                game.Finish();
                return FailureCount() > failed;
            });
            EXPECT_EQ(status, 0) << (saves ? "the launch that saves" : "the launch that checks");
        }
        const fs::path aside = blocked.string() + ".damaged";
        EXPECT_EQ(Files::Read((movable ? aside : blocked) / "kept"), "not the game's")
            << (movable ? "what lay at the draft's name was not set aside whole"
                        : "what was in the way moved");
        for (const fs::path& draft : Files::DraftsOf(data / row.file)) {
            if (draft != blocked || movable) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(draft))) << draft << " was left";
            }
        }
        if (row.rewritten) {
            EXPECT_EQ(Files::Read(data / row.file), IdCopyOf(id));
        }
    }
}

// A draft's name is the game's: what lies there and cannot be removed is set aside as damaged, and the write
// goes on, in this launch and every later one.
TEST_F(DamagedFiles, WhatCannotBeRemovedAtADraftsNameIsSetAsideAndTheWriteGoesOn) {
    ExpectWrittenDespiteBlockedDraft(true);
}

// What can be neither removed nor moved, as an immutable file or folder, blocks no file: the draft is written
// under another of its names, and what is in the way stays as it is.
TEST_F(DamagedFiles, WhatCanBeNeitherRemovedNorMovedAtADraftsNameIsGoneAround) {
    ExpectWrittenDespiteBlockedDraft(false);
}

/// Whether the game keeps anything of the design in slot 2: a stored key or a picture.
std::vector<std::string> LeftOfSlotTwo(const fs::path& data) {
    std::vector<std::string> left;
    for (const char* key : {"GalleryItem2_Meta", "Hand2Json"}) {
        if (Preferences::HasKey(key))
            left.emplace_back(key);
    }
    for (const auto& entry : fs::directory_iterator(data / "persistent/Gallery")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && (name.starts_with("FINGER_2_") || name.starts_with("Thumbnail_2")))
            left.push_back(name);
    }
    return left;
}

/// Blocks every name that a draft of the file can take, so that it cannot be written: the blocked drafts.
std::vector<fs::path> BlockEveryDraft(const fs::path& file) {
    const std::vector<fs::path> drafts = Files::DraftsOf(file);
    std::ranges::for_each(drafts, BlockDraft);
    return drafts;
}

// Where no name of the file's draft can be cleared, the design cannot be kept: the payoff says so before it
// leaves, the album does not show it, and nothing of it stays behind, in this launch or the next.
TEST_F(DamagedFiles, ADesignThatCannotBeKeptIsNotShownAsKeptAndLeavesNothing) {
    for (const char* file : {"persistent/Gallery/FINGER_2_NAIL_0_TEX", "persistent/Gallery/Thumbnail_2.png",
                             "preferences.json"}) {
        SCOPED_TRACE(file);
        const fs::path data = CopyOfPrepared();
        const std::vector<fs::path> blocked = BlockEveryDraft(data / file);
        const int failed = FailureCount();
        const int status = InFreshProcess([&] {
            HoldInPlace(blocked);
            Driver game({.dataDir = data, .outDir = m_Folder.Path(), .scene = "FreeStyleSelection"});
            game.AllowError("Could not save the design in the album");
            game.AllowError("The preferences could not be saved");
            game.WaitView("FREE_STYLE_SELECTION");
            PlumetteServices::Require<ProgressionService>().SetAlbumState(true);
            auto& ftux = PlumetteServices::Require<FtuxService>();
            ftux.SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
            ftux.SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType::FTUX_COMPLETED);
            game.Wait(2);
            game.Tap("Manicure/Button");
            game.WaitView("HAND_NAIL_SELECTION");
            game.Tap("Nails/Thumb");
            game.WaitView("NAIL_POLISH");
            game.Scribble("Canvas/Paint");
            game.Tap("HandButton");
            game.WaitView("HAND_NAIL_SELECTION");
            for (const char* nail : {"Nails/Index", "Nails/Middle", "Nails/Ring", "Nails/Pinky"})
                game.Stroke({"Nails/Thumb", "560,520", nail});
            game.Tap("FinalizeButton");
            game.Tap("Model/Button");
            game.WaitView("HAND_PAYOFF");
            game.WaitView("DIALOG_PROMPT");
            game.ExpectDrawn("DialogPrompt/Dialog/Panel");
            const auto& message =
                *Scenes::Find("DialogPrompt")->Find("DialogPrompt/Dialog/Panel/Message/Text");
            EXPECT_EQ(message.GetComponent<VUIText>()->Text(),
                      "There is no room for this picture. Ask a grown-up to make some space.");
            // The back key closes it as well, and the game goes on.
            std::string_view(file).ends_with("Thumbnail_2.png") ? game.Back()
                                                                : game.Tap("Buttons/ConfirmButton");
            game.WaitView("GALLERY");
            EXPECT_EQ(PlumetteServices::Require<GalleryService>().Items().size(), kColors.size());
            EXPECT_EQ(LeftOfSlotTwo(data), std::vector<std::string>());
            // The log says why, as the line of the file that failed does.
            const auto said = Split(game.Warnings(), "\n");
            const auto album = std::ranges::find_if(
                said, [](std::string_view line) { return line.starts_with("Could not save the design"); });
            EXPECT_THAT(album != said.end() ? *album : "", testing::EndsWith("No space left on device"))
                << game.Warnings();
            game.Finish();
            return FailureCount() > failed;
        });
        EXPECT_EQ(status, 0);
        const int next = InFreshProcess([&] {
            Driver game({.dataDir = data, .outDir = m_Folder.Path()});
            game.WaitView("MAIN_MENU");
            EXPECT_EQ(PlumetteServices::Require<GalleryService>().Items().size(), kColors.size());
            EXPECT_EQ(LeftOfSlotTwo(data), std::vector<std::string>());
            game.Finish();
            return FailureCount() > failed;
        });
        EXPECT_EQ(next, 0) << "the next launch";
    }
}

// A signed save that cannot be written says so in the log, and the one on the disk stays whole.
TEST_F(DamagedFiles, ASignedSaveThatCannotBeWrittenIsLogged) {
    const fs::path data = CopyOfPrepared();
    const fs::path file = data / "files/SaveManager/appSaveFile.ssf";
    const std::string before = Files::ReadOrThrow(file);
    const std::vector<fs::path> blocked = BlockEveryDraft(file);
    const int failed = FailureCount();
    const int status = InFreshProcess([&] {
        HoldInPlace(blocked);
        Driver game({.dataDir = data, .outDir = m_Folder.Path()});
        game.ExpectError("The signed save could not be written");
        game.WaitView("MAIN_MENU");
        SaveManager::Instance().AddEncryptedKey(kSecureKey);
        SaveManager::Instance().Save(kSecureKey, "changed");
        SaveManager::Instance().Save();
        game.Finish();
        return FailureCount() > failed;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Files::Read(file), before);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFiles, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return damage.param.name; });

} // namespace
} // namespace plumette
