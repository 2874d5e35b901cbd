#include "base/Files.h"
#include "drive/Driver.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

constexpr std::int64_t kMegabyte = 1024 * 1024;

std::filesystem::path ShotsFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "plumette-journeys" / "FullDisk";
    std::filesystem::create_directories(folder);
    return folder;
}

/// A disk that holds the data folder alone, with too little room for the game to start: the shipped game
/// needs 20 MB, and a file in the folder leaves about 10.
struct SmallDisk {
    SmallDisk() {
        std::filesystem::create_directories(data);
        // Its length counts as used, as the game measures the folder; it takes no room of the test's own.
        Files::Write(filler, "");
        std::filesystem::resize_file(filler, 20 * kMegabyte);
        Files::Write(settings, fmt::format("device: {{diskBytes: {}}}", 30 * kMegabyte));
    }

    TempFolder folder;
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path filler = data / "filler";
    const std::filesystem::path settings = folder / "settings.yaml";
};

class FullDisk : public testing::Test {
protected:
    void ShowNotice(std::string_view shot) {
        driver.WaitFor("SystemDialog");
        driver.Wait(1);
        driver.ExpectDrawn("SystemDialog");
        driver.Screenshot(shot);
    }

    void Confirm() {
        driver.Tap("SystemDialog/*/Button0");
        driver.WaitGone("NativePopupProxy");
    }

    SmallDisk disk;
    Driver driver{{.dataDir = disk.data, .settingsFile = disk.settings, .outDir = ShotsFolder()}};
};

TEST_F(FullDisk, EndsTheGameOnceTheNoticeIsConfirmedAndSaysWhy) {
    ShowNotice("notice");
    driver.ExpectError("There is not enough free space to start");
    Confirm();
    driver.WaitUntil([&] { return driver.HasAskedToQuit(); }, "the game to end");
    EXPECT_EQ(driver.CurrentView(), "");
    EXPECT_NE(driver.Warnings().find("it needs 20.0 MB"), std::string::npos) << driver.Warnings();
    driver.Finish();
}

TEST_F(FullDisk, LetsTheGameStartWhenRoomIsMadeWhileTheNoticeIsUp) {
    ShowNotice("notice-before-room-is-made");
    std::filesystem::remove(disk.filler);
    Confirm();
    driver.WaitView("LANDING_PAGE");
    driver.Wait(2);
    driver.Screenshot("landing-page-after-the-notice");
    driver.WaitView("MAIN_MENU");
    EXPECT_FALSE(driver.HasAskedToQuit());
    driver.Finish();
}

} // namespace
} // namespace plumette
