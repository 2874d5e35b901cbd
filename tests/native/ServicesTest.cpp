/*
 * Drives the native services, from popups and permissions to the gallery, web pages and deep
 * links, on a simulated device and checks what the player would meet. Each test builds a
 * TestPlatform first, then sets up device facts, clock, network or test assets before the service
 * that reads them is used. Dialogs are mostly answered through Answer, which also steps frames
 * because results arrive later. Effects are read back from shared places such as SystemDialogs,
 * Browser::History, the Pictures folder and the captured log.
 */
#include "base/Files.h"
#include "content/localisation/LocalizationService.h"
#include "data/saving/SaveManager.h"
#include "engine/Application.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "framework/flow/FlowManager.h"
#include "framework/startup/AppInitializer.h"
#include "native/NativeUtilitiesInitializer.h"
#include "native/Utils.h"
#include "native/images/NativeImageManager.h"
#include "native/links/DeepLinkHandler.h"
#include "native/links/DeepLinkManager.h"
#include "native/permissions/OBBDownloaderView.h"
#include "native/webview/NativeWebViewManager.h"
#include "platform/desktop/Browser.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/network/Network.h"
#include "platform/plugins/GalleryPlugin.h"
#include "platform/plugins/UtilitiesPlugin.h"
#include "platform/storage/Folders.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace testing;
using PermissionsPlugin::kAllowButton;
using PermissionsPlugin::kDenyButton;

/// Presses a button of the dialog that is showing, lets the answer arrive, and returns the dialog's message.
std::string Answer(int button) {
    // The text is copied before the press, since afterwards Current may be null or already the
    // next dialog. With no dialog showing, the result is empty.
    const std::string message = SystemDialogs::Current() ? SystemDialogs::Current()->message : "";
    SystemDialogs::Press(button);
    StepFrames(3);
    return message;
}

// A popup needs button 0 before it appears: with only button 1 set, the first Show puts up
// nothing, yet the same proxy can be shown again once button 0 is there.
TEST(NativePopup, RunsThePressedButtonAndRemovesItsProxy) {
    TestPlatform platform;
    const auto popup = Spawn<NativePopupProxy>();
    std::string pressed;
    popup->Message = "Sure?";
    popup->SetButton(1, "Yes", [&] { pressed += "yes"; });
    popup->Show();
    EXPECT_FALSE(SystemDialogs::Current());

    popup->SetButton(0, "No", [&] { pressed += "no"; });
    popup->Show();
    // Neither a cancel nor a press reported for index 7, which has no button, may close the dialog
    // or run a callback.
    SystemDialogs::Cancel();
    popup->OnNativePopupOtherButton("7");
    ASSERT_TRUE(SystemDialogs::Current());
    // Buttons are listed by index, not in the order they were set: Yes came first but has index 1,
    // so it follows No.
    EXPECT_THAT(SystemDialogs::Current()->buttons, ElementsAre("No", "Yes"));
    Answer(1);
    EXPECT_EQ(pressed, "yes");
    EXPECT_FALSE(popup);
}

// Each refusal logs one error. The first call has a title but an empty cancel text; the second has
// a cancel text but neither title nor message.
TEST(NativePopup, NeedsACancelButtonAndSomethingToSay) {
    TestPlatform platform;
    LogCapture log;
    Utils::ShowNativePopup("Title", "", "", {}, nullptr, false);
    Utils::ShowNativePopup("", "", "OK", {}, nullptr, false);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cancel button"), HasSubstr("title or a message")));
    EXPECT_FALSE(SystemDialogs::Current());
}

TEST(FreeSpaceStep, StopsOnlyBelowTheRequiredSpace) {
    TestPlatform platform;
    AddTestAsset("settings/Initialization/FrameworkSettings.yaml",
                 "{type: FrameworkSettings, m_Settings: [{type: NativeUtilitiesSettings, "
                 "m_RequiredFreeSpace: 1000}]}");
    std::string outcome;
    // The listeners are added before Initialize because a step with enough space succeeds within
    // that call; one added later would miss it.
    const auto start = [&](std::int64_t freeBytes) {
        DeviceInfo::Facts().freeBytes = freeBytes;
        const auto step = SettingsAsset::Create<NativeUtilitiesInitializer>();
        step->Succeeded.Add([&] { outcome += "started "; });
        step->Failed.Add([&] { outcome += "failed "; });
        step->Initialize();
        return step;
    };

    // With 999 of the required 1000 bytes the step waits at its dialog and reports nothing until
    // the answer; exactly 1000 is enough to start.
    const auto tooFull = start(999);
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(Answer(0), "NO_MEMORY_POPUP_MSG");
    start(1000);
    EXPECT_EQ(outcome, "failed started ");
}

