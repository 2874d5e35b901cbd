#include "base/Files.h"
#include "base/Text.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "data/abtest/ABTest.h"
#include "data/cloud/CloudSaving.h"
#include "data/cloud/PersistentData.h"
#include "data/config/ConfigurationManager.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerClient.h"
#include "drive/Driver.h"
#include "engine/render/Image.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/states/MainMenuContext.h"
#include "platform/ads/MediationSdk.h"
#include "platform/network/WebRequest.h"
#include "support/ServedPictures.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <sstream>

namespace plumette {
namespace {

using Fault = services::Behaviour::Fault;

/// The processor time that the calling thread has spent so far, in milliseconds.
double ThreadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Launches of the whole game against the local services, each in a process of its own.
class RemoteServices : public testing::Test {
protected:
    enum class Link { Online, Offline };

    RemoteServices() { m_Services.Serve("Configurations", R"({"DailyManiChallengesLimit": 5})"); }

    void Launch(Link link, const std::function<void(Driver&)>& play, std::string_view profile = "first") {
        const auto launch = [&] {
            Driver game(
                {.dataDir = m_Folder / profile,
                 .settingsFile = m_SettingsFile.empty() ? m_Services.SettingsFile() : m_SettingsFile});
            game.SetNetwork(link == Link::Online);
            if (!m_ExpectedError.empty())
                game.ExpectError(m_ExpectedError);
            game.WaitView("MAIN_MENU");
            play(game);
            game.Finish();
            return int{HasFailure()};
        };
        EXPECT_EQ(InFreshProcess(launch), 0);
    }

    void ExpectDailyLimit(Link link, int limit) {
        Launch(link, [limit](Driver& game) {
            game.Wait(3);
            EXPECT_EQ(ConfigurationManager::Instance().GetIntValue("DailyManiChallengesLimit", 0), limit);
        });
    }

    /// Serves a content address that names a folder of the data folder, and launches once online until the
    /// content cache has fetched pictures and had time to write them and clean up.
    void LaunchWithContentUnder(std::string_view folder) {
        m_Services.Serve("VeltoNetwork", FormatText(R"({{"BaseURI": "{{origin}}/{0}/{{0}}"}})", folder));
        Launch(Link::Online, [&](Driver& game) {
            game.WaitUntil(
                [] {
                    return VeltoNetworkContentProvider::TextureCount() > 0 &&
                           VeltoNetworkContentProvider::ActiveRequestsCount() == 0;
                },
                "the content", 60);
            game.Wait(10);
        });
        EXPECT_THAT(m_Services.Requests(FormatText("/{0}/", folder)), testing::Not(testing::IsEmpty()));
    }

    /// What a launch online took until the content cache had nothing left under way: wall seconds, the
    /// longest frame from the end of the one before, the most processor time that the game's thread spent
    /// on one, which a busy machine disturbs far less, and the most memory that the game's process held.
    struct Figures {
        double seconds = 0, longestFrameMs = 0, peakMiB = 0;
        int downloads = 0;
        double longestFrameCpuMs = 0;
    };

