// A free-style manicure: its screens, and the design played whole, once and many times over.

#include "bench/Frames.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/menu/album/GalleryService.h"

#include <malloc.h>

namespace plumette {
namespace {

/// From the hub to the hand, as a player taps her way there.
void ReachHand(Driver& driver) {
    driver.Tap("FreeStyle/Card");
    driver.WaitView("FREE_STYLE_SELECTION");
    driver.Tap("Manicure/Button");
    driver.WaitView("HAND_NAIL_SELECTION");
}

/// Copies the middle nail onto the others, as a player drags it.
void CopyMiddleNail(Driver& driver) {
    for (const std::string finger : {"Ring", "Pinky", "Index", "Thumb"})
        driver.Stroke({"Nails/Middle", "560,400", "Nails/" + finger});
}

/// From the hub, one nail through all five steps, copied onto the others, the payoff, and the album that
/// follows it back to the hub.
void PlayDesign(Driver& driver) {
    ReachHand(driver);
    driver.Tap("Nails/Middle");
    driver.WaitView("NAIL_POLISH");
    driver.Wait(2);
    driver.Tap("942,524");
    driver.Scribble("Canvas/Paint");
    driver.Tap("NextButton");
    driver.WaitView("NAIL_PATTERN");
    driver.Wait(2);
    driver.Tap("942,524");
    driver.Tap("NextButton");
    driver.WaitView("NAIL_CHARACTER");
    driver.Tap("NextButton");
    driver.WaitView("NAIL_STICKER");
    driver.Wait(2);
    driver.Tap("942,384");
    driver.Tap("NextButton");
    driver.WaitView("NAIL_TOP_COAT");
    driver.Tap("NextButton");
    driver.WaitView("HAND_NAIL_SELECTION");
    CopyMiddleNail(driver);
    driver.Tap("FinalizeButton");
    driver.WaitView("PHOTO_OR_MODEL_SELECTION_POPUP");
    driver.Tap("Model/Button");
    driver.WaitView("HAND_PAYOFF");
    driver.WaitView("GALLERY");
    driver.Tap("BackButton");
    driver.WaitView("MAIN_MENU");
    driver.Wait(1);
}

/// The hand with five bare nails, at rest. It may take three times the floor.
void HandView(benchmark::State& state) {
    Driver driver;
    ReachHub(driver);
    ReachHand(driver);
    driver.Wait(3);
    MeasureFrames(state, driver);
}

/// A finger circles a sticker over the nail, with two more on it. It may take three times the floor.
void StickerStep(benchmark::State& state) {
    Driver driver;
    ReachHub(driver);
    ReachHand(driver);
    driver.Tap("Nails/Middle");
    for (const char* step : {"NAIL_POLISH", "NAIL_PATTERN", "NAIL_CHARACTER"}) {
        driver.WaitView(step);
        driver.Tap("NextButton");
    }
    driver.WaitView("NAIL_STICKER");
    driver.Wait(2);
    for (const char* slot : {"942,244", "942,524", "942,384"})
        driver.Tap(slot);
    driver.Press("PlacedSticker[2]");
    const Vec2 middle{512, 384}, reach{60, 100};
    float turn = 0;
    MeasureFrames(state, driver, [&] {
        turn += 0.15f;
        Input::Move(0, middle + reach * Vec2(std::sin(turn), std::cos(turn)));
    });
}

/// The close-up of the finished hand and its confetti. It may take three times the floor.
void Payoff(benchmark::State& state) {
    Driver driver;
    ReachHub(driver);
    ReachHand(driver);
    // Copying a bare nail counts as work on it.
    CopyMiddleNail(driver);
    driver.Stroke({"Nails/Thumb", "560,400", "Nails/Middle"});
    driver.Tap("FinalizeButton");
    driver.WaitView("PHOTO_OR_MODEL_SELECTION_POPUP");
    driver.Tap("Model/Button");
    driver.WaitView("HAND_PAYOFF");
    MeasureFrames(state, driver);
    driver.ExpectView("HAND_PAYOFF");
}

/// One whole design: its longest frame, with the screen changes and the album's save, must stay under
/// 50 ms, and the process under 190 MiB.
void Design(benchmark::State& state) {
    Driver driver;
    ReachHub(driver);
    // A player starts from a hub that is on the screen already: the frame that first draws it belongs to the
    // way there.
    Rendering::SetDrawsScreen(true);
    driver.Wait(1);
    for ([[maybe_unused]] auto once : state) {
        FrameRecorder recorder;
        PlayDesign(driver);
        recorder.Times().Report(state);
    }
    state.counters["peak_MiB"] = PeakResidentMiB();
}

double TexturesMiB() {
    std::size_t bytes = 0;
    for (const Texture* texture : Texture::Loaded())
        bytes += texture->MemorySize();
    return static_cast<double>(bytes) / (1 << 20);
}

/// Fifty designs in one launch: the memory that the 50th holds beyond the 5th must stay under 5 MiB.
/// Only the screen goes undrawn, to save time.
void FiftyDesigns(benchmark::State& state) {
    constexpr int kFirst = 5, kLast = 50;
    Driver driver;
    ReachHub(driver);
    for ([[maybe_unused]] auto once : state) {
        double resident = 0, heap = 0, textures = 0;
        for (int design = 1; design <= kLast; ++design) {
            PlayDesign(driver);
            if (design == kFirst || design == kLast) {
                // What the hub keeps once it has settled, not what is still on its way in or out.
                driver.Wait(3);
                malloc_trim(0);
                const double wasResident = std::exchange(resident, ResidentMiB());
                const double wasHeap =
                    std::exchange(heap, static_cast<double>(mallinfo2().uordblks) / (1 << 20));
                state.counters["growth_MiB"] = resident - wasResident;
                state.counters["heap_growth_MiB"] = heap - wasHeap;
                const double wereTextures = std::exchange(textures, TexturesMiB());
                state.counters["textures_growth_MiB"] = textures - wereTextures;
            }
        }
        state.counters["resident_MiB"] = resident;
    }
    state.counters["peak_MiB"] = PeakResidentMiB();
}

/// What an album visit took: its longest frame, and the most memory held meanwhile beyond what the hub
/// held before, in MiB.
struct AlbumVisit {
    double longest = 0;
    /// Resident, the texture storage of software GL included; the heap's blocks in use; and the textures'
    /// pixels, in main memory and on the GPU.
    double resident = 0, heap = 0, textures = 0;
};

/// Opens the album from the hub, lets its covers arrive, and comes back.
AlbumVisit VisitAlbum(Driver& driver) {
    malloc_trim(0);
    const AlbumVisit before{0, ResidentMiB(), HeapMiB(), TexturesMiB()};
    AlbumVisit most = before;
    const auto note = [&] {
        most.resident = std::max(most.resident, ResidentMiB());
        most.heap = std::max(most.heap, HeapMiB());
        most.textures = std::max(most.textures, TexturesMiB());
    };
    {
        FrameRecorder recorder;
        driver.Tap("Album/Card");
        driver.WaitUntil(
            [&] {
                note();
                return FlowManager::Instance().CurrentViewKey() == "GALLERY";
            },
            "the album");
        for (int frame = 0; frame < 120; ++frame) {
            driver.Step();
            note();
        }
        const FrameTimes& times = recorder.Times();
        most.longest = times.wall.empty() ? 0 : *std::ranges::max_element(times.wall);
    }
    driver.Tap("BackButton");
    driver.WaitView("MAIN_MENU");
    driver.Wait(2);
    return {most.longest, most.resident - before.resident, most.heap - before.heap,
            most.textures - before.textures};
}

/// Saves `count` designs whose pictures are as busy as a painted hand, so that they decode as slowly.
void FillAlbum(int count) {
    auto& album = PlumetteServices::Require<GalleryService>();
    const IVec2 size = GalleryService::THUMBNAIL_SIZE;
    for (int design = 0; design < count; ++design) {
        Image picture(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                picture.At(x, y) = Color32(static_cast<std::uint8_t>(x * 7 + design * 31),
                                           static_cast<std::uint8_t>(y * 5 + x * x % 97),
                                           static_cast<std::uint8_t>((x ^ y) + design), 255);
        GalleryService::NailTextures nails;
        for (int finger = 0; finger < 5; ++finger)
            nails[static_cast<eFingerType>(finger)] = Texture::Create(picture.Cropped({0, 0}, {128, 256}));
        album.SaveNail(R"({"m_ChallengeName":"Bench","m_VersionNumber":1,"m_Nails":[]})",
                       eExtremityVisualType::MODEL, eExtremityType::HAND, 2, 1,
                       *Texture::Create(std::move(picture)), nails, "FreeStyle");
        album.FinishSaving();
    }
}

/// Opening a full album must take no frame over 50 ms, and no more than 10 MiB beyond an empty one.
void Album25(benchmark::State& state) {
    Driver driver;
    ReachHub(driver);
    for ([[maybe_unused]] auto once : state) {
        const AlbumVisit empty = VisitAlbum(driver);
        FillAlbum(GalleryService::MAX_NB_ITEMS);
        driver.Wait(1);
        const AlbumVisit full = VisitAlbum(driver);
        state.counters["empty_longest_ms"] = empty.longest;
        state.counters["longest_ms"] = full.longest;
        state.counters["empty_growth_MiB"] = empty.resident;
        state.counters["growth_MiB"] = full.resident;
        state.counters["beyond_empty_MiB"] = full.resident - empty.resident;
        state.counters["heap_beyond_empty_MiB"] = full.heap - empty.heap;
        state.counters["textures_beyond_empty_MiB"] = full.textures - empty.textures;
    }
}

const bool kListed =
    AddCase("HandView", HandView) && AddCase("StickerStep", StickerStep) &&
    AddCase("Payoff", Payoff, CaseKind::Frames, 110) && AddCase("Design", Design, CaseKind::Once) &&
    AddCase("Album25", Album25, CaseKind::Once) && AddCase("FiftyDesigns", FiftyDesigns, CaseKind::Once);

} // namespace
} // namespace plumette
