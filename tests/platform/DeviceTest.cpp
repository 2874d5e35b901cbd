/*
 * Checks how the platform layer meets the machine it runs on: time, the locale in the environment,
 * web addresses handed to an opener program, domain lists and the install referrer. A test sets up
 * the surroundings first (environment variables, a temporary folder, settings), then builds the
 * platform over them and asks it questions. Answers that come from a started process or a later
 * frame are awaited by stepping frames until a file, a dialog or a log line shows them. The
 * environment belongs to the whole process, so the order of setting it and building the platform
 * matters.
 */
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "engine/scene/World.h"
#include "platform/desktop/Browser.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/plugins/LocalePlugin.h"
#include "platform/plugins/StorePlugins.h"
#include "platform/plugins/WebViewPlugin.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <signal.h>

#include <array>
#include <cstdlib>
#include <thread>

namespace plumette {
namespace {

TEST(Clock, HeadlessItMovesOnlyWithFramesAndByHand) {
    TestPlatform platform;
    Clock::Set(DateTime(2024, 3, 5, 12, 0, 0));
    // Eight frames of 0.25 s make exactly 2 s, with no rounding, as 0.25 has an exact binary form.
    for (int frame = 0; frame < 8; ++frame)
        World::Step(0.25f);
    Clock::Advance(TimeSpan::FromHours(12));
    // Noon plus 2 s of frames plus 12 h by hand gives 00:00:02 on the next day.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 6, 0, 0, 2));
    // The 12 hours moved by hand change the date but not the running time, which counts the
    // frames' 2 s alone.
    EXPECT_EQ(Clock::SecondsSinceStart(), 2);
}

TEST(Clock, LocalTimeKnowsSummerTime) {
    TestPlatform platform;
    // Paris is one hour ahead of UTC in January and two in July, so the same noon becomes 13:00 or
    // 14:00. A fixed offset would fail one of the two.
    DeviceInfo::Facts().timeZone = "Europe/Paris";
    EXPECT_EQ(Clock::ToLocal(DateTime(2024, 1, 1, 12)), DateTime(2024, 1, 1, 13));
    EXPECT_EQ(Clock::ToLocal(DateTime(2024, 7, 1, 12)), DateTime(2024, 7, 1, 14));
    EXPECT_EQ(Clock::ToUtc(DateTime(2024, 7, 1, 14)), DateTime(2024, 7, 1, 12));
}

/// The variables that name the desktop's locale, as they were, put back when this goes.
class LocaleVariables {
public:
    LocaleVariables() {
        for (const char* name : kNames) {
            // A variable that is not set gets no entry, so that it can be told from one set to an
            // empty value. The value is copied into a string because a later setenv or unsetenv
            // may overwrite what getenv points to.
            if (const char* value = std::getenv(name))
                m_Saved.emplace_back(name, value);
        }
    }
    ~LocaleVariables() {
        // Clears all four first. Putting back the saved ones alone would leave behind a variable
        // that a test set and that was unset before.
        Set({});
        for (const auto& [name, value] : m_Saved)
            setenv(name, value.c_str(), true);
    }
    // A copy would put the variables back a second time, at whatever moment it went.
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