    Figures MeasureContentLaunch(std::string_view profile) {
        const std::filesystem::path file = m_Folder / profile / "figures.txt";
        const auto launch = [&] {
            using Clock = std::chrono::steady_clock;
            struct Frames {
                Clock::time_point start = Clock::now(), last = start;
                Clock::duration longest{};
                double lastCpuMs = ThreadCpuMs(), longestCpuMs = 0;
            };
            const auto frames = std::make_shared<Frames>();
            Driver game({.dataDir = m_Folder / profile, .settingsFile = m_Services.SettingsFile()});
            World::AddSystem(Phase::Audio, [frames] {
                const auto now = Clock::now();
                frames->longest = std::max(frames->longest, now - frames->last);
                frames->last = now;
                const double cpu = ThreadCpuMs();
                frames->longestCpuMs = std::max(frames->longestCpuMs, cpu - frames->lastCpuMs);
                frames->lastCpuMs = cpu;
            });
            int ended = 0;
            const Tracked listener;
            VeltoNetworkContentProvider::DownloadCompleted.Add(&listener,
                                                               [&](CachedDownloadRequest&) { ++ended; });
            VeltoNetworkContentProvider::DownloadFailed.Add(&listener,
                                                            [&](CachedDownloadRequest&) { ++ended; });
            game.SetNetwork(true);
            game.WaitView("MAIN_MENU", 600);
            const auto settled = [&] {
                return ended > 0 && VeltoNetworkContentProvider::ActiveRequestsCount() == 0;
            };
            game.WaitUntil(settled, "the content", 600);
            game.Wait(5);
            game.WaitUntil(settled, "the content", 600);
            using Milliseconds = std::chrono::duration<double, std::milli>;
            Files::Write(file, FormatText("{0} {1} {2} {3} {4}",
                                          Milliseconds(frames->last - frames->start).count() / 1000,
                                          Milliseconds(frames->longest).count(), PeakMiB(), ended,
                                          frames->longestCpuMs));
            game.Finish();
            return int{HasFailure()};
        };
        EXPECT_EQ(InFreshProcess(launch), 0);
        Figures figures;
        std::istringstream(Files::Read(file).value_or("")) >> figures.seconds >> figures.longestFrameMs >>
            figures.peakMiB >> figures.downloads >> figures.longestFrameCpuMs;
        std::cout << profile << ": " << figures.seconds << " s, longest frame " << figures.longestFrameMs
                  << " ms (the game's thread busy " << figures.longestFrameCpuMs << " ms at most), peak "
                  << figures.peakMiB << " MiB, " << figures.downloads << " downloads\n";
        return figures;
    }

    /// The pictures that the services serve, by their paths.
    static std::vector<std::string> ServedPictures() {
        std::vector<std::string> paths;
        const std::filesystem::path art = "tools/services/content/art";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
            const std::filesystem::path path = entry.path().lexically_relative(art);
            if (path.extension() == ".svg" && *path.begin() != "clips")
                paths.push_back(std::filesystem::path(path).replace_extension(".png").generic_string());
        }
        return paths;
    }

    std::filesystem::path DataFolder(std::string_view profile = "first") const {
        return m_Folder / profile / "persistent";
    }

    TempFolder m_Folder;
    TestServices m_Services;
    /// In place of the services' own, when set.
    std::filesystem::path m_SettingsFile;
    /// An error that each launch must log, and the only one that it may.
    std::string m_ExpectedError;
};

TEST_F(RemoteServices, AServedDocumentAppliesAndIsKeptUntilItsCopyIsEdited) {
    ExpectDailyLimit(Link::Online, 5);
    ExpectDailyLimit(Link::Offline, 5);
    ExpectDailyLimit(Link::Online, 5);
    EXPECT_EQ(m_Services.Requests("\"Configurations:").size(), 1u);

    Launch(Link::Offline, [](Driver&) {
        const auto file = DataServerClient::Cache().GetFilePath("Configurations");
        EXPECT_TRUE(file.string().ends_with("Configurations/US/California/Configurations.json"));
        std::string text = Files::ReadOrThrow(file);
        text[text.find('5')] = '9';
        Files::Write(file, text);
    });
    ExpectDailyLimit(Link::Offline, 3);
}

TEST_F(RemoteServices, BadAnswersLeaveTheShippedValues) {
    // Only a forged document says so: the others may be a fault of the network.
    const std::vector<std::pair<Fault, std::string>> faults{
        {Fault::WrongSignature, "Could not verify data for Key: "},
        {Fault::Garbage, ""},
        {Fault::Silent, ""}};
    for (const auto& [fault, error] : faults) {
        m_Services.SetBehaviour({.affects = "/query", .fault = fault});
        m_ExpectedError = error;
        ExpectDailyLimit(Link::Online, 3);
    }
    EXPECT_GE(m_Services.Requests("/query").size(), 3u);
}

TEST_F(RemoteServices, ARegionCannotLeadOutOfTheCache) {
    m_Services.SetBehaviour({.country = "DE", .region = "../x"});
    Launch(Link::Online, [](Driver&) {
        EXPECT_EQ(DataServerClient::ClientRegionCode(), "XX");
        EXPECT_EQ(DataServerClient::Cache().GetUsedCountryCodes("Configurations"),
                  std::vector<std::string>{"DE"});
    });
}

TEST_F(RemoteServices, ATestGroupGetsItsVariantAndIsSentBack) {
    m_Services.Serve("Daily/More/Configurations", R"({"DailyManiChallengesLimit": 7})");
    m_Services.SetBehaviour({.test = "Daily", .variant = "More"});
    ExpectDailyLimit(Link::Online, 7);
    m_Services.SetBehaviour({});
    ExpectDailyLimit(Link::Online, 5);
    const std::size_t sentInTheGroup = m_Services.Requests("\"More\"").size();
    EXPECT_GT(sentInTheGroup, 0u);
    // An answer without groups leaves the stored one, which the next launch restores and sends again.
    Launch(Link::Offline, [](Driver&) {
        const auto& groups = ABTest::Configuration()->UserGroups();
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups.front().Variant, "More");
    });
    ExpectDailyLimit(Link::Online, 5);
    EXPECT_GT(m_Services.Requests("\"More\"").size(), sentInTheGroup);
}

