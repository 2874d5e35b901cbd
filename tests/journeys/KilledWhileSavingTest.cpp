// The game killed, or its disk filled, again and again while it saves: each launch reaches the menu with
// every design and level that had been saved. KILLED_WHILE_SAVING_ROUNDS and FULL_DISK_WHILE_SAVING_ROUNDS
// set the number of launches.

#include "base/Files.h"
#include "data/saving/SaveManager.h"
#include "drive/Driver.h"
#include "engine/render/Texture.h"
#include "framework/core/Services.h"
#include "game/hands/challenges/ChallengeObject.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/progression/ProgressionService.h"
#include "parents/settings/UserPreferences.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

namespace plumette {
namespace {

using Json = nlohmann::json;

constexpr int kFingers = 5;
constexpr int kFirstDesigns = GalleryService::MAX_NB_ITEMS - 3;

/// What the earlier launches saw saved, kept outside the game's folder.
struct Record {
    std::filesystem::path file;
    Json saved = Json::object({{"designs", Json::object()}, {"level", 0}});

    void Load() {
        if (const auto text = Files::Read(file))
            saved = Json::parse(*text);
    }
    void Write() const { Files::Write(file, saved.dump()); }
};

/// A design told apart by the colour of its pictures.
struct Design {
    std::string json;
    Color32 color;

    static Design Make(std::mt19937& random, int number) {
        std::vector<ChallengeNail> nails;
        for (int finger = 0; finger < kFingers; ++finger)
            nails.push_back({.m_ID = EnumName(static_cast<eFingerType>(finger)),
                             .m_Color = fmt::format("Color{}", random() % 40)});
        ChallengeObject record;
        record.Initialize(fmt::format("Design{}", number), eExtremityType::HAND, number % 4, number % 3,
                          nails);
        const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
        return {record.ToJson(), Color32(byte(), byte(), byte())};
    }

    Json ToJson() const { return {{"json", json}, {"color", {color.r, color.g, color.b}}}; }
    static Design FromJson(const Json& saved) {
        const auto& rgb = saved.at("color");
        return {saved.at("json"), Color32(rgb[0], rgb[1], rgb[2])};
    }

    /// Flat colour with noise in its lower rows, so that the files take some time to write.
    Image Picture(IVec2 size, std::mt19937& random) const {
        Image image(size.x, size.y, color);
        for (int y = 0; y < size.y / 8; ++y)
            for (int x = 0; x < size.x; ++x)
                image.At(x, y) = Color32(random(), random(), random());
        return image;
    }

