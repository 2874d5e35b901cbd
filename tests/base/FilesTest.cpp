#include "base/Files.h"

#include "support/FileFault.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileOrTheNewAndNothingElse) {
    const TempFolder folder;
    const auto file = folder / "deep/er/save";
    std::set<std::string> outcomes;
    for (int step = 0;; ++step) {
        Files::Write(file, "old");
        try {
            const FileFault fault(step);
            Files::Write(file, "new");
            EXPECT_FALSE(fault.Struck()) << "step " << step << " failed silently";
            break;
        } catch (const std::system_error&) {
            outcomes.insert(Files::ReadOrThrow(file));
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
        }
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("new", "old"));
}

TEST(Files, ReadsBytesAsTheyAreAndNothingForWhatIsNoFile) {
    const TempFolder folder;
    const std::string bytes = std::string(100'000, '\0') + "\r\n";
    Files::Write(folder / "a", bytes);
    Files::Append(folder / "a", "!");
    EXPECT_EQ(Files::Read(folder / "a"), bytes + "!");
    EXPECT_EQ(Files::Read(folder / "missing"), std::nullopt);
    EXPECT_EQ(Files::Read(folder.Path()), std::nullopt);
    EXPECT_THROW(Files::Copy(folder / "missing", folder / "a"), std::system_error);
}

} // namespace
} // namespace plumette