    /// These alone are set.
    static void Set(const std::vector<std::pair<const char*, const char*>>& variables) {
        // Starts from nothing, so that neither the developer's own locale nor the previous case
        // shows through.
        for (const char* name : kNames)
            unsetenv(name);
        for (const auto& [name, value] : variables)
            setenv(name, value, true);
    }

private:
    static constexpr std::array kNames{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // The names may be kept as bare pointers, since they point to the literals in kNames, which
    // last as long as the program.
    std::vector<std::pair<const char*, std::string>> m_Saved;
};

// Each run reads the environment as the C library does, and as every other program: the first of LC_ALL,
// LC_MESSAGES and LANG that is set, where one that is set but empty counts as unset.
TEST(DeviceInfo, TheDesktopLocaleBecomesAPhoneLocale) {
    // Declared first, so it goes last, after every platform that the cases build.
    const LocaleVariables restore;
    // The encoding and the modifier fall away, so fr_CA.ISO-8859-1@euro gives fr-CA. Chinese gains
    // a script from its region: TW gives Hant and CN gives Hans.
    const struct {
        std::vector<std::pair<const char*, const char*>> variables;
        const char* id;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de-DE"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", ""}}, "de-DE"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, "de-DE"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "ru-RU"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja-JP"},
        {{{"LANG", "fr_CA.ISO-8859-1@euro"}}, "fr-CA"},
        {{{"LANG", "zh_TW.UTF-8"}}, "zh-Hant-TW"},
        {{{"LANG", "zh_CN.UTF-8"}}, "zh-Hans-CN"},
        // The C locale, set, says English, as nothing set does.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "C.UTF-8"}}, "en-US"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "POSIX"}}, "en-US"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}}, "en-US"},
        {{}, "en-US"},
    };
    for (const auto& [variables, id] : cases) {
        SCOPED_TRACE(id);
        // Must come before the platform is built, which would otherwise start under the previous
        // case's variables.
        LocaleVariables::Set(variables);
        TempFolder data;
        Platform desktop({.assetDir = "assets", .dataDir = data.Path()});
        EXPECT_EQ(LocalePlugin::GetLocaleId(), id);
        // Wrapped in a string_view to compare the characters; two bare pointers would compare
        // addresses.
        if (std::string_view(id) == "zh-Hant-TW") {
            // The same locale in the form that Java's Locale.toString gives, with the script after
            // the #.
            EXPECT_EQ(LocalePlugin::GetHardwareLocale(), "zh_TW_#Hant");
            EXPECT_EQ(DeviceInfo::Language(), SystemLanguage::ChineseTraditional);
            // The language is passed in, so the amount is written the English way although the
            // desktop speaks Chinese.
            EXPECT_EQ(LocalePlugin::FormatCurrency("en", 1234.5), "$1,234.50");
        }
    }
}

TEST(Browser, OpensWebAddressesAndPackagedPagesOnly) {
    TempFolder folder;
    // Both keep their relative path, and so land in the folder that becomes this platform's asset
    // folder.
    for (const char* settings : {"assets/platform/settings.yaml", "assets/platform/headless.yaml"})
        Files::Copy(settings, folder / settings);
    Files::Write(folder / "assets/pages/privacy.html", "<p>");
    // Really exists, just outside the asset folder, so that "../secret.html" is refused for where
    // it leads and not for being missing.
    Files::Write(folder / "secret.html", "<p>");
    Platform platform({.assetDir = folder / "assets", .dataDir = folder / "data", .headless = true});

    // Among these are an option in place of an address, other schemes, an address without a host,
    // a backslash and a line break. The settings file does exist among the assets, so being
    // packaged is not enough: it must be a page.
    for (const char* url :
         {"", "--help", "file:///etc/passwd", "javascript://x", "mailto:a@example.com", "https:///x",
          "https://a.example\\@b.example", "https://a.example/\n", "packaged:../secret.html",
          "packaged:pages/missing.html", "packaged:platform/settings.yaml"})
        EXPECT_FALSE(Browser::Launch(url)) << url;
    // The scheme is matched without regard to case.
    EXPECT_TRUE(Browser::Launch("HTTPS://example.com/?a=1"));
    EXPECT_TRUE(Browser::Launch("packaged:pages/privacy.html"));
    // The eleven refused addresses leave no trace in the history.
    EXPECT_EQ(Browser::History().size(), 2u);
}

/// Puts a stand-in for the desktop's opener, running `script`, first and alone on the path.
void PutOpenerOnPath(const TempFolder& folder, std::string_view script) {
    Files::Write(folder / "xdg-open", script);
    // Without the right to execute it, the file could not be started as a program.
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Replaces the path instead of adding to it, so the real desktop's opener cannot be found and
    // no browser opens during a test.
    setenv("PATH", folder.Path().c_str(), true);
}

TEST(Browser, TheAddressReachesTheDesktopAsOneArgument) {
    TempFolder folder;
    // Writes the number of arguments and the first of them. $0 is the script's own path, so the
    // log lands beside it as xdg-open.log.
    PutOpenerOnPath(folder, "#!/bin/sh\necho \"$#:$1\" > \"$0.log\"\n");
    Platform desktop({.assetDir = "assets", .dataDir = folder / "data"});

    ASSERT_TRUE(Browser::Launch("https://example.com/?a=$(id);b c"));
    EXPECT_TRUE(StepUntil(
        [&] {
            // The opener runs in real time while frames may take next to none, so each try gives
            // it a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The leading 1 proves a single argument. $(id) and ; arrive as they were, so no shell
            // has read the address, and the space has become %20. The closing line break is
            // compared too, so a half-written log does not pass.
            return Files::Read(folder / "xdg-open.log") == "1:https://example.com/?a=$(id);b%20c\n";
        },
        30));
}

// The game ignores SIGPIPE, so that its output into a pipe that no one reads is dropped; an opener, which is
// often a script, gets the default back, which its commands rely on.
TEST(Browser, TheOpenerIsStartedWithSigpipeAtItsDefault) {
    TempFolder folder;
    // Alone on the path, it has only the shell's own commands.
    PutOpenerOnPath(folder, "#!/bin/sh\nwhile read -r name mask; do\n"
                            "  [ \"$name\" = SigIgn: ] && echo \"$mask\" > \"$0.log\"\n"
                            "done < /proc/$$/status\n");
    Platform desktop({.assetDir = "assets", .dataDir = folder / "data"});
    struct sigaction ignored {
    }, before{};
    // An ignored signal stays ignored across exec, so without a reset before its start the opener
    // would inherit this.
    ignored.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignored, &before);
    const ScopeExit restore([&] { sigaction(SIGPIPE, &before, nullptr); });