    /// Empty when the album holds the design in that slot whole.
    std::string ProblemIn(GalleryService& album, int slot) const {
        if (album.GetHandJson(slot) != json)
            return "its record is not the one saved";
        const auto thumbnail = album.GetThumbnail(slot);
        if (!thumbnail || thumbnail->Pixels().At(0, GalleryService::THUMBNAIL_SIZE.y - 1) != color)
            return "its thumbnail is missing or another's";
        for (int finger = 0; finger < kFingers; ++finger) {
            const auto nail = album.GetNailTexture(slot, static_cast<eFingerType>(finger));
            if (!nail || nail->Pixels().At(0, nail->Pixels().Height() - 1) != color)
                return fmt::format("its nail {} is missing or another's", finger);
        }
        return {};
    }
};

void SaveDesign(GalleryService& album, const Design& design, std::mt19937& random) {
    GalleryService::NailTextures nails;
    for (int finger = 0; finger < kFingers; ++finger)
        nails[static_cast<eFingerType>(finger)] = Texture::Create(design.Picture({128, 256}, random));
    const auto thumbnail = Texture::Create(design.Picture(GalleryService::THUMBNAIL_SIZE, random));
    album.SaveNail(design.json, eExtremityVisualType::MODEL, eExtremityType::HAND, 2, 1, *thumbnail, nails,
                   "FreeStyle");
}

bool HasSlot(GalleryService& album, int slot) {
    return std::ranges::count(album.Items(), slot, &GalleryItemData::Index) > 0;
}

/// Compares the game with what was seen saved, and says what differs. What is found whole in the slot that
/// a save was filling, and a higher level, count as saved from now on.
void ExpectSaved(Record& record) {
    auto& album = PlumetteServices::Require<GalleryService>();
    Json& saved = record.saved;
    // The slot that a save was filling may be empty, or hold the new design whole.
    bool isNewWhole = false;
    if (saved.contains("writing")) {
        const int slot = saved["writing"]["slot"];
        if (HasSlot(album, slot)) {
            if (const std::string problem =
                    Design::FromJson(saved["writing"]["design"]).ProblemIn(album, slot);
                !problem.empty())
                throw DriveFailure(fmt::format("the design being saved in slot {} is there but not whole: {}",
                                               slot, problem));
            saved["designs"][std::to_string(slot)] = saved["writing"]["design"];
            isNewWhole = true;
        }
        saved.erase("writing");
    }
    // The oldest design of a full album makes way only for a whole new one.
    if (saved.contains("giving up")) {
        const int slot = saved["giving up"];
        if (isNewWhole && !HasSlot(album, slot))
            saved["designs"].erase(std::to_string(slot));
        saved.erase("giving up");
    }
    for (const auto& [slot, design] : saved["designs"].items()) {
        if (!HasSlot(album, std::stoi(slot)))
            throw DriveFailure(fmt::format("the design in slot {} is lost", slot));
        if (const std::string problem = Design::FromJson(design).ProblemIn(album, std::stoi(slot));
            !problem.empty())
            throw DriveFailure(fmt::format("the design in slot {} is damaged: {}", slot, problem));
    }
    // What a killed save left is cleared before anything is written.
    std::error_code noAlbum;
    for (const auto& entry :
         std::filesystem::directory_iterator(Folders::PersistentData() / "Gallery", noAlbum)) {
        if (entry.path().extension() == ".tmp")
            throw DriveFailure(fmt::format("a draft is left: {}", entry.path().filename().string()));
    }
    if (std::ssize(album.Items()) > GalleryService::MAX_NB_ITEMS)
        throw DriveFailure(fmt::format("the album holds {} designs", album.Items().size()));
    const int level = PlumetteServices::Require<ProgressionService>().CurrentLevel();
    if (level < saved["level"])
        throw DriveFailure(
            fmt::format("the level is {}, but {} had been saved", level, saved["level"].get<int>()));
    saved["level"] = level;
    // A change of the setting that was being saved may have come through.
    const bool music = UserPreferences::MusicEnabled();
    const bool wasChanging = saved.value("changing music", false);
    if (!wasChanging && saved.contains("music") && music != saved["music"])
        throw DriveFailure("the music setting that had been saved is lost");
    saved.erase("changing music");
    if (wasChanging || saved.contains("music"))
        saved["music"] = music;
    record.Write();
}

void Count(Record& record, const std::string& what) {
    Json& count = record.saved["ends"][what];
    count = count.is_null() ? 1 : count.get<int>() + 1;
    record.Write();
}

enum class Action { Design, Level, ClubDesign, Setting };
enum class Fault { Kill, FullDisk };

/// One launch: checks what the earlier ones saved, saves something, and meets the fault at a random moment
/// of that: it is killed, or its disk fills and it is killed or quits.
int PlayRound(const TempFolder& folder, Fault fault, int round, bool isLast) {
    std::mt19937 random(round * 7919 + 1);
    Record record{folder / "record.json"};
    record.Load();
    Json& saved = record.saved;

    Driver game(
        {.dataDir = folder / "data", .outDir = folder.Path(), .seed = static_cast<unsigned>(round + 1)});
    game.WaitView("MAIN_MENU");
    ExpectSaved(record);
    if (isLast) {
        game.Finish();
        return 0;
    }
    auto& album = PlumetteServices::Require<GalleryService>();
    auto& progression = PlumetteServices::Require<ProgressionService>();
    // The album soon fills, so that saves also replace its oldest designs.
    if (round == 0) {
        for (int slot = 0; slot < kFirstDesigns; ++slot) {
            const Design design = Design::Make(random, 1000 + slot);
            SaveDesign(album, design, random);
            album.FinishSaving();
            saved["designs"][std::to_string(slot)] = design.ToJson();
        }
        record.Write();
    }
    game.Step(static_cast<int>(random() % 20));

    const auto action = static_cast<Action>(random() % 4);
    // A quarter of the kills come after some frames, while the savers' threads run.
    const bool isAtAStep = fault == Fault::FullDisk || random() % 4 != 0;
    const int stepOrFrame = static_cast<int>(random() % (fault == Fault::FullDisk ? 120
                                                         : isAtAStep              ? 60
                                                                                  : 45));

    // The slot that the design will take, and the design that it may replace.
    std::optional<Design> design;
    std::optional<int> slot;
    if (action == Action::Design || action == Action::ClubDesign) {
        design = Design::Make(random, round);
        int free = 0;
        while (HasSlot(album, free))
            ++free;
        slot = free;
        saved["writing"] = {{"slot", *slot}, {"design", design->ToJson()}};
        if (std::ssize(album.Items()) == GalleryService::MAX_NB_ITEMS)
            saved["giving up"] = album.Items().back().Index;
        record.Write();
    }
    if (fault == Fault::FullDisk) {
        game.AllowError("The preferences could not be saved");
        game.AllowError("Could not save the design in the album");
        game.AllowError("The signed save could not be written");
        game.FillDiskAtFileStep(stepOrFrame);
    } else if (isAtAStep) {
        Count(record, "armed to be killed at a step");
        game.KillAtFileStep(stepOrFrame);
    }

    std::optional<int> level;
    std::optional<bool> music;
    if (action == Action::Level || action == Action::ClubDesign) {
        progression.ChallengeCompleted(false);
        level = progression.CurrentLevel();
    }
    if (action == Action::Setting) {
        saved["changing music"] = true;
        record.Write();
        music = !UserPreferences::MusicEnabled();
        UserPreferences::SetMusicEnabled(*music);
    }
    if (design)
        SaveDesign(album, *design, random);
    std::future<PreferencesWrite> preferences = Preferences::BeginFlush();

    // Whatever is seen saved goes into the record before the kill can come. A kill at a step that never
    // comes falls a little after the saves.
    const int framesAfter = static_cast<int>(random() % 10);
    for (int frame = 0, after = 0; frame < 90 && after <= framesAfter; ++frame) {
        if (!isAtAStep && frame == stepOrFrame) {
            Count(record, "killed after some frames");
            game.Kill();
        }
        game.Step();
        if (slot && !album.IsSaving()) {
            if (HasSlot(album, *slot)) {
                saved["designs"][std::to_string(*slot)] = saved["writing"]["design"];
                saved.erase("writing");
                if (saved.contains("giving up")) {
                    saved["designs"].erase(std::to_string(saved["giving up"].get<int>()));
                    saved.erase("giving up");
                }
            }
            slot.reset();
            record.Write();
        }
        if ((level || music) && preferences.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (preferences.get()) {
                if (level)
                    saved["level"] = *level;
                if (music) {
                    saved["music"] = *music;
                    saved.erase("changing music");
                }
                record.Write();
            }
            level.reset();
            music.reset();
        }
        after += !slot && !level && !music;
    }
    if (fault == Fault::Kill) {
        Count(record,
              isAtAStep ? "killed after the saves, which took fewer steps" : "killed after the saves");
        game.Kill();
    }
    switch (random() % 3) {
    case 0: Count(record, "killed on the full disk"); game.Kill();
    case 1: Count(record, "quit on the full disk"); break;
    default:
        Count(record, "quit after the disk was freed");
        game.FreeDisk();
        game.Wait(1.5f);
    }
    game.Finish();
    return 0;
}

/// Launches the game again and again, each time after the fault, and once more at the end to check.
void PlayRounds(Fault fault, const char* variable, int defaultCount) {
    const char* count = std::getenv(variable);
    const int rounds = count ? std::stoi(count) : defaultCount;
    const TempFolder folder;
    for (int round = 0; round <= rounds; ++round) {
        const int status = InFreshProcess([&] { return PlayRound(folder, fault, round, round == rounds); });
        ASSERT_EQ(status, 0) << "in launch " << round + 1;
    }
    Record record{folder / "record.json"};
    record.Load();
    std::cout << "launches: " << rounds + 1 << ", ends: " << record.saved["ends"].dump()
              << ", designs in the album: " << record.saved["designs"].size()
              << ", level: " << record.saved["level"] << "\n";
}

TEST(KilledWhileSaving, EveryLaunchReachesTheMenuWithAllThatHadBeenSaved) {
    PlayRounds(Fault::Kill, "KILLED_WHILE_SAVING_ROUNDS", 12);
}

TEST(KilledWhileSaving, AFullDiskLosesNothingThatHadBeenSaved) {
    PlayRounds(Fault::FullDisk, "FULL_DISK_WHILE_SAVING_ROUNDS", 8);
}

} // namespace
} // namespace plumette
