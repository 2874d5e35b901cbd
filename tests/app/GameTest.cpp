/*
 * Checks that constructing a Game is enough to get the start-up screen's pictures decoded: no
 * frame is run, and the test merely waits for each texture to report itself ready.
 */
#include "app/Game.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/startup/InitializationScreen.h"
#include "support/TempFolder.h"

#include <chrono>
#include <thread>

namespace plumette {
namespace {

TEST(Game, DecodesTheStartUpScreensPicturesAsTheWindowOpens) {
    const TempFolder data;
    const Game game({.window = {.size = {1024, 768}, .offscreen = true},
                     .platform = {.dataDir = data.Path(), .headless = true}});

    // No frame has run yet.
    const auto screen = FrameworkSettings::GetOrDefault<InitializationSettings>()->GetInitializationScreen();
    ASSERT_TRUE(screen);
    const auto renderers = screen->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
    // With no renderers the loop below would pass without having checked a picture.
    ASSERT_FALSE(renderers.empty());
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        const Texture& picture = *renderer->GetSprite()->texture;
        // Each picture has 20 seconds of its own, so one that never gets ready fails below rather
        // than hanging the test.
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!picture.IsReady() && std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(picture.IsReady()) << picture.Name;
    }
}

} // namespace
} // namespace plumette