TEST_F(RemoteServices, AChangeThatTheServerFailedReachesASecondDeviceAfterTheNextLaunch) {
    const auto waitForUpload = [](Driver& game) {
        game.WaitUntil([] { return SaveManager::Instance().Load("LEVELIsSent", false); }, "the upload", 40);
    };
    Launch(Link::Online, [&](Driver& game) {
        SaveManager::Instance().Save("LEVEL", 2);
        waitForUpload(game);
        Files::Write(m_Folder / "private", PersistentData::PrivateId());
        Files::Write(m_Folder / "public", PersistentData::PublicId());
    });
    m_Services.SetBehaviour({.affects = "/live", .status = 503});
    Launch(Link::Online, [](Driver& game) {
        SaveManager::Instance().Save("LEVEL", 4);
        game.Wait(31);
        EXPECT_FALSE(SaveManager::Instance().Load("LEVELIsSent", true));
    });
    m_Services.SetBehaviour({});
    Launch(Link::Online, waitForUpload);

    const auto takeIds = [&](Driver&) {
        PersistentData::SaveString("VELTO_UNIQUE_USER_ID", Files::ReadOrThrow(m_Folder / "private"));
        PersistentData::SavePublicId(Files::ReadOrThrow(m_Folder / "public"));
    };
    Launch(Link::Offline, takeIds, "second");
    const auto expectLevel = [](Driver& game) {
        game.WaitUntil(&CloudSaving::IsReadComplete, "the first read");
        game.ExpectSaved("LEVEL", "4");
    };
    Launch(Link::Online, expectLevel, "second");
}

TEST_F(RemoteServices, ADataServerThatNeverAnswersFailsTheQueueAfterTenSeconds) {
    m_Services.SetBehaviour({.affects = "/query", .fault = Fault::Silent});
    Launch(Link::Online, [](Driver& game) {
        // The launch's own keys have failed by then, and are not sent again in this run.
        game.Wait(15);
        const double queued = Time::Now();
        std::optional<double> failed;
        eRequestError error = eRequestError::OK;
        DataServerClient::GetJSONFileForKey("Probe", [&](const DataServerRequest& request) {
            if (!failed) {
                failed = Time::Now();
                error = request.ErrorType;
            }
        });
        game.WaitUntil([&] { return failed.has_value(); }, "the failure", 20);
        // A second for the batch, then ten for the answer.
        EXPECT_GE(*failed - queued, 10);
        EXPECT_LE(*failed - queued, 11.5);
        EXPECT_EQ(error, eRequestError::UNKNOWN);
    });
}