    ASSERT_TRUE(Browser::Launch("https://example.com/"));
    std::string ignoredByOpener;
    ASSERT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ignoredByOpener = Files::Read(folder / "xdg-open.log").value_or("");
            // Waits for the line break, so that a mask still being written is not parsed.
            return ignoredByOpener.ends_with("\n");
        },
        30));
    const auto mask = std::stoull(ignoredByOpener, nullptr, 16);
    // Bit n - 1 of the mask stands for signal n. On Linux SIGPIPE is 13, so its bit is 12, and a
    // mask of 1000 in hexadecimal would fail here.
    EXPECT_EQ(mask & (1ull << (SIGPIPE - 1)), 0u) << ignoredByOpener;
}

TEST(Browser, APageThatTheDesktopCannotOpenIsReportedWithItsAddressNotAsOpened) {
    // The opener's own account of what it tried reaches the terminal only in a verbose run.
    for (const bool verbose : {false, true}) {
        TempFolder folder;
        PutOpenerOnPath(folder,
                        "#!/bin/sh\necho 'no browser here'\necho 'no method available' >&2\nexit 3\n");
        Platform desktop({.assetDir = "assets", .dataDir = folder / "data", .verbose = verbose});
        // GoogleTest redirects the descriptors themselves, so what a child process writes to the
        // inherited output is caught as well.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();

        WebViewPlugin::ShowWebView("https://example.com/help");
        ASSERT_TRUE(SystemDialogs::Current());
        // The dialog is there before any frame has passed, and says the page has opened until the
        // opener's failure is known.
        EXPECT_EQ(SystemDialogs::Current()->message, "The page has opened in your web browser.");
        // A frame's time passes in each frame, so that the opener's start is not taken for a browser.
        const bool reported = StepUntil(
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(33));
                return SystemDialogs::Current() &&
                       SystemDialogs::Current()->message != "The page has opened in your web browser.";
            },
            30);
        // Ends both captures before the assertion on the result, which leaves the test when it
        // fails; its message must reach the real output.
        const std::string said =
            testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        ASSERT_TRUE(reported);
        EXPECT_EQ(SystemDialogs::Current()->message,
                  "The page could not be opened. Its address is:\nhttps://example.com/help");
        // Compared with the flag, so a quiet run fails if the text appears and a verbose one if it
        // does not.
        EXPECT_EQ(said.find("no browser here") != std::string::npos, verbose) << said;
        EXPECT_EQ(said.find("no method available") != std::string::npos, verbose) << said;
    }
}

TEST(Browser, ABrowserThatEndsBadlyLongAfterThePageWasHandedOverIsNoFailureToOpen) {
    TempFolder folder;
    // An opener that starts the browser itself waits for it, and ends as it ends.
    PutOpenerOnPath(folder, "#!/bin/sh\nwhile [ ! -e \"$0.closed\" ]; do sleep 0.01; done\nexit 4\n");
    Platform desktop({.assetDir = "assets", .dataDir = folder / "data"});
    const LogCapture log;

    WebViewPlugin::ShowWebView("https://example.com/help");
    // Enough frame time for the page to count as handed over, unlike in the test above, where the
    // opener fails at once.
    StepSeconds(3);
    Files::Write(folder / "xdg-open.closed", "");
    // Waiting for the log line proves that the end was noticed. Otherwise the unchanged dialog
    // might only mean that nothing had happened yet.
    EXPECT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return log.Contains("ended with status 4");
        },
        30));
    ASSERT_TRUE(SystemDialogs::Current());
    EXPECT_EQ(SystemDialogs::Current()->message, "The page has opened in your web browser.");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(DomainFilter, ADomainCoversItsSubdomainsAndTheWhiteListComesFirst) {
    // The same domain stands in both lists, spelled with a different case: matching ignores case,
    // and the white list wins.
    const DomainFilter both{.whitelist = {"Velto.example"}, .blacklist = {"velto.example"}};
    EXPECT_TRUE(both.Allows("velto.example"));
    EXPECT_TRUE(both.Allows("help.velto.example"));
    // The name must match whole or after a dot; sharing the last letters is not enough.
    EXPECT_FALSE(both.Allows("notvelto.example"));
    EXPECT_FALSE(both.Allows("velto.example.com"));

    const DomainFilter black{.blacklist = {"ads.example"}};
    // The final dot of a fully written domain name is ignored.
    EXPECT_FALSE(black.Allows("x.ads.example."));
    // A listed domain does not cover its parent, and without a white list whatever is not
    // blacklisted passes.
    EXPECT_TRUE(black.Allows("example"));
}

TEST(InstallReferrerPlugin, ConnectsOnlyWhenThereAreDetails) {
    for (const bool hasDetails : {false, true}) {
        TestPlatform platform(hasDetails ? "device: {installReferrer: '{}'}" : "");
        std::optional<ReferrerResponse> response;
        InstallReferrerPlugin plugin([&](ReferrerResponse answer) { response = answer; });
        plugin.Connect();
        // Connect itself does not call back; the answer comes with the next frame, so callers may
        // finish setting up first.
        EXPECT_FALSE(response);
        World::Step(0.1f);
        EXPECT_EQ(response, hasDetails ? ReferrerResponse::Ok : ReferrerResponse::FeatureUnsupported);
        EXPECT_EQ(plugin.GetReferrerDetailsJson(), hasDetails ? "{}" : "");
    }
}

} // namespace
} // namespace plumette
