/*
 * Checks what the program finds out about its device: screen class, size, locale, safe area, free
 * space, network and whether it belongs to staff. The facts come from a TestPlatform and static
 * setters, and the code under test is asked afterwards. Network answers arrive while frames are
 * stepped. StaffCheck uses a local HTTPS server and counts both the requests that reach it and the
 * completions reported.
 */
#include "native/device/Device.h"
#include "data/server/DataServerRequest.h"
#include "engine/Application.h"
#include "engine/render/Screen.h"
#include "native/Bridges.h"
#include "native/Utils.h"
#include "native/device/HardwareManager.h"
#include "native/device/NetworkFileRequest.h"
#include "native/device/ScreenSafeArea.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/PlatformSettings.h"
#include "platform/device/DeviceInfo.h"
#include "support/LocalServer.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

TEST(HardwareManager, ClassifiesTheScreenByItsLongSide) {
    using enum HardwareManager::eScreenResolutionType;
    const std::pair<IVec2, HardwareManager::eScreenResolutionType> cases[] = {{{480, 320}, REZ_1X},
                                                                              {{481, 320}, REZ_2X},
                                                                              {{1536, 1152}, REZ_2X},
                                                                              {{1536, 2048}, REZ_4X},
                                                                              {{1280, 961}, REZ_2X}};
    for (const auto& [size, expected] : cases) {
        TestPlatform platform;
        Screen::SetSize(size);
        const auto& hardware = HardwareManager::Instance();
        EXPECT_EQ(hardware.ScreenResolutionType(), expected) << size.x;
        // 1536 by 2048 also passes, so the ratio is the long side over the short one, however the
        // screen is turned.
        EXPECT_GT(hardware.ScreenRatio(), 1.3f) << size.x;
        EXPECT_TRUE(hardware.IsTablet()) << size.x;
    }
}

TEST(HardwareManager, ATabletIsLargerThanSixInches) {
    TestPlatform platform;
    Screen::SetSize({960, 720});
    // The diagonal of 960 by 720 is 1200 pixels: exactly 6 inches at 200 dpi, which is not enough,
    // and 6.03 at 199. A density of 0 gives no size and counts as no tablet.
    for (const auto& [dpi, isTablet] : {std::pair{200.0f, false}, {199.0f, true}, {0.0f, false}}) {
        DeviceInfo::Facts().dpi = dpi;
        EXPECT_EQ(HardwareManager::Instance().IsTablet(), isTablet) << dpi;
    }
}

TEST(HardwareManager, NormalisesLocaleAndSystemVersion) {
    // "in" is the old code for Indonesian and becomes "id". Hyphens turn into underscores and the
    // script is kept.
    for (const auto& [tag, expected] :
         {std::pair{"in-ID", "id_ID"}, {"zh-Hant-TW", "zh_Hant_TW"}, {"zh-Hans", "zh_Hans"}}) {
        TestPlatform platform(fmt::format("device: {{locale: {}, memoryMegabytes: 512}}", tag));
        EXPECT_EQ(HardwareManager::Instance().HardwareLocale(), expected);
        EXPECT_EQ(HardwareManager::Instance().GetOSVersion(), "10");
        EXPECT_TRUE(HardwareManager::Instance().IsLowEndDevice());
    }
}

TEST(ScreenSafeArea, SymmetricInsetsTakeTheLargerSide) {
    Screen::SetSize({1600, 800});
    Application::SetSafeArea({80, 0, 1520, 780});
    // The gap of 800 - 780 = 20 lies at the far end of its axis, so only the symmetric insets show
    // it.
    EXPECT_EQ(ScreenSafeArea::Insets(), IVec2(80, 0));
    EXPECT_EQ(ScreenSafeArea::SymmetricInsets(), IVec2(80, 20));
    // 80 pixels are taken from both sides: (1600 - 160) / 1600 = 0.9.
    EXPECT_FLOAT_EQ(ScreenSafeArea::NormalizedSymmetricSize().x, 0.9f);
}

TEST(Utils, ReportsWholeMegabytesAndFallsBackToTheLanguage) {
    // One byte short of 2 MB, so the result must be rounded down to 1. The locale has no country,
    // which leaves the language.
    TestPlatform platform("device: {freeBytes: 2097151, locale: fr}");
    EXPECT_EQ(Utils::GetPreciseDeviceFreeSpace(), 1);
    EXPECT_EQ(NativeLocale::GetCountryCode(), "fr");
}