TEST_F(RemoteServices, AChangeMadeOfflineWinsOverTheAccountAtTheFirstReadAndReachesTheNextDevice) {
    const auto waitForUpload = [](Driver& game) {
        game.WaitUntil([] { return SaveManager::Instance().Load("LEVELIsSent", false); }, "the upload", 40);
    };
    Launch(Link::Online, [&](Driver& game) {
        SaveManager::Instance().Save("LEVEL", 2);
        waitForUpload(game);
        Files::Write(m_Folder / "private", PersistentData::PrivateId());
        Files::Write(m_Folder / "public", PersistentData::PublicId());
    });
    const auto takeIds = [&](Driver&) {
        PersistentData::SaveString("VELTO_UNIQUE_USER_ID", Files::ReadOrThrow(m_Folder / "private"));
        PersistentData::SavePublicId(Files::ReadOrThrow(m_Folder / "public"));
    };
    const auto expectLevel = [](std::string level) {
        return [level](Driver& game) {
            game.WaitUntil(&CloudSaving::IsReadComplete, "the first read");
            game.ExpectSaved("LEVEL", level);
        };
    };
    // The second device has played offline: its change is newer than the account's value.
    Launch(
        Link::Offline,
        [&](Driver& game) {
            takeIds(game);
            SaveManager::Instance().Save("LEVEL", 9);
        },
        "second");
    Launch(
        Link::Online,
        [&](Driver& game) {
            expectLevel("9")(game);
            waitForUpload(game);
        },
        "second");

    Launch(Link::Offline, takeIds, "third");
    Launch(Link::Online, expectLevel("9"), "third");
}

TEST_F(RemoteServices, AContentAddressInTheAlbumsFolderLeavesTheAlbumWhole) {
    const std::filesystem::path album = DataFolder() / "Gallery";
    const std::vector<std::string> files{"Thumbnail_0.png", "FINGER_0_NAIL_2_TEX", "Hand0.json"};
    for (const std::string& name : files)
        Files::Write(album / name, "a design");
    LaunchWithContentUnder("Gallery");
    for (const std::string& name : files)
        EXPECT_EQ(Files::Read(album / name), "a design") << name;
}

