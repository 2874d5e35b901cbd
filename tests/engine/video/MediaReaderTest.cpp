#include "engine/video/MediaReader.h"
#include "support/TestVideo.h"

#include <chrono>
#include <thread>

namespace plumette {
namespace {

using namespace std::chrono_literals;

bool WaitsForUnload(std::chrono::milliseconds longest) {
    const auto end = std::chrono::steady_clock::now() + longest;
    while (IsFfmpegLoaded() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    return !IsFfmpegLoaded();
}

TEST(MediaReader, KeepsFfmpegWhileOpenLetsItGoAfterwardsAndLoadsItAgain) {
    if (!kUnloadsFfmpeg)
        GTEST_SKIP() << "FFmpeg stays loaded under the address sanitizer";
    const std::filesystem::path file = AddTestVideo("Test", 1);
    EXPECT_FALSE(IsFfmpegLoaded());
    {
        MediaReader reader(file);
        EXPECT_TRUE(reader.NextPicture());
        EXPECT_TRUE(IsFfmpegLoaded());
        // Longer than FFmpeg is kept once nothing uses it.
        std::this_thread::sleep_for(1500ms);
        EXPECT_TRUE(reader.NextPicture());
        EXPECT_EQ(reader.Picture().Size(), IVec2(64, 32));
    }
    // The next reader of a launch often follows at once, and finds it still there.
    EXPECT_TRUE(IsFfmpegLoaded());
    EXPECT_TRUE(WaitsForUnload(3s));

    MediaReader again(file);
    EXPECT_EQ(again.DescribeVideo().size, IVec2(64, 32));
    EXPECT_TRUE(again.NextPicture());
    EXPECT_TRUE(IsFfmpegLoaded());
}

} // namespace
} // namespace plumette