class PermissionGate : public Test {
protected:
    // The member m_Platform is built before this body runs, so the launcher scene, which a grant
    // loads, is added to a running platform.
    PermissionGate() {
        InitializationSceneLoader::SetIsEnabled(false);
        AddTestAsset("scenes/AppLauncher.yaml", "- name: Launcher");
    }

    static Ref<OBBDownloaderView> Open() {
        const auto gate = Spawn<OBBDownloaderView>();
        StepFrames(3);
        return gate;
    }

    TestPlatform m_Platform{"device: {apiLevel: 28}"};
};

// Within one launch the gate's explanation (button 0) alternates with the system's request
// (kDenyButton). The second refusal brings the notice about the application settings, and quitting
// waits until that is answered.
TEST_F(PermissionGate, QuitsAfterTwoRefusalsAndOnALaterLaunchAfterOne) {
    const auto gate = Open();
    EXPECT_THAT(Answer(0), EndsWith("necessary permissions enabled."));
    Answer(kDenyButton);
    EXPECT_THAT(Answer(0), EndsWith("necessary permissions enabled."));
    Answer(kDenyButton);
    EXPECT_FALSE(Application::TakeRequests().quit);
    EXPECT_THAT(Answer(0), HasSubstr("go to the application settings"));
    EXPECT_TRUE(Application::TakeRequests().quit);

    // A new gate on the same platform plays the later launch. The explanation was answered before,
    // so the request comes first, and a single refusal leads to the settings notice.
    DestroyNow(&gate->Object());
    DeviceInfo::Facts().locale = "de-DE";
    Open();
    Answer(kDenyButton);
    EXPECT_THAT(Answer(0), HasSubstr("Bitte überprüfe"));
    EXPECT_TRUE(Application::TakeRequests().quit);
}

// The gate has texts of its own for a dozen languages; any other language reads English.
TEST_F(PermissionGate, SpeaksTheSystemLanguageWhereItHasItsTextsAndEnglishElsewhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr-FR", "L'application ne peut fonctionner si les autorisations requises ne sont pas activées."},
        {"zh-Hans-CN", "若不启动必要的许可，该应用将无法运行。"},
        {"zh-Hant-TW", "本應用程式需要在所需權限都已啟用的狀態下才能進行。"},
        {"nl-NL", "De applicatie werkt niet zonder de vereiste toestemmingen."},
        {"ja-JP", "The application cannot run without the necessary permissions enabled."},
        {"ko-KR", "The application cannot run without the necessary permissions enabled."},
    };
    for (const auto& [locale, justification] : cases) {
        SCOPED_TRACE(locale);
        DeviceInfo::Facts().locale = locale;
        const auto gate = Open();
        ASSERT_TRUE(SystemDialogs::Current());
        EXPECT_EQ(SystemDialogs::Current()->message, justification);
        // Unanswered, so that the next launch explains again.
        DestroyNow(&gate->Object());
        // Clears a dialog that the destroyed gate may have left behind, so that the next pass
        // reads its own gate's message.
        Answer(0);
    }
}

// The listener counts loads over both launches: one for the grant, and a second after the restart,
// when the remembered grant leads to the launcher without a dialog.
TEST_F(PermissionGate, AGrantLoadsTheLauncherOnceAndIsRemembered) {
    int loads = 0;
    const Tracked listener;
    Scenes::SceneLoaded().Add(&listener, [&] { ++loads; });
    const auto gate = Open();
    Answer(0);
    Answer(kAllowButton);
    EXPECT_TRUE(Scenes::FindObject("Launcher"));
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(gate);

    m_Platform.Restart();
    Open();
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(SystemDialogs::Current());
}