TEST(Utils, ClearsDataOnStaffDevicesOnly) {
    TestPlatform platform;
    ASSERT_TRUE(Utils::CreateLocalFile(Utils::PersistentDataPath(), "save", "1"));
    Utils::ClearData();
    EXPECT_TRUE(Utils::HasInternalFile(Utils::PersistentDataPath(), "save"));
    // Only the device name changes between the two calls, so it decides whether the file goes.
    DeviceInfo::Facts().name = "Test VELTO 3";
    Utils::ClearData();
    EXPECT_FALSE(Utils::HasInternalFile(Utils::PersistentDataPath(), "save"));
}

TEST(Reachability, FollowsTheNetworkAndReportsEachChangeOnce) {
    TestPlatform platform;
    Network::SetOnline(true);
    auto& reachability = VeltoInternetReachability::Instance();
    std::vector<bool> changes;
    const Callback<bool> listener = [&](bool reachable) { changes.push_back(reachable); };
    reachability.RegisterCallback(listener);
    // Registered twice on purpose: a change must still be reported once.
    reachability.RegisterCallback(listener);
    // The network is on, but nothing counts as reachable before a frame has run.
    EXPECT_FALSE(reachability.IsInternetReachable());

    StepFrames(3);
    reachability.InternetIsReachableCallback("true");
    Network::SetOnline(false);
    StepFrames(3);
    // This answer comes after the network has gone and must not turn the state back, so the list
    // ends with false.
    reachability.InternetIsReachableCallback("True");
    EXPECT_THAT(changes, ElementsAre(true, false));
}

class StaffCheck : public testing::Test {
protected:
    StaffCheck() {
        m_Server->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ++m_Hits;
            response.status = request.path == "/internaldevice.json" ? 200 : 404;
        });
        const std::string marker = m_Server.Url("/internaldevice.json");
        // The first address answers 404 and the second serves the marker. The third is there to
        // show that the search stops before it.
        PlatformSettings::SetList("staff.hostUrls", {m_Server.Url("/missing"), marker, marker});
        Network::SetOnline(true);
        Device::FileRequestComplete().Add(&m_Listener, [this] { ++m_Completions; });
    }

    // The handler raises this on a thread of the server, hence the atomic. Standing before
    // m_Server, it is destroyed after it.
    std::atomic<int> m_Hits = 0;
    int m_Completions = 0;
    LocalServer m_Server{LocalServer::Scheme::Https};
    TestPlatform m_Platform;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(StaffCheck, PassesAtTheFirstAddressThatServesTheMarkerWithThePinnedKey) {
    PlatformSettings::Set("staff.publicKey", m_Server.PublicKey());
    Device::UpdateStatus();
    // Called while the first check is still running, it joins that one: there is a single
    // completion.
    Device::UpdateStatus();
    ASSERT_TRUE(StepUntil([] { return Device::IsInternal(); }));
    EXPECT_EQ(m_Completions, 1);

    // The result is known by now, so the call completes at once and sends no request. The two hits
    // are those of the missing address and the first marker.
    Device::UpdateStatus();
    EXPECT_EQ(m_Completions, 2);
    EXPECT_EQ(m_Hits, 2);
}

TEST_F(StaffCheck, FailsForAnotherKey) {
    Device::UpdateStatus();
    ASSERT_TRUE(StepUntil([this] { return m_Completions > 0; }));
    EXPECT_FALSE(Device::IsInternal());
    // The key is checked before the request is sent, so the handler is never reached.
    EXPECT_EQ(m_Hits, 0);
}

TEST_F(StaffCheck, OnACarrierNetworkOnlyTheMarkerFileCounts) {
    Network::ForceReachability(NetworkReachability::CarrierNetwork);
    Device::UpdateStatus();
    // No frame is stepped: on this kind of network the check ends within the call.
    EXPECT_EQ(m_Completions, 1);
    EXPECT_FALSE(Device::IsInternal());
    Utils::CreateLocalFile(".VeltoGameFiles", "internaldevice.json", "{}");
    // The file counts as soon as it exists, without another UpdateStatus.
    EXPECT_TRUE(Device::IsInternal());
}

TEST_F(StaffCheck, TheDocumentReplacesOnlyWhatItNames) {
    NetworkConfiguration configuration;
    configuration.OnDataServerResponse({.Data = R"({"PublicKey": "AB"})"});
    EXPECT_EQ(configuration.PublicKey(), "AB");
    EXPECT_EQ(configuration.HostUrls().size(), 3u);
    configuration.OnDataServerResponse({.Data = R"({"HostUrls": ["https://x"]})"});
    // The second document names no key, and "AB" from the first is gone. A document is laid over
    // the platform settings, not over the one before it.
    EXPECT_EQ(configuration.PublicKey(), PlatformSettings::Text("staff.publicKey"));
    EXPECT_THAT(configuration.HostUrls(), ElementsAre("https://x"));
}

} // namespace
} // namespace plumette