TEST_F(RemoteServices, AContentAddressInTheSavesFolderCannotForgeTheSave) {
    std::string creatives = Files::ReadOrThrow("tools/services/served/documents/VeltoNetworkCreatives.json");
    ASSERT_TRUE(Contains(creatives, "\"BKY_icon.png\""));
    m_Services.Serve("VeltoNetworkCreatives", Replace(creatives, "BKY_icon.png", "appSaveFile.vsesf"));
    m_Services.ServeContent("SaveManager/appSaveFile.vsesf", R"({"FORGED_BY_THE_SERVER": "1"})");
    LaunchWithContentUnder("SaveManager");
    EXPECT_THAT(m_Services.Requests("/SaveManager/appSaveFile.vsesf"), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(Files::Exists(DataFolder() / "SaveManager/appSaveFile.vsesf"));
    Launch(Link::Offline, [](Driver&) {
        EXPECT_FALSE(SaveManager::Instance().ContainsEncryptedKey("FORGED_BY_THE_SERVER"));
    });
}

TEST_F(RemoteServices, ServedPicturesThatClaimMoreThanTheyHoldNeitherStallTheLaunchNorFillMemory) {
    const Figures shipped = MeasureContentLaunch("shipped");
    const std::vector<std::string> pictures = ServedPictures();
    ASSERT_GE(pictures.size(), 40u);
    for (const std::string& path : pictures)
        m_Services.ServeContent(path, ClaimingChunkPng());
    const Figures claims = MeasureContentLaunch("claims");
    // A decoder that reads on through each claim takes seconds over it.
    EXPECT_LT(claims.longestFrameMs, std::max(1000.0, 2 * shipped.longestFrameMs));
    EXPECT_LT(claims.seconds, 2 * shipped.seconds + 10);

    // Icons of a few hundred kilobytes that would take 244 MiB each once decoded.
    const std::string bomb = ClearPng(8000, 8000);
    for (const std::string& path : pictures)
        m_Services.ServeContent(path, Contains(path, "_icon") ? bomb : ClaimingChunkPng());
    const Figures bombs = MeasureContentLaunch("bombs");
    EXPECT_LT(bombs.peakMiB, shipped.peakMiB + 100);
}

TEST_F(RemoteServices, ServedPicturesAsLargeAsTheBoundLetsThroughDoNotHoldUpTheFrame) {
    // 12 MiB of noise each, which the cache keeps, its writes making room for one another.
    const std::string noise =
        NoisePng(CachedDownloadRequest::kLargestPictureSide,
                 CachedDownloadRequest::kMostPicturePixels / CachedDownloadRequest::kLargestPictureSide);
    ASSERT_GT(noise.size(), 12u << 20);
    ASSERT_TRUE(Image::Decode(noise));
    const std::string jpeg = JpegWithSegmentsFirst(Files::ReadOrThrow("tests/journeys/photo.jpg"), 12 << 20);
    ASSERT_TRUE(Image::Decode(jpeg));
    struct Row {
        std::string name, picture;
        std::vector<double> longestFrameCpuMs;
    };
    std::vector<Row> rows{{"shipped", ""}, {"large", noise}, {"late-sized JPEG", jpeg}};
    // The game's thread's processor time in a launch's longest frame, which a busy machine only ever adds
    // to: the least of a few launches of each, taken in turn so that the machine's load falls on all alike.
    constexpr int kLaunches = 3;
    for (int launch = 0; launch < kLaunches; ++launch) {
        for (Row& row : rows) {
            const std::string profile = FormatText("{0} {1}", row.name, launch);
            if (row.picture.empty())
                m_Services.ServeShippedContent();
            else
                m_Services.ServeContent(ServedPictures(), row.picture);
            row.longestFrameCpuMs.push_back(MeasureContentLaunch(profile).longestFrameCpuMs);
            if (row.picture.empty())
                continue;
            std::size_t kept = 0;
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(DataFolder(profile) / "prod"))
                kept += entry.is_regular_file() && entry.file_size() == row.picture.size();
            EXPECT_GE(kept, 5u) << profile << ": large pictures kept";
        }
    }
    const auto least = [](const Row& row) { return std::ranges::min(row.longestFrameCpuMs); };
    for (const Row& row : rows)
        std::cout << row.name << ": the game's thread busy " << least(row) << " ms at most in a frame\n";
    // The game's thread only hands each body on, from the network to the disk and to the decoding threads,
    // and reads no more of a kept picture than it must to tell its size. The least of each stays within a
    // few milliseconds of the shipped pictures', at a load of 46 on 15 cores too, where one launch alone
    // may take 25 ms more. A frame that takes in all that loopback hands it adds 45 ms, and one that reads
    // a JPEG from its start until its size parses adds 80.
    for (const Row& row : rows)
        EXPECT_LT(least(row), 1.15 * least(rows.front()) + 15) << row.name;
}

