#include "base/Files.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "framework/startup/AppInitializer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

TEST(FullDisk, IsExplainedInAPopupAndTheGameDoesNotStart) {
    TempFolder folder;
    Files::Write(folder / "settings.yaml", "device: {freeBytes: 1000}");
    Driver driver({.settingsFile = folder / "settings.yaml", .outDir = folder.Path()});

    driver.WaitFor("SystemDialog");
    driver.Wait(1);
    driver.ExpectDrawn("SystemDialog");
    driver.Tap("SystemDialog/*/Button0");
    driver.WaitGone("NativePopupProxy");
    driver.Wait(2);

    const auto startUp = Scenes::FindComponent<AppInitializer>();
    EXPECT_TRUE(startUp && startUp->IsEnabled());
    EXPECT_EQ(driver.CurrentView(), "");
}

} // namespace
} // namespace plumette