TEST(PermissionsGuide, FramesTheDialogAndClosesOnTheAnswer) {
    TestPlatform platform;
    // Without one the camera is restricted, and nothing is asked.
    DeviceInfo::Facts().hasCamera = true;
    InitializationSceneLoader::SetIsEnabled(false);
    AddTestAsset("configs/GuideFlow.xml", R"(
<flow>
  <action key="CLOSE"/>
  <action key="ASK" view="GUIDE" popup="true"/>
  <view key="HALL" name="Hall"/>
  <view key="GUIDE" name="Guide"/>
</flow>)");
    AddTestAsset("scenes/Hall.yaml", "- {name: Hall, components: {View: }}");
    AddTestAsset("scenes/Guide.yaml", R"(
- name: Guide
  components:
    PermissionsGuide: {m_TopText: ./Top, m_BottomText: ./Bottom, m_LeftText: ./Left, m_RightText: ./Right}
  children:
    - {name: Top, components: {BoxCollider: }}
    - {name: Bottom, components: {BoxCollider: }}
    - {name: Left, components: {BoxCollider: }}
    - {name: Right, components: {BoxCollider: }})");
    auto& flow = FlowManager::Instance();
    flow.Launch("GuideFlow", "HALL");
    StepSeconds(1);
    flow.TriggerAction("ASK");
    StepSeconds(1);

    // The bounds are copied while the guide is open, before the answer closes it. With the origin
    // in the middle, a view of 1024 by 768 units ends at 384 above and at -512 on the left.
    const Bounds top = ComponentAt<BoxCollider>("Guide/Top").WorldBounds();
    const Bounds left = ComponentAt<BoxCollider>("Guide/Left").WorldBounds();
    EXPECT_NEAR(top.Min().y, Permissions::NativePopupBounds.Max().y, 0.01f);
    EXPECT_NEAR(top.Max().y, 384, 0.01f);
    EXPECT_NEAR(left.Min().x, -512, 0.01f);
    EXPECT_NEAR(left.Max().x, Permissions::NativePopupBounds.Min().x, 0.01f);

    EXPECT_THAT(Answer(kDenyButton), HasSubstr("camera"));
    EXPECT_TRUE(StepUntil([&] { return flow.CurrentViewKey() == "HALL"; }));
}

class Gallery : public Test {
protected:
    using enum NativeImageManager::eImageSaveResult;

    // The clock is set in UTC but files are named in local time: 13:07:09 on 5 March is 14:07:09
    // in Paris, one hour ahead in winter. An exception from the manager passes on to the test and
    // skips the frames.
    void Save(std::string name) {
        DeviceInfo::Facts().timeZone = "Europe/Paris";
        Clock::Set(DateTime(2024, 3, 5, 13, 7, 9));
        auto& manager = NativeImageManager::Instance();
        // Assigned, not added, so repeated saves in one test do not record a result twice.
        manager.ImageSaveResultCallback = [this](NativeImageManager::eImageSaveResult result) {
            m_Results.push_back(result);
        };
        manager.SaveImageToLibrary(Texture::Create(m_Picture), std::move(name));
        StepFrames(2);
    }

    TestPlatform m_Platform;
    const Image m_Picture{3, 2, Color32(10, 20, 30)};
    std::vector<NativeImageManager::eImageSaveResult> m_Results;
};

TEST_F(Gallery, WritesAPngNamedByLocalTimeWithoutAsking) {
    // Both kinds of slash become underscores, so the name stays a single file in the Sharing
    // folder instead of pointing to its parent.
    Save("../My\\Design");
    EXPECT_THAT(m_Results, ElementsAre(SUCCESS));
    EXPECT_EQ(Image::Load(Folders::Pictures() / "Sharing/.._My_Design2024-03-05_14-07-09.png"), m_Picture);
}

