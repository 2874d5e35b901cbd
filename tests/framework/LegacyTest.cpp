#include "engine/assets/AssetBundle.h"
#include "framework/legacy/Plist.h"
#include "framework/legacy/WWW.h"
#include "platform/network/Network.h"
#include "support/LocalServer.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

TEST(Legacy, EscapesInBothStyles) {
    EXPECT_EQ(WWW::EscapeURL("a b&é"), "a+b%26%c3%a9");
    EXPECT_EQ(WWWTranscoder::QPEncode("a b&c"), "a_b=26c");
    EXPECT_EQ(WWW::UnEscapeURL("a+%zz%26%4"), "a ?&%4");
}

TEST(Legacy, PostsWithoutReservedHeadersAndDecodesTheAnswersCharset) {
    TestPlatform platform;
    Network::SetOnline(true);
    LocalServer server;
    server->Post("/", [](const httplib::Request& request, httplib::Response& response) {
        const std::string echo =
            request.body + request.get_header_value("Cookie") + request.get_header_value("X-Mood");
        response.set_content(echo + "\xE9", "text/plain; charset=ISO-8859-1");
    });

    server->Post("/odd", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body, "text/plain; Charset=X-Plumette-7; format=flowed");
    });

    const WWW download(server.Url("/"), "c", {{"Cookie", "secret"}, {"X-Mood", "af"}});
    EXPECT_THROW(download.Text(), std::logic_error);
    ASSERT_TRUE(StepUntil([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Text(), "café");

    const WWW odd(server.Url("/odd"), "caf\xC3\xA9");
    ASSERT_TRUE(StepUntil([&] { return odd.IsDone(); }));
    const LogCapture log;
    EXPECT_EQ(odd.Text(), "café");
    EXPECT_TRUE(log.Contains("Unsupported encoding: 'X-Plumette-7'")) << testing::PrintToString(log.lines);
}

TEST(Legacy, MakesABundleOfTheBodyButNoSound) {
    TestPlatform platform;
    Network::SetOnline(true);
    LocalServer server;
    server->Get("/extras.bundle", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("- {key: Overlay, path: Menu/Overlay}", "text/yaml");
    });
    server->Get("/broken.bundle", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{key: [", "text/yaml");
    });

    const WWW download(server.Url("/extras.bundle?v=2"));
    EXPECT_THROW(download.GetAssetBundle(), std::logic_error);
    ASSERT_TRUE(StepUntil([&] { return download.IsDone(); }));
    const auto bundle = download.GetAssetBundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "extras");
    EXPECT_EQ(bundle->Locate("Overlay"), "Menu/Overlay");
    EXPECT_THROW(download.GetAudioClip(), std::logic_error);
    EXPECT_THROW(download.GetAudioClipCompressed(), std::logic_error);
    EXPECT_EQ(download.OggVorbis(), nullptr);

    const LogCapture log;
    const WWW broken(server.Url("/broken.bundle"));
    ASSERT_TRUE(StepUntil([&] { return broken.IsDone(); }));
    EXPECT_EQ(broken.GetAssetBundle(), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Legacy, BuildsPropertyLists) {
    PlistArray names;
    names.Add(PlistString("a&b"));
    PlistDictionary root;
    root.Add("Names", names);
    EXPECT_EQ(root.ToString(), "<dict><key>Names</key><array><string>a&amp;b</string></array></dict>");
    EXPECT_FALSE(root.Contains("a&b"));
}

} // namespace
} // namespace plumette
