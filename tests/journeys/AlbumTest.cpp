// What the album shows of a design, compared in pixels with the design as it was made.

#include "drive/Driver.h"
#include "engine/render/Image.h"
#include "framework/core/Services.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

/// The share of an area's pixels that plainly differ. The area is in screenshot pixels, from the top left.
float Difference(const Image& a, const Image& b, IVec2 from, IVec2 to) {
    int differing = 0;
    // Both ends are half-open: the row to.y and the column to.x are left out, which matches the
    // pixel count in the divisor.
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            // Rows are counted here from the top but in At from the other end, so y = 0 reads row
            // Height() - 1. Each image uses its own height, so pictures of different heights would
            // still be lined up by their top edges.
            const Color32 p = a.At(x, a.Height() - 1 - y), q = b.At(x, b.Height() - 1 - y);
            // The comparison binds last, so each pixel adds 0 or 1. Channel differences of 8, 8
            // and 8 sum to 24 and do not count; 9, 8 and 8 do. Alpha is ignored.
            differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
        }
    }
    return static_cast<float>(differing) / static_cast<float>((to.x - from.x) * (to.y - from.y));
}

// Starts and ends on the hand's nail selection, so the caller can go straight on to the other
// nails.
void DecorateMiddleNail(Driver& game) {
    game.Tap("Nails/Middle");
    for (const std::string step :
         {"NAIL_POLISH", "NAIL_PATTERN", "NAIL_CHARACTER", "NAIL_STICKER", "NAIL_TOP_COAT"}) {
        game.WaitView(step);
        game.Wait(3);
        // Top coats shimmer, and would never look the same twice.
        if (step != "NAIL_TOP_COAT")
            game.Tap("942,244");
        if (step == "NAIL_POLISH")
            game.Stroke({"460,200", "560,260", "460,320", "560,380", "460,440"});
        game.Wait(2);
        game.Tap("NextButton");
    }
    game.WaitView("HAND_NAIL_SELECTION");
}

// Expects a launch that opens on the free style selection, and leaves made.png as the reference
// for the later comparisons.
void MakeDesign(Driver& game) {
    game.WaitView("FREE_STYLE_SELECTION");
    PlumetteServices::Require<ProgressionService>().SetAlbumState(true);
    PlumetteServices::Require<FtuxService>().SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
    PlumetteServices::Require<FtuxService>().SetCurrentFreestyleFtuxStep(
        eFreestyleFtuxStepsType::FTUX_COMPLETED);
    game.Wait(2);
    game.Tap("Manicure/Button");
    game.WaitView("HAND_NAIL_SELECTION");
    for (const char* button : {"BackgroundButton", "SkinButton", "SkinButton", "ShapeButton"})
        game.Tap(button);
    DecorateMiddleNail(game);
    for (const char* nail : {"Nails/Ring", "Nails/Index", "Nails/Pinky", "Nails/Thumb"}) {
        game.Wait(2);
        game.Stroke({"Nails/Middle", "600,300", nail});
    }
    game.Wait(4);
    // Taken before the design is finalized, while the hand is still laid out as it was decorated.
    game.Screenshot("made");
    game.Tap("FinalizeButton");
    game.Tap("Model/Button");
    game.WaitView("HAND_PAYOFF");
    game.Wait(1);
}

TEST(Album, ShowsADesignAsItWasMadeAndDownloadsItWithTheWatermarkInPlaceOfTheButtons) {
    const TempFolder folder;
    // Each launch gets its own process but the same data folder, which is all that carries the
    // design from the first to the second. The result is 0 only if the play and Finish both
    // return. As play is a plain function pointer, a lambda passed here cannot capture.
    const auto launch = [&](std::string scene, void (*play)(Driver&)) {
        return InFreshProcess([&] {
            Driver game({.dataDir = folder / "data", .outDir = folder.Path(), .scene = scene});
            play(game);
            game.Finish();
            return 0;
        });
    };
    ASSERT_EQ(launch("FreeStyleSelection", MakeDesign), 0);
    ASSERT_EQ(launch(std::string(kFirstScene),
                     [](Driver& game) {
                         game.WaitView("MAIN_MENU");
                         game.Wait(8);
                         game.Tap("Album/Card");
                         game.WaitView("GALLERY");
                         game.Tap("Photo");
                         game.WaitView("GALLERY_FULL_VIEW");
                         game.Wait(1);
                         // Here a finger can neither paint nor move a sticker.
                         game.Drag("540,115", "548,150");
                         // Comes after the drag, so a mark left by it would be in this picture
                         // too; made.png, from the earlier launch, cannot contain one.
                         game.Screenshot("shown");
                         game.Tap("DownloadButton");
                         game.WaitView("DIALOG_PROMPT");
                         game.ExpectDrawn("DialogPrompt/Dialog/Panel");
                     }),
              0);

    const Image made = Image::Load(folder / "made.png").value();
    const Image shown = Image::Load(folder / "shown.png").value();
    // A new iterator already stands on the folder's first entry, so no loop is needed.
    const std::filesystem::directory_iterator pictures(folder / "data/storage/Pictures/Sharing");
    const Image downloaded = Image::Load(pictures->path()).value();
    EXPECT_THAT(
        pictures->path().filename().string(),
        testing::MatchesRegex("My nail design [0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}\\.png"));

    // Difference reads both images at the same coordinates, so the areas below only correspond if
    // the sizes agree.
    ASSERT_EQ(downloaded.Size(), made.Size());
    // The area is 40 by 65, or 2600 pixels, so at most 51 may differ. The nail also lies inside
    // the next, larger area, where 780 may differ and a small fault in it could go unnoticed.
    EXPECT_LT(Difference(made, downloaded, {520, 85}, {560, 150}), 0.02f) << "the middle nail";
    EXPECT_LT(Difference(made, downloaded, {160, 0}, {770, 640}), 0.002f) << "the hand and its background";
    EXPECT_LT(Difference(shown, downloaded, {160, 0}, {770, 640}), 0.02f)
        << "the screen, but for its sparkles";
    // From here the limits are reversed: over half of the area must differ, as the button belongs
    // to the screen and not to the downloaded picture.
    EXPECT_GT(Difference(shown, downloaded, {50, 50}, {110, 110}), 0.5f) << "the back button";
    EXPECT_GT(Difference(shown, downloaded, {760, 680}, {860, 740}), 0.5f) << "the watermark";
}

} // namespace
} // namespace plumette