// A parent finds the picture by the name that the game shows: what cannot be seen stays out of the file's.
TEST_F(Gallery, NamesTheFileWithoutInvisibleFormatCharacters) {
    const std::string saved = "2024-03-05_14-07-09.png";
    // Lists the saved files, then empties the folder, so that each case finds only its own file.
    const auto fileNames = [] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folders::Pictures() / "Sharing"))
            names.push_back(entry.path().filename().string());
        std::filesystem::remove_all(Folders::Pictures() / "Sharing");
        return names;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"My\u200BDesign", "MyDesign"},             // zero-width space
        {"My\u200CDe\u200Dsign\u2060", "MyDesign"}, // zero-width non-joiner, joiner, word joiner
        {"\uFEFFMy Design", "My Design"},           // byte-order mark; the blank stays
        {"Nail\u00ADart", "Nailart"},               // soft hyphen
        {"\u200FMy\u200E \u202BDesign\u202C \u2067x\u2069", "My Design x"}, // direction marks
        {"Mes\u00A0dessins ébauchés", "Mes\u00A0dessins ébauchés"},
    };
    for (const auto& [name, fileName] : cases) {
        Save(name);
        EXPECT_THAT(fileNames(), ElementsAre(fileName + saved)) << name;
    }

    SaveManager::PrewarmInstance();
    LocalizationService localization;
    localization.SetLocale(*Locale::Parse("ja"));
    const std::string japanese = localization.GetText("SHARING_EMAIL_ATTACHMENT_NAME");
    // Without a zero-width space in the shipped text, the check below would no longer test its
    // removal.
    ASSERT_THAT(japanese, HasSubstr("\u200B"));
    Save(japanese);
    EXPECT_THAT(fileNames(), ElementsAre("わたしのネイルデザイン " + saved));
}

// The Pictures folder is the parent's: a folder there at the name of the picture's draft is left as it is,
// and the picture is saved all the same.
TEST_F(Gallery, AFolderAtTheNameOfTheDraftIsLeftAsItIs) {
    // The draft's name is the picture's full name plus .tmp, so this folder stands exactly where
    // the draft would go.
    const std::filesystem::path sharing = Folders::Pictures() / "Sharing",
                                folder = sharing / "Design2024-03-05_14-07-09.png.tmp";
    Files::Write(folder / "kept", "the parent's");
    Save("Design");
    EXPECT_THAT(m_Results, ElementsAre(SUCCESS));
    EXPECT_EQ(Image::Load(sharing / "Design2024-03-05_14-07-09.png"), m_Picture);
    EXPECT_EQ(Files::Read(folder / "kept"), "the parent's");
    // Two entries, the picture and the folder, mean that no other draft is left over.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sharing), {}), 2);
}

TEST_F(Gallery, AsksFirstAtApiLevel28) {
    DeviceInfo::Facts().apiLevel = 28;
    std::vector<Permissions::eStatusType> answers;
    NativeImageManager::Instance().OnPhotosAuthorization.Add(
        [&](Permissions::eStatusType status) { answers.push_back(status); });
    // Neither answer saves the picture: a refusal and a grant are only reported, and the caller
    // has to save again. The second round asks anew although the first was refused.
    for (const int button : {kDenyButton, kAllowButton}) {
        Save("Design");
        Answer(button);
    }
    EXPECT_THAT(answers, ElementsAre(Permissions::eStatusType::DENIED, Permissions::eStatusType::GRANTED));
    EXPECT_FALSE(std::filesystem::exists(Folders::Pictures()));

    // The manager still knows the name of the waiting picture, here Design. The single SUCCESS
    // shows that the two earlier attempts reported no result.
    Save(NativeImageManager::Instance().ImageToSaveName());
    EXPECT_THAT(m_Results, ElementsAre(SUCCESS));
    EXPECT_TRUE(Image::Load(Folders::Pictures() / "Sharing/Design2024-03-05_14-07-09.png"));
}

TEST_F(Gallery, AMissingFolderSavesNothingAndAnUnwritableOneThrowsToTheCaller) {
    LogCapture log;
    GalleryPlugin::SetPhotoGalleryPath({});
    Save("Design");
    EXPECT_TRUE(m_Results.empty());
    EXPECT_TRUE(log.errors.empty());

    // A file stands where the folder would be made.
    GalleryPlugin::SetPhotoGalleryPath(Folders::Data() / "device-id");
    ASSERT_TRUE(std::filesystem::is_regular_file(Folders::Data() / "device-id"));
    EXPECT_THROW(Save("Design"), std::exception);
    EXPECT_TRUE(m_Results.empty());

    // The text must match exactly: lower-case success is not SUCCESS, so it is logged and counts
    // as FAILURE. The callback from the last Save is still set and records it.
    NativeImageManager::Instance().SaveResult("success");
    EXPECT_THAT(m_Results, ElementsAre(FAILURE));
    EXPECT_TRUE(log.Contains("The result: success for saving an image on the device isn't valid"));
}