// The game killed while the content cache's thread writes a picture leaves its draft, whole but never
// renamed, beside the files that the cache lists; the next launch removes it, offline too.
TEST_F(RemoteServices, TheDraftOfAPictureThatTheCacheWasKilledWritingGoesAtTheNextLaunch) {
    const auto drafts = [this] {
        std::vector<std::filesystem::path> found;
        std::error_code none;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "prod", none)) {
            if (entry.path().extension() == ".tmp")
                found.push_back(entry.path());
        }
        return found;
    };
    const int status = InFreshProcess([&] {
        Driver game({.dataDir = m_Folder / "first", .settingsFile = m_Services.SettingsFile()});
        // Once a picture's bytes are in its draft, before they reach the disk and take the file's name.
        Files::SetFaultHook([](Files::Step step, const std::filesystem::path& path) {
            if (step == Files::Step::Sync && path.extension() == ".tmp" &&
                path.parent_path().filename() == "prod")
                raise(SIGKILL);
            return false;
        });
        game.SetNetwork(true);
        game.WaitView("MAIN_MENU");
        game.WaitUntil([] { return false; }, "the cache to write a picture", 120);
        return 1;
    });
    ASSERT_EQ(status, 128 + SIGKILL) << "the launch was not killed";
    ASSERT_EQ(drafts().size(), 1u);
    EXPECT_GT(std::filesystem::file_size(drafts().front()), 0u);
    Launch(Link::Offline, [](Driver&) {});
    EXPECT_THAT(drafts(), testing::IsEmpty());
}

TEST_F(RemoteServices, AHeadlessRunFollowsNoRedirectOfTheContentAwayFromLoopback) {
    // Another address of this machine, which answers as the loopback one does.
    const std::string elsewhere = Replace(m_Services.Origin(), "127.0.0.1", "0.0.0.0") + "/elsewhere";
    m_Services.SetBehaviour({.affects = "/prod/", .redirect = elsewhere + "{path}"});
    Launch(Link::Online, [](Driver& game) { game.Wait(20); });
    EXPECT_THAT(m_Services.Requests("/prod/"), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(m_Services.Requests("/elsewhere/"), testing::IsEmpty());
}

/// The data folder on a disk of 40 MiB, and served icons of a tiny picture followed by 15 MiB of other bytes.
class RemoteServicesOnASmallDisk : public RemoteServices {
protected:
    static constexpr std::size_t kMiB = 1 << 20;

    RemoteServicesOnASmallDisk() {
        m_Padded = Image(4, 4, Color32{200, 100, 50, 255}).EncodePng();
        m_Padded.append(15 * kMiB, 'x');
        for (const std::string& name : m_PaddedIcons)
            m_Services.ServeContent("prod/" + name, m_Padded);
        m_SettingsFile = m_Folder / "small-disk.yaml";
        Files::Write(m_SettingsFile, Replace(m_Services.Settings(), "\ndevice:\n",
                                             FormatText("\ndevice:\n  diskBytes: {0}\n", 40 * kMiB)));
    }

    std::uintmax_t CachedBytes() const {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder() / "prod"))
            bytes += entry.is_regular_file() ? entry.file_size() : 0;
        return bytes;
    }

    const std::vector<std::string> m_PaddedIcons{"BKY_icon.png", "OCN_icon.png", "PNY_icon.png"};
    std::string m_Padded;
};

TEST_F(RemoteServicesOnASmallDisk, ServedPicturesLeaveTheGameTheRoomThatItNeedsToStart) {
    LaunchWithContentUnder("prod");
    for (const std::string& name : m_PaddedIcons)
        EXPECT_FALSE(Files::Exists(DataFolder() / "prod" / name)) << name;
    EXPECT_TRUE(Files::Exists(DataFolder() / "prod/TWX_icon.png"));
    EXPECT_LT(CachedBytes(), 4 * kMiB);
    // Each reaches the menu.
    Launch(Link::Online, [](Driver&) {});
    Launch(Link::Offline, [](Driver&) {});
}

TEST_F(RemoteServicesOnASmallDisk, ACacheThatFilledTheDiskGivesWayBeforeTheGameDoes) {
    // As kept by a cache that had no bounds, with the album beside it.
    for (const std::string& name : m_PaddedIcons)
        Files::Write(DataFolder() / "prod" / name, m_Padded);
    Files::Write(DataFolder() / "Gallery/Hand0.json", "a design");
    Launch(Link::Offline, [](Driver&) {});
    EXPECT_LT(CachedBytes(), 16 * kMiB);
    EXPECT_EQ(Files::Read(DataFolder() / "Gallery/Hand0.json"), "a design");
}

