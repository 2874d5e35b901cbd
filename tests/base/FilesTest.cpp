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

// The draft is the game's own file: a link at its name, to a file or to nothing, is replaced at every step,
// and what it leads to is never written.
TEST(Files, ALinkAtTheDraftsNameIsNeverWrittenThrough) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const auto file = folder / "data/device-id", draft = folder / "data/device-id.tmp";
    const auto picture = folder / "data/Gallery/Thumbnail_0.png", outside = folder / "outside";
    Files::Write(picture, "picture");
    for (const fs::path& target : {picture, outside}) {
        SCOPED_TRACE(target.string());
        std::set<std::string> outcomes;
        for (int step = 0;; ++step) {
            Files::Write(file, "old");
            fs::create_symlink(target, draft);
            std::optional<FileFault> fault(std::in_place, step);
            try {
                Files::Write(file, "new");
            } catch (const std::system_error&) {
            }
            const bool struck = fault->Struck();
            fault.reset();
            EXPECT_EQ(Files::Read(picture), "picture") << "step " << step;
            EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "step " << step;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "step " << step;
            outcomes.insert(Files::Read(file).value_or("nothing"));
            std::error_code gone;
            fs::remove(draft, gone);
            if (!struck)
                break;
        }
        EXPECT_THAT(outcomes, testing::ElementsAre("new", "old"));
    }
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
