/*
 * Tests the gallery that stores finished nail designs in numbered slots, with records in the save
 * store and pictures in files. Saving goes on in the background, so tests that look at or tamper
 * with the stored data first call FinishSaving or restart the album. Listing order follows the
 * save date, while slots are reused, so a design's place in the list and its slot number are
 * different things. The later tests cover loading thumbnails on background threads and taking them
 * on the game's thread.
 */
#include "game/menu/album/GalleryService.h"
#include "base/BackgroundWork.h"
#include "data/saving/SaveManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "platform/device/Clock.h"
#include "platform/storage/Folders.h"
#include "support/FileFault.h"
#include "support/TestPlatform.h"
#include "toolkit/timing/UpdateRunner.h"

#include <gmock/gmock.h>

#include <latch>
#include <map>
#include <thread>

namespace plumette {
namespace {

using testing::ElementsAre;

/// Every part of a design carries its number: as text, as the skin tone, or as the red of its pictures.
struct Album : testing::Test {
    Album() { UpdateRunner::CreateInstance(); }

    void Save(int design) {
        const auto picture = Texture::Create(Image(2, 2, Color32(design, 0, 0)));
        GalleryService::NailTextures nails;
        for (const auto& finger : Enumerators<eFingerType>())
            nails[finger.value] = picture;
        // Each save is a second later than the last, which gives the designs distinct dates and
        // the newest-first order something to go by.
        Clock::Set(now += TimeSpan::FromSeconds(1));
        album->SaveNail(std::to_string(design), eExtremityVisualType::MODEL, eExtremityType::FOOT, design, 0,
                        *picture, nails, "freestyle", [this] { ++failures; });
    }

    /// The designs in the order listed. One whose parts disagree fails the test.
    std::vector<int> Designs() {
        // A missing picture reads as -1, which no red value can equal.
        const auto red = [](const auto& picture) { return picture ? picture->Pixels().At(0, 0).r : -1; };
        std::vector<int> designs;
        for (const GalleryItemData& item : album->Items()) {
            const int design = designs.emplace_back(red(album->GetThumbnail(item.Index)));
            EXPECT_EQ(album->GetHandJson(item.Index), std::to_string(design));
            EXPECT_EQ(album->GetSkinColorIndex(item.Index), design);
            for (const auto& finger : Enumerators<eFingerType>())
                EXPECT_EQ(red(album->GetNailTexture(item.Index, finger.value)), design);
        }
        return designs;
    }

    // Runs from 1 to 255 and then back to 1, as 255 % 255 + 1 = 1, because the number must fit in
    // the red byte of a pixel.
    int NextDesign() { return lastDesign = lastDesign % 255 + 1; }

    void Fill() {
        while (album->Items().size() < GalleryService::MAX_NB_ITEMS)
            Save(NextDesign());
    }

    // The album is destroyed before the platform restarts and is built after it, so the new one
    // knows only what was stored.
    void Restart() {
        album.reset();
        platform.Restart();
        album.emplace();
    }

    static std::filesystem::path File(std::string_view name) {
        return Folders::PersistentData() / "Gallery" / name;
    }

