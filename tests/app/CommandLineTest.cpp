#include "app/CommandLine.h"
#include "base/Log.h"
#include "engine/render/Window.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace plumette {
namespace {

using testing::HasSubstr;

/// The exit status of the parse, with the size that it left and the line it printed.
struct Parsed {
    std::optional<int> status;
    IVec2 size;
    std::string said;
};

Parsed ParseSize(std::string text) {
    CLI::App parser("", "plumette");
    Parsed parsed{.size = {1024, 768}};
    AddSizeOption(parser, parsed.size);
    std::string program = "plumette";
    std::string option = "--size";
    std::vector<char*> argv{program.data(), option.data(), text.data()};
    testing::internal::CaptureStderr();
    parsed.status = ParseCommandLine(parser, static_cast<int>(argv.size()), argv.data());
    Log::Flush();
    parsed.said = testing::internal::GetCapturedStderr();
    return parsed;
}

// The option takes any size that the window keeps to, and refuses the rest with one line that says which.
TEST(CommandLine, TakesTheSizesThatTheWindowKeepsTo) {
    ASSERT_EQ(Window::kSmallestSize, IVec2(640, 480));
    for (const auto& [text, size] : {std::pair{"640x480", IVec2(640, 480)},
                                     {"1920x1080", IVec2(1920, 1080)},
                                     {"8192x8192", IVec2(8192, 8192)}}) {
        const Parsed parsed = ParseSize(text);
        EXPECT_EQ(parsed.status, std::nullopt) << text << ": " << parsed.said;
        EXPECT_EQ(parsed.size, size) << text;
    }
    for (const char* text :
         {"300x240", "639x480", "640x479", "240x240", "8193x768", "1024x0", "1024", "huge"}) {
        const Parsed parsed = ParseSize(text);
        EXPECT_EQ(parsed.status, 2) << text;
        EXPECT_EQ(parsed.size, IVec2(1024, 768)) << text;
        EXPECT_THAT(parsed.said, HasSubstr("from 640x480 to 8192x8192")) << text;
        EXPECT_EQ(std::ranges::count(parsed.said, '\n'), 1) << parsed.said;
    }
}

// The shipped game, whose refusal cannot be written: it still ends with the status that says it refused.
TEST(CommandLine, ARefusalThatCannotBeWrittenStillEndsWithItsStatus) {
    const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plumette";
    const int status = std::system(fmt::format("exec '{}' --size huge 2>/dev/full", game.string()).c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

} // namespace
} // namespace plumette