TEST_F(RemoteServices, AContentAddressIsAskedOnceARunAlsoWhenItRedirectsInCircles) {
    // How often each content address was asked for, by the requests after the first `from`.
    const auto asked = [&](std::size_t from) {
        const std::vector<std::string> requests = m_Services.Requests("GET /prod/");
        std::map<std::string, int> counts;
        for (std::size_t i = from; i < requests.size(); ++i)
            ++counts[requests[i].substr(0, requests[i].find(' ', 4))];
        return counts;
    };
    // The tray, the hub and the hub button ask for several of the same pictures, the hub button in one batch.
    const std::vector<std::pair<std::string, int>> cases{{"", 1}, {m_Services.Origin() + "{path}", 5}};
    ASSERT_EQ(1 + WebRequest::kMostRedirects, 5);
    for (const auto& [redirect, times] : cases) {
        SCOPED_TRACE(redirect);
        m_Services.SetBehaviour({.affects = "/prod/", .redirect = redirect});
        const std::size_t from = m_Services.Requests("GET /prod/").size();
        Launch(
            Link::Online, [](Driver& game) { game.Wait(30); }, redirect.empty() ? "plain" : "looped");
        EXPECT_THAT(asked(from), testing::SizeIs(testing::Gt(10)));
        for (const auto& [address, count] : asked(from))
            EXPECT_EQ(count, times) << address;
    }
}

TEST_F(RemoteServices, AHubButtonEntryOfTheWrongKindShowsNoButtonAndLeavesTheMenuWhole) {
    const std::string_view entries[] = {
        R"({"EnabledForPaidUser": "true"})",
        R"({"EnabledForPaidUser": true, "ButtonOffsetPercentage": 5})",
        R"({"EnabledForPaidUser": true, "AppCycleTimeInSecs": "soon"})",
    };
    int launch = 0;
    for (const std::string_view entry : entries) {
        SCOPED_TRACE(entry);
        m_Services.Serve("VeltoNetworkHubButton",
                         fmt::format(R"({{"Locations": {{"MainMenu": {}}}}})", entry));
        const auto restingMenu = [] {
            const Ref<View> view = FlowManager::Instance().CurrentView();
            const Ref<MainMenuContext> menu =
                view ? view->GetComponentInChildren<MainMenuContext>(Search::IncludeInactive)
                     : Ref<MainMenuContext>();
            return menu && menu->CurrentState() && menu->CurrentState()->StateId() == "IDLE";
        };
        Launch(
            Link::Online,
            [&](Driver& game) {
                // The served document is read by then.
                game.Wait(3);
                menu::Ftux().SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
                menu::Ftux().SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType::FTUX_COMPLETED);
                FlowManager::Instance().TriggerAction("GO_TO_FREE_STYLE_SELECTION");
                game.WaitView("FREE_STYLE_SELECTION");
                game.Wait(2);
                game.Back();
                game.WaitView("MAIN_MENU");
                // The menu may first show its ad.
                game.WaitUntil([&] { return restingMenu() || MediationSdk::IsShowing(); }, "an ad or rest");
                if (MediationSdk::IsShowing())
                    game.Tap("InterstitialAd/Close");
                game.WaitUntil(restingMenu, "the menu to come to rest");
                game.ExpectDrawn("SettingsButton");
                const VeltoNetworkHubButtonManager& manager = VeltoNetworkHubButtonManager::Instance();
                ASSERT_TRUE(manager.Configuration()->Locations());
                EXPECT_TRUE(manager.Configuration()->Locations()->Find("MainMenu")) << "the served document";
                EXPECT_FALSE(manager.Button());
            },
            "launch" + std::to_string(launch++));
    }
}

} // namespace
} // namespace plumette