    LogCapture log;
    TestPlatform platform;
    std::optional<GalleryService> album{std::in_place};
    DateTime now{2025, 1, 1};
    int failures = 0;
    int lastDesign = 0;
};

TEST_F(Album, FillsTheLowestFreeSlotAndListsTheNewestFirst) {
    for (const int design : {1, 2, 3})
        Save(design);
    album->DeleteItem(1);
    // No design is in slot 7, and deleting it must leave the others alone.
    album->DeleteItem(7);
    EXPECT_FALSE(Files::Exists(File("FINGER_1_NAIL_4_TEX")));
    // Designs 1, 2 and 3 took slots 0, 1 and 2. Deleting slot 1 removed design 2, so design 4 goes
    // there, yet it is listed first because it is the newest.
    Save(4);

    Restart();
    EXPECT_THAT(Designs(), ElementsAre(4, 3, 1));
    EXPECT_EQ(SaveManager::Instance().Load("Hand1Json", ""), "4");
    EXPECT_TRUE(Files::Exists(File("Thumbnail_1.png")) && Files::Exists(File("FINGER_1_NAIL_4_TEX")));
    EXPECT_THAT(SaveManager::Instance().Load("GalleryItem1_Meta", ""),
                testing::EndsWith(R"(Z","ExtremityVisualType":1,"ExtremityType":1,"SkinColorIndex":4,)"
                                  R"("BackgroundIndex":0,"GameMode":"freestyle"})"));
}

TEST_F(Album, ACamerasPictureIsReadBackOnceAndKeepsNoCopyOfItsPixels) {
    Window window({.offscreen = true});
    const auto drawn = RenderTexture::Create(2, 2);
    // A red of 9/255 becomes the byte 9, so the drawn picture carries the design number that
    // Designs() checks.
    Graphics::Clear(*drawn, Color{9 / 255.0f, 0, 0, 1});
    GalleryService::NailTextures nails;
    for (const auto& finger : Enumerators<eFingerType>())
        nails[finger.value] = drawn;
    album->SaveNail("9", eExtremityVisualType::MODEL, eExtremityType::HAND, 9, 0, *drawn, nails, "freestyle");
    album->FinishSaving();
    // Four pixels' worth of memory is the texture alone; a copy of the pixels kept beside it would
    // add to this.
    EXPECT_EQ(drawn->MemorySize(), 2 * 2 * sizeof(Color32));
    EXPECT_THAT(Designs(), ElementsAre(9));
}

TEST_F(Album, WhenFullGivesUpItsOldestDesignWithThatSlotsPhoto) {
    Fill();
    // Stands in for a high-resolution photo belonging to slot 0, which holds the oldest design.
    Files::Copy(File("Thumbnail_0.png"), File("HighRes_0.png"));
    Save(26);
    const auto designs = Designs();
    EXPECT_EQ(designs.front(), 26);
    EXPECT_EQ(designs.back(), 2);
    // With slots 0 to MAX_NB_ITEMS - 1 taken, the new design goes into one slot beyond them, so
    // the oldest need not be overwritten while the new one is being written. That frees slot 0,
    // which design 27 then takes.
    EXPECT_EQ(album->Items().front().Index, GalleryService::MAX_NB_ITEMS);
    EXPECT_FALSE(album->GetHighResPhoto(0));
    Save(27);
    EXPECT_EQ(album->Items().front().Index, 0);
}

TEST_F(Album, ADesignIsWholeOrAbsentWhereverTheDiskFailsOrTheProcessDies) {
    for (const bool dies : {false, true}) {
        // Each round lets the fault strike one file step later. The loop ends with the first round
        // in which saving finishes before the fault is reached, so every step of a save has had
        // its turn.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(fmt::format("step {}, dies {}", step, dies));
            // Fills the album in the first round; later it is already full unless a check has
            // failed.
            Fill();
            const int design = NextDesign();
            failures = 0;
            std::optional<FileFault> fault(std::in_place, step, dies);
            Save(design);
            // The tone tells whether the newest listed design is the one just saved. The failure
            // callback must agree: not called if it is listed, called once if it is not.
            const bool isListed = album->GetSkinColorIndex(album->Items().front().Index) == design;
            EXPECT_EQ(failures, isListed ? 0 : 1);

            // Read before the fault is removed. When the process is to die, the platform also
            // stops while the fault is still in place.
            const bool struck = fault->Struck();
            if (dies)
                platform.Stop();
            fault.reset();
            Restart();
            const auto designs = Designs();
            // A full album gives up its oldest design only for a whole new one.
            EXPECT_EQ(designs.size(), GalleryService::MAX_NB_ITEMS);
            // A design that was listed before the restart must still be there afterwards, with all
            // its parts, which Designs() compares.
            EXPECT_TRUE(!isListed || designs.front() == design);
            if (!struck)
                break;
        }
    }
}

TEST_F(Album, FramesGoOnWhileThePicturesAreWrittenAndQuittingWaitsForThem) {
    std::latch slowDisk(1);
    Files::SetFaultHook([&](Files::Step step, const std::filesystem::path& file) {
        // Holds up the writing of the finger pictures until the latch opens. If that writing ran
        // on the game's thread, the test would hang here instead of stepping its frames. Returning
        // false lets the step go ahead without a fault.
        if (step == Files::Step::Write && file.string().find("FINGER") != std::string::npos)
            slowDisk.wait();
        return false;
    });
    Save(1);
    StepFrames(5);
    EXPECT_TRUE(album->IsSaving());

    // The latch must open before quitting, since quitting waits for the very writes it holds back.
    slowDisk.count_down();
    World::NotifyQuit();
    EXPECT_TRUE(Files::Exists(File("Thumbnail_0.png")));
    // The hook refers to the local latch, so it has to go before the latch does.
    Files::SetFaultHook({});
}