class WebView : public Test {
protected:
    void Open(const std::string& url, std::string name) {
        NativeWebViewManager::Instance().OpenNativeWebView(
            url, {NativeWebViewOption::OnClose([=, this] { m_Events.push_back(name + " closed"); }),
                  NativeWebViewOption::OnTimeout([=, this] { m_Events.push_back(name + " timed out"); })});
        StepFrames(2);
    }

    TestPlatform m_Platform;
    std::vector<std::string> m_Events;
};

// One close has to be enough for two opened pages. The second page is opened without callbacks,
// because a close callback is still waiting for the first.
TEST_F(WebView, GivesMultiTouchBackAfterTwoOpensAndOneClose) {
    Network::SetOnline(true);
    Open("https://example.com/a", "first");
    // Until the close, a second close callback is refused before anything is shown.
    EXPECT_THROW(Open("https://example.com/x", "refused"), std::invalid_argument);
    NativeWebViewManager::Instance().OpenNativeWebView("https://example.com/b");
    StepFrames(2);
    NativeWebViewManager::Instance().HandleWebViewCallback("close");
    // No frame has passed since the close and multi-touch is still off; it returns once Answer has
    // pressed the button and stepped.
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    EXPECT_THAT(Browser::History(), ElementsAre("https://example.com/a", "https://example.com/b"));

    Answer(0);
    EXPECT_THAT(m_Events, ElementsAre("first closed"));
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
    EXPECT_FALSE(NativeWebViewManager::Instance().IsWebViewOpen());
    EXPECT_FALSE(SystemDialogs::Current());
}

// The platform starts offline. The timeout is reported before the close, and the browser is not
// asked for the page.
TEST_F(WebView, TimesOutOfflineAndCloses) {
    Open("https://example.com", "page");
    EXPECT_THAT(m_Events, ElementsAre("page timed out", "page closed"));
    EXPECT_THAT(Browser::History(), IsEmpty());
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
}

TEST_F(WebView, RefusesHostsOffTheWhiteList) {
    AddTestAsset("configs/Configs/NativeWebView.json", R"({"Whitelist": ["velto.example"]})");
    Network::SetOnline(true);
    // What stands before the @ is user information, so the host is other.example, which is not
    // listed. A name below a listed host, as in the next link, is let through.
    Open("https://velto.example@other.example/", "stranger");
    EXPECT_THAT(m_Events, ElementsAre("stranger closed"));
    Open("https://help.velto.example/", "help");
    EXPECT_THAT(Browser::History(), ElementsAre("https://help.velto.example/"));
}

TEST(DeepLinks, AreRoutedByHostAndSegmentCount) {
    using namespace DeepLinkHandler;
    // Static, because the leading plus turns the handlers into plain function pointers, which
    // cannot capture a local.
    static std::string called;
    TestPlatform platform;
    Declare(
        "s://h", "Test:One", +[](int number) { called = fmt::format("one {}", number); });
    Declare(
        "s://h", "Test:Two", +[](const std::string& a, std::string b) { called = "two " + a + "," + b; });
    Declare(
        "s://all", "Test:All", +[](std::string path) { called = "all " + path; }, Routing::OverrideHandlers);
    DeepLinkManager::PrewarmInstance();

    const std::pair<const char*, const char*> cases[] = {
        {"s://h/a/b", "two a,b"},
        {" s://h//7//?x=1 ", "one 7"},
        {R"({"url": "s://all/a/b%20c/d"})", "all a/b c/d"},
        {"s://h/a/b/c", "No Handler for s://h takes 3 parameters!"},
        {"s://h/x", "parameters do not match signature for Uri: s://h/x"},
        {"t://h/1", "unexpected scheme (t://h/1)"},
        {"s://g/1", "unexpected host (s://g/1)"},
        {"s://h/a b", "malformed deep link"},
        {"words", "Invalid Uri Format"},
    };
    for (const auto& [link, expected] : cases) {
        LogCapture log;
        called.clear();
        UtilitiesPlugin::DeliverLink(link);
        StepFrames();
        // A logged error is compared in place of called, so a link that should reach its handler
        // must also log no error.
        EXPECT_THAT(log.errors.empty() ? called : log.errors.back(), HasSubstr(expected)) << link;
    }

    LogCapture log;
    Declare(
        "s://h", "Test:Again", +[](float) {});
    Declare(
        "s://all", "Test:Late", +[] {});
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("Test:Again will not be called"), HasSubstr("Test:Late will never")));
}

} // namespace
} // namespace plumette
