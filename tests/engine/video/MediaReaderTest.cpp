#include "engine/video/MediaReader.h"
#include "support/TestVideo.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace plumette {
namespace {

using namespace std::chrono_literals;

bool WaitsForUnload(std::chrono::milliseconds longest) {
    const auto end = std::chrono::steady_clock::now() + longest;
    while (IsFfmpegLoaded() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    return !IsFfmpegLoaded();
}

// A camera pins FFmpeg for the rest of the process, so this looks at a process of its own: the program again,
// with this test alone.
TEST(MediaReader, KeepsFfmpegWhileOpenLetsItGoAfterwardsAndLoadsItAgain) {
    if (!kUnloadsFfmpeg)
        GTEST_SKIP() << "FFmpeg stays loaded under the address sanitizer";
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::filesystem::path file = AddTestVideo("Test", 1);
            std::vector<std::string> seen{fmt::format("loaded at first {}", IsFfmpegLoaded())};
            {
                MediaReader reader(file);
                const bool first = reader.NextPicture().has_value();
                seen.push_back(fmt::format("read {}, loaded {}", first, IsFfmpegLoaded()));
                // Longer than FFmpeg is kept once nothing uses it.
                std::this_thread::sleep_for(1500ms);
                const bool second = reader.NextPicture().has_value();
                seen.push_back(fmt::format("read again {}, {}x{}", second, reader.Picture().Size().x,
                                           reader.Picture().Size().y));
            }
            // The next reader of a launch often follows at once, and finds it still there.
            seen.push_back(fmt::format("closed, loaded {}", IsFfmpegLoaded()));
            seen.push_back(fmt::format("unloaded {}", WaitsForUnload(3s)));

            MediaReader again(file);
            const IVec2 size = again.DescribeVideo().size;
            const bool read = again.NextPicture().has_value();
            seen.push_back(
                fmt::format("again {}x{}, read {}, loaded {}", size.x, size.y, read, IsFfmpegLoaded()));
            fmt::print(stderr, "{};\n", fmt::join(seen, "; "));
            std::_Exit(0);
        },
        testing::ExitedWithCode(0),
        "loaded at first false; read true, loaded true; read again true, 64x32; closed, loaded true; "
        "unloaded "
        "true; again 64x32, read true, loaded true;");
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace
} // namespace plumette