TEST_F(Album, CopesWithDamagedRecordsAndPictures) {
    for (const int design : {1, 2, 3})
        Save(design);
    // Pending writes must be over first, or they could replace the damaged data put in below.
    album->FinishSaving();
    SaveManager::Instance().Save("GalleryItem0_Meta", "{oops");
    SaveManager::Instance().Save("GalleryItem2_Meta", "{}");
    Files::Write(File("Thumbnail_1.png"), "not a picture");
    Clock::Advance(TimeSpan::FromHours(1));

    album.emplace();
    using testing::Field;
    const auto slot = &GalleryItemData::Index;
    // Undamaged, the order would be 2, 1, 0. The unreadable record in slot 0 now lists ahead of
    // the intact slot 1, and the empty one in slot 2 behind it. Only the unreadable one logs an
    // error; both keep their place with fallback values.
    EXPECT_THAT(album->Items(), ElementsAre(Field(slot, 0), Field(slot, 1), Field(slot, 2)));
    EXPECT_THAT(log.errors, ElementsAre("Could not load meta data for gallery item 0"));
    EXPECT_EQ(album->GetGameMode(0), "no_details");
    EXPECT_EQ(album->GetExtremityVisualType(2), eExtremityVisualType::PHOTO);
    EXPECT_FALSE(album->GetThumbnail(1));
}

TEST_F(Album, CoversComeAFewAtATimeAtTheSizeAskedAndADamagedOneAsNothing) {
    for (const int design : {1, 2, 3})
        Save(design);
    album->FinishSaving();
    Files::Write(File("Thumbnail_1.png"), "not a picture");

    const auto loads = album->StartLoadingCovers({3, 1});
    std::map<std::size_t, std::shared_ptr<Texture>> covers;
    while (!loads->IsDone()) {
        // May come back empty while decoding is still under way, hence the yield and the next try.
        const auto some = loads->Take(2);
        EXPECT_LE(some.size(), 2u);
        for (const auto& [place, cover] : some)
            EXPECT_TRUE(covers.emplace(place, cover).second) << "cover " << place << " came twice";
        std::this_thread::yield();
    }
    EXPECT_TRUE(loads->Take(3).empty());

    // The newest design is listed first.
    ASSERT_EQ(covers.size(), 3u);
    // Place 1 is design 2, whose file was damaged. It still arrives, as a null texture, so the
    // count of three is complete.
    EXPECT_FALSE(covers[1]);
    // Places count from the newest: 0 is design 3 and 2 is design 1. The 2 by 2 originals arrive
    // stretched to the 3 by 1 asked for.
    for (const auto& [place, design] : {std::pair{0, 3}, {2, 1}}) {
        ASSERT_TRUE(covers[place]) << "design " << design;
        EXPECT_EQ(covers[place]->Size(), IVec2(3, 1));
        EXPECT_EQ(covers[place]->Pixels().At(2, 0), Color32(design, 0, 0));
    }
    EXPECT_TRUE(log.Contains("Thumbnail_1.png is damaged"));
}

TEST_F(Album, OnlyAFewCoversWaitDecodedAheadOfThoseTaken) {
    Fill();
    album->FinishSaving();
    const auto loads = album->StartLoadingCovers({4, 4});
    // Background work comes to rest although covers remain, because decoding pauses once enough of
    // them wait untaken.
    ASSERT_TRUE(BackgroundWork::WaitUntilDone(std::chrono::seconds(10)));
    const std::size_t ahead = loads->Take(GalleryService::MAX_NB_ITEMS).size();
    EXPECT_GT(ahead, 0u);
    EXPECT_LT(ahead, GalleryService::MAX_NB_ITEMS / 2);

    // Taking them lets as many more be decoded, until all have come; leaving stops the rest.
    std::size_t taken = ahead;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(BackgroundWork::WaitUntilDone(std::chrono::seconds(10)));
        const std::size_t more = loads->Take(GalleryService::MAX_NB_ITEMS).size();
        EXPECT_EQ(more, ahead);
        taken += more;
    }
    auto rest = album->StartLoadingCovers({4, 4});
    rest->Take(1);
    // Dropping the loader with covers still outstanding must not leave its work running or stuck.
    rest.reset();
    EXPECT_TRUE(BackgroundWork::WaitUntilDone(std::chrono::seconds(10)));
    EXPECT_EQ(taken, 4 * ahead);
}

// The threads hand over pixels, and the game's thread makes each texture as it takes the cover, so that a
// list of the textures alive, as the debug tools and the bench read it, never meets one that another thread
// is making or freeing.
TEST_F(Album, CoversBecomeTexturesOnlyAsTheGameTakesThem) {
    for (const int design : {1, 2})
        Save(design);
    album->FinishSaving();
    // Counted once saving is over, so that only the covers can change the number.
    const std::size_t before = Texture::Loaded().size();

    const auto loads = album->StartLoadingCovers({3, 1});
    ASSERT_TRUE(BackgroundWork::WaitUntilDone(std::chrono::seconds(30)));
    EXPECT_EQ(Texture::Loaded().size(), before);
    const auto taken = loads->Take(1);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(Texture::Loaded().size(), before + 1);
    // The newest design, 2, sits in slot 1, and the texture is named after that slot's file.
    EXPECT_EQ(taken[0].second->Name, "Thumbnail_1");
}

} // namespace
} // namespace plumette
