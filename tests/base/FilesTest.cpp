#include "base/Files.h"
#include "base/ScopeExit.h"

#include "support/FileFault.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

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

/// Makes the file immutable, as `chattr +i` does; whether the file system and the process's rights allow it.
bool MakeImmutable(const std::filesystem::path& file, bool immutable = true) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return done;
}

// What cannot be removed at the draft's name, such as a folder with a file in it, is set aside whole, as a
// damaged file is, and the write goes on; a launch that clears drafts sets it aside too. What cannot be set
// aside either, as an immutable file, is gone around: the draft takes another name, the write goes on, and
// what is in the way stays as it is.
TEST(Files, WhatCannotBeRemovedAtTheDraftsNameIsSetAsideOrGoneAround) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const auto file = folder / "preferences.json", draft = folder / "preferences.json.tmp";
    Files::Write(file, "old");
    Files::Write(draft / "inside", "first");
    {
        Files::SetFaultHook([&](Files::Step step, const fs::path& path) {
            return step == Files::Step::Rename && path == draft;
        });
        const ScopeExit endFaults([] { Files::SetFaultHook({}); });
        EXPECT_FALSE(Files::RemoveDraft(file));
        Files::Write(file, "new");
        EXPECT_EQ(Files::Read(file), "new");
        Files::Write(folder / "preferences.json.tmp2", "half");
        Files::Write(file, "newer");
        EXPECT_EQ(Files::Read(file), "newer");
    }
    EXPECT_EQ(Files::Read(draft / "inside"), "first");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2) << "a draft was left";

    Files::Write(file, "set aside");
    EXPECT_EQ(Files::Read(file), "set aside");
    EXPECT_EQ(Files::Read(folder / "preferences.json.tmp.damaged/inside"), "first");

    Files::Write(draft / "inside", "second");
    EXPECT_TRUE(Files::RemoveDraft(file));
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    EXPECT_EQ(Files::Read(folder / "preferences.json.tmp.damaged2/inside"), "second");
    EXPECT_EQ(Files::Read(file), "set aside");

    // The same with a file that the system itself keeps in place, where the test may make one.
    Files::Write(draft, "immutable");
    if (!MakeImmutable(draft))
        return;
    const ScopeExit madeMutable([&] { MakeImmutable(draft, false); });
    Files::Write(file, "beside the immutable");
    EXPECT_EQ(Files::Read(file), "beside the immutable");
    EXPECT_FALSE(Files::RemoveDraft(file));
    EXPECT_EQ(Files::Read(draft), "immutable");
}

// A name with a NUL in it, which the system would take for the shorter one before the NUL, such as the
// folder, and a name that is no entry of a folder are refused, and nothing that they seem to name is touched.
// Each call ends, whatever lies in the folder.
TEST(Files, ANameThatIsNoEntryOfItsFolderIsRefused) {
    namespace fs = std::filesystem;
    using namespace std::string_literals;
    const TempFolder folder;
    Files::Write(folder / "kept", "kept");
    Files::Write(folder / "kept.damaged", "");
    Files::Write(folder / "kept.damaged2", "");
    const std::vector<fs::path> nuls{folder.Path() / "\0\0\0"s, folder.Path() / "kept\0.png"s};
    for (const fs::path& path :
         {nuls[0], nuls[1], folder.Path() / "", folder / ".", folder / "..", folder / "kept/.."}) {
        SCOPED_TRACE(path.string());
        EXPECT_THROW(Files::SetAside(path), std::system_error);
    }
    for (const fs::path& path : nuls) {
        EXPECT_FALSE(Files::RemoveDraft(path));
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_THROW(Files::Write(path, "x"), std::system_error);
        EXPECT_THROW(Files::Remove(path), std::system_error);
        EXPECT_THROW(Files::ReadOrThrow(path), std::system_error);
    }
    EXPECT_EQ(Files::Read(folder / "kept"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3);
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
