/*
 * Checks where the expansion files are looked for and how the outcome of a download is reported.
 * Both callbacks write to one list, so the tests can compare outcomes and their order together.
 * With the main file in place, success is reported inside the call. Otherwise the downloader is
 * started, and its answers come as messages to a scene object, which the test sends itself.
 */
#include "content/expansion/OBBDownloader.h"
#include "base/Files.h"
#include "base/Value.h"
#include "engine/scene/SceneObject.h"
#include "platform/AppInfo.h"
#include "platform/storage/Folders.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

class ExpansionFiles : public testing::Test {
protected:
    ExpansionFiles() {
        OBBDownloader& downloader = OBBDownloader::Instance();
        downloader.m_DownloadSucceeded = [this] { m_Outcomes.push_back("success"); };
        downloader.m_DownloadFailed = [this](const std::string& reason) { m_Outcomes.push_back(reason); };
    }

    static std::string Folder() {
        return (Folders::SharedStorage() / "Android/obb" / AppInfo::kIdentifier).string();
    }

    TestPlatform m_Platform;
    LogCapture m_Log;
    std::vector<std::string> m_Outcomes;
};

TEST_F(ExpansionFiles, WithTheMainFileThereTheDownloadSucceedsAtOnce) {
    OBBDownloader& downloader = OBBDownloader::Instance();
    // Nothing is written yet, so the path is empty. The same instance must find the file later, so
    // a miss may not be remembered.
    EXPECT_EQ(downloader.GetMainOBBPath(), "");
    const std::string main = Folder() + "/main.1." + std::string(AppInfo::kIdentifier) + ".obb";
    const std::string patch = Folder() + "/patch.1." + std::string(AppInfo::kIdentifier) + ".obb";
    Files::Write(main, "data");
    Files::Write(patch, "data");

    EXPECT_EQ(downloader.GetMainOBBPath(), main);
    EXPECT_EQ(downloader.GetPatchOBBPath(downloader.GetExpansionFilePath()), patch);
    // Several paths were asked for by now, yet the identity was read just once.
    EXPECT_EQ(downloader.IdentityReads(), 1);
    downloader.DownloadOBB();
    EXPECT_THAT(m_Outcomes, testing::ElementsAre("success"));
    EXPECT_TRUE(m_Log.errors.empty());
    EXPECT_EQ(&OBBDownloader::Instance(), &downloader);
}

TEST_F(ExpansionFiles, WithoutItTheDownloaderIsStartedAndAnswersByMessages) {
    OBBDownloader::Instance().DownloadOBB();
    EXPECT_TRUE(m_Outcomes.empty());
    EXPECT_TRUE(m_Log.Contains("Exception occurred while attempting to start DownloaderActivity"));

    SceneObject& object = OBBDownloader::Instance().Object();
    EXPECT_EQ(object.Name(), "OBBDownloader");
    // Reasons arrive as text. 2 and 0 have names, 7 has none and is passed on as it stands, and
    // "two" is not a number, so it becomes UNKNOWN and is logged.
    for (const std::string reason : {"2", "0", "7", "two"})
        object.SendMessage("DownloadFailed", Value(reason));
    object.SendMessage("DownloadCompleted");
    EXPECT_THAT(m_Outcomes, testing::ElementsAre("FETCHING_URL", "CANCELED", "7", "UNKNOWN", "success"));
    EXPECT_TRUE(m_Log.Contains("\"two\", which is no number"));
}

} // namespace
} // namespace plumette
