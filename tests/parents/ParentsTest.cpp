/*
 * Checks what parents meet in the game: the gate's questions and screens, saved preferences, help
 * and legal texts, the rolling credits and the rating mark. Each test runs in the ParentsArea
 * fixture with a platform of its own. Server documents are fed straight to the configurations
 * through OnDataServerResponse, while asset files are added before the scene or loader that reads
 * them. SaveManager, Clock and CoreServices are shared by the tests and the tested code, so they
 * are set up before the object that depends on them is used.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "content/localisation/LocalizationService.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerRequest.h"
#include "engine/assets/Resources.h"
#include "engine/text/TextMesh.h"
#include "framework/core/Services.h"
#include "framework/startup/ModuleInitializer.h"
#include "media/audio/AudioManager.h"
#include "native/device/VeltoInternetReachability.h"
#include "parents/credits/Credits.h"
#include "parents/gate/challenges/TypedChallenges.h"
#include "parents/gate/legacy/LegacyAgeGateUI.h"
#include "parents/gate/ui/AgeGateViewUI.h"
#include "parents/legal/LegalRequirements.h"
#include "parents/settings/SettingsButtonEffects.h"
#include "parents/settings/SettingsConfiguration.h"
#include "platform/desktop/Browser.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/network/Network.h"
#include "support/TestCanvas.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <gmock/gmock.h>

namespace plumette {

namespace {

using Response = AgeGateChallenge::eResponse;

// The platform is private because the tests need it only to exist; they work through the global
// services that it sets up. Each test gets a new one.
class ParentsArea : public testing::Test {
    TestPlatform m_Platform;
};

TEST_F(ParentsArea, AProductMatchesItsQuestionAndNeverRepeats) {
    MultiplicationChallenge challenge;
    // Fifty rounds, since one lucky question could hide a repeated answer or a mismatch. The
    // prompt has the factors as its first and third words, so 3 x 4 would need the answer 12.
    for (int question = 0; question < 50; ++question) {
        const std::string previous = challenge.Answer();
        challenge.Reset();
        const auto words = Split(challenge.Prompt(), " ");
        EXPECT_EQ(ParseInt(words.at(0)).value() * ParseInt(words.at(2)).value(),
                  ParseInt(challenge.Answer()));
        EXPECT_NE(challenge.Answer(), previous);
    }
}

// The digits are spelled in the player's language and listed with ", " in every one, Japanese and
// Chinese too.
TEST_F(ParentsArea, TheNumbersToEnterAreSpelledAndListedWithACommaAndABlank) {
    SaveManager::PrewarmInstance();
    const auto service = std::make_shared<LocalizationService>();
    CoreServices::Set<ILocalizationService>(service);
    for (const char* locale : {"en", "ru", "ja", "zh-Hant"}) {
        // The language is set before the question is made, because the prompt is compared with the
        // texts of this locale. Each word must be the text for the digit at the same place in the
        // answer.
        service->SetLocale(*Locale::Parse(locale));
        SequenceChallenge challenge;
        challenge.Reset();
        const auto words = Split(challenge.Prompt(), ", ");
        ASSERT_EQ(words.size(), 4u) << locale << ": " << challenge.Prompt();
        for (size_t i = 0; i < words.size(); ++i)
            EXPECT_EQ(words[i], service->GetText("AGEGATE_" + challenge.Answer().substr(i, 1))) << locale;
    }
}

TEST_F(ParentsArea, AnAnswerReportsTheWholeSecondsOfTheClockSinceTheQuestionWasBuilt) {
    // The callback holds its own share of the list, so the list lives at least as long as the
    // callback.
    const auto durations = std::make_shared<std::vector<std::string>>();
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [durations](const sQueuedEvent& event) {
        if (event.EventName == "AttemptGate")
            durations->push_back(event.Parameters.at("duration").value());
    });
    // The start lies 0.8 into a second. After 0.4 seconds the clock shows ...001.2, which counts
    // as 1 whole second although less has passed; two seconds later it shows ...003.2, which
    // counts as 3. Both run from the question, not from the previous attempt.
    Clock::Set(DateTime::UnixEpoch() + TimeSpan::FromSeconds(1'800'000'000.8));
    SequenceChallenge challenge;
    challenge.Reset();
    Clock::Advance(TimeSpan::FromSeconds(0.4));
    // Four equal digits that differ from the answer's first one: 2222 if it starts with 1,
    // otherwise 1111. The attempt thus has full length and is certain to miss.
    EXPECT_EQ(challenge.Attempt(std::string(4, challenge.Answer()[0] == '1' ? '2' : '1')), Response::RETRY);
    Clock::Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(challenge.Attempt(challenge.Answer()), Response::SUCCESS);
    EXPECT_THAT(*durations, testing::ElementsAre("1", "3"));
}

// Three digits are not yet an answer. Without a mixed audience a person must turn at least 14 this
// year, and the year is not stored.
TEST_F(ParentsArea, AChildsYearOfBirthPassesOnlyWhenItIsToBeStored) {
    const int year = Clock::Now().Year();
    BirthYearChallenge challenge(nullptr);
    EXPECT_EQ(challenge.Attempt("198"), Response::NONE);
    EXPECT_EQ(challenge.Attempt(std::to_string(year - 13)), Response::RETRY);
    EXPECT_EQ(challenge.Attempt(std::to_string(year - 14)), Response::SUCCESS);
    EXPECT_FALSE(SaveManager::Instance().ContainsKey("BIRTHYEAR"));

    // With a mixed audience a five-year-old passes too, and the year is saved. A year in the
    // future fails and leaves the saved one as it was.
    challenge.IsMixedAudience = true;
    EXPECT_EQ(challenge.Attempt(std::to_string(year - 5)), Response::SUCCESS);
    EXPECT_EQ(challenge.Attempt(std::to_string(year + 1)), Response::FAIL);
    EXPECT_EQ(SaveManager::Instance().Load("BIRTHYEAR", 0), year - 5);
}

TEST_F(ParentsArea, AnOlderVersionsPreferenceIsMovedAndApplied) {
    // The old key has to be there before Load, which takes over its value, applies it to the audio
    // and then removes it.
    SaveManager::Instance().Save("isMusicOn", false);
    UserPreferences::Load();
    EXPECT_TRUE(AudioManager::Instance().IsMusicMuted());
    EXPECT_FALSE(UserPreferences::MusicEnabled());
    EXPECT_FALSE(SaveManager::Instance().ContainsKey("isMusicOn"));
}

TEST_F(ParentsArea, AnAttemptWithAKeyAndAValueIsReportedEvenWhenItsTypeIsRefused) {
    const LogCapture log;
    std::vector<std::string> saved;
    const Tracked listener;
    UserPreferences::PreferenceSaved.Add(&listener,
                                         [&](const std::string& key, const Value&) { saved.push_back(key); });
    // A number for a switch is announced to listeners but not stored. An empty key or an empty
    // value is not even announced. Each of the three calls logs one error.
    UserPreferences::Save("MusicEnabled", 0.5);
    UserPreferences::Save("", true);
    UserPreferences::Save("MusicEnabled", Value());
    EXPECT_THAT(saved, testing::ElementsAre("MusicEnabled"));
    EXPECT_FALSE(SaveManager::Instance().ContainsKey("MusicEnabled"));
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST_F(ParentsArea, TheHelpShowsOurPlatformsEntriesAndKeepsThemThroughAMalformedDocument) {
    const LogCapture log;
    HelpConfiguration help;
    // The null entry is skipped without an error, an empty platform list matches nothing, and IOS
    // alone is not ours. The second entry for C does not replace the answer of the first.
    help.OnDataServerResponse(
        {.Data = R"({"HowToPlay": [null, {"Question": "A", "Answer": "a", "Platforms": []},
        {"Question": "B", "Answer": "b", "Platforms": ["IOS"]},
        {"Question": "C", "Answer": "c", "Platforms": ["IOS", "ANDROID"]},
        {"Question": "C", "Answer": "again", "Platforms": ["GOOGLEPLAY"]}]})"});
    EXPECT_EQ(help.HowToPlay(), (HowToPlayEntries{{"C", "c"}}));
    EXPECT_TRUE(log.errors.empty());

    // One entry is no object, the other lacks its platforms. Either one rejects the whole
    // document, so the valid entry E before it does not appear and the earlier C stays.
    for (const char* entry : {R"(3)", R"({"Question": "D", "Answer": "d"})"}) {
        help.OnDataServerResponse(
            {.Data = fmt::format(
                 R"({{"HowToPlay": [{{"Question": "E", "Answer": "e", "Platforms": ["ANDROID"]}}, {}]}})",
                 entry)});
        EXPECT_EQ(help.HowToPlay(), (HowToPlayEntries{{"C", "c"}})) << entry;
    }
    // Each alone would also pass on an empty list, so the log is first required to hold something.
    // Entries are numbered from 0: E is 0 and the bad one is 1.
    EXPECT_THAT(log.errors, testing::AllOf(testing::Not(testing::IsEmpty()),
                                           testing::Each(testing::HasSubstr("How-to-play entry 1 "))));
}

TEST_F(ParentsArea, TheCreditsAreFlattenedAndSurviveABadDocument) {
    CreditsConfiguration credits;
    credits.OnDataServerResponse(
        {.Data = R"({"Credits": [{"Name": "D", "Children": [{"Name": "E", "Entries": ["F"]}]}]})"});
    // Entries must be a list, so this document is refused and the text of the first remains: D, a
    // blank line, E and F on lines of their own, and two blank lines at the end.
    credits.OnDataServerResponse({.Data = R"({"Credits": [{"Entries": 3}]})"});
    EXPECT_EQ(credits.Content(), "D\n\nE\nF\n\n\n");
}

TEST_F(ParentsArea, TheLegalTextsAreLoadedOnlyWhenTheyAreAskedFor) {
    using Texts = std::string (SettingsConfiguration::*)() const;
    // Pairs each loader with the text that it fills and with the two texts that must stay empty,
    // so that a loader fetching too much is noticed.
    const struct {
        void (SettingsConfiguration::*load)();
        Texts text;
        std::vector<Texts> others;
    } documents[] = {
        {&SettingsConfiguration::LoadPrivacyPolicyConfiguration,
         &SettingsConfiguration::PrivacyPolicy,
         {&SettingsConfiguration::UserAgreement, &SettingsConfiguration::HelpAndFaq}},
        {&SettingsConfiguration::LoadUserAgreementConfiguration,
         &SettingsConfiguration::UserAgreement,
         {&SettingsConfiguration::PrivacyPolicy, &SettingsConfiguration::HelpAndFaq}},
        {&SettingsConfiguration::LoadHelpAndFaqConfiguration,
         &SettingsConfiguration::HelpAndFaq,
         {&SettingsConfiguration::PrivacyPolicy, &SettingsConfiguration::UserAgreement}},
    };
    for (const auto& document : documents) {
        // A new configuration for each document, since a text loaded in an earlier pass would
        // otherwise count as loaded here. Load by itself must leave the text empty.
        SettingsConfiguration settings;
        settings.Authored = Resources::Load<AuthoredSettings>(SettingsInitializer::OVERRIDE_CONFIG_PATH);
        ASSERT_TRUE(settings.Authored);
        settings.Load();
        EXPECT_EQ((settings.*document.text)(), "");
        (settings.*document.load)();
        EXPECT_NE((settings.*document.text)(), "");
        for (const Texts other : document.others)
            EXPECT_EQ((settings.*other)(), "");
    }
}

TEST_F(ParentsArea, TheDevicesModelCannotBreakOutOfTheHelpScript) {
    // The model holds a quote, a semicolon, a backslash and a line break. In the result the quote
    // and the backslash gain a backslash, the break becomes the two characters \n, and the
    // semicolon stays, being harmless inside a quoted string.
    DeviceInfo::Facts().model = "a';\\\nb";
    EXPECT_THAT(HelpAndFaqOpenUrlButtonEffect::GetDeviceInfo(), testing::EndsWith(R"(\na\';\\\nb)"));
}

TEST_F(ParentsArea, ALongRollKeepsAHundredLinesAndEndsOnce) {
    std::string entries = R"(<text type="image">7</text>)";
    for (int line = 0; line < 120; ++line)
        entries += "<text>Name</text>";
    AddTestAsset("configs/XML/Credits/EN/Long.xml", "<credits>" + entries + "</credits>");
    LoadTestScene("- {name: Roll, template: Parents/CreditsRoll, components: {Credits: {m_FileName: Long}}}");
    const SceneObject& roll = ObjectAt("Roll");
    // The template brings children of its own, so the lines of the roll start at this index, and
    // its child count minus this number is the number of lines.
    const int fixtures = roll.ChildCount();
    const auto endings = std::make_shared<int>();
    roll.GetComponent<Credits>()->StartCredits([endings] { ++*endings; });

    const Transform& first = roll.Child(fixtures).GetTransform();
    const float start = first.Position().y;
    StepSeconds(2);
    // The roll moves 50 units a second, so two seconds bring the first line up by about 100.
    EXPECT_NEAR(first.Position().y - start, 100, 2);

    int most = 0;
    // The comma first updates the highest line count and then gives the condition, so the count is
    // sampled each time the condition is checked. The 121 entries are more than the 100 that may
    // exist at once.
    ASSERT_TRUE(
        StepUntil([&] { return most = std::max(most, roll.ChildCount() - fixtures), *endings > 0; }, 200));
    // A further second of frames would expose a roll that reports its end more than once.
    StepSeconds(1);
    EXPECT_EQ(most, 100);
    EXPECT_EQ(*endings, 1);
    EXPECT_EQ(roll.ChildCount(), fixtures);
}

// Two moves in one frame: the second is a drag at the highest speed, so letting go flicks the roll.
TEST_F(ParentsArea, ADragWithinOneFrameFlicksTheRoll) {
    std::string entries;
    for (int line = 0; line < 20; ++line)
        entries += "<text>Name</text>";
    AddTestAsset("configs/XML/Credits/EN/Short.xml", "<credits>" + entries + "</credits>");
    LoadTestScene(
        "- {name: Roll, template: Parents/CreditsRoll, components: {Credits: {m_FileName: Short}}}");
    const SceneObject& roll = ObjectAt("Roll");
    const int fixtures = roll.ChildCount();
    Credits& credits = *roll.GetComponent<Credits>();
    credits.StartCredits({});
    const Transform& first = roll.Child(fixtures).GetTransform();

    ASSERT_TRUE(credits.OnTouchBegan({.position = {0, 0}}));
    for (const float y : {20.0f, 40.0f})
        credits.OnTouchMoved({.position = {0, y}, .phase = TouchPhase::Moved});
    credits.OnTouchEnded({.position = {0, 40}, .phase = TouchPhase::Ended});
    // Taken after the 40 units of the drag, so that only the way after letting go is measured.
    const float released = first.Position().y;
    // With speed 300 and a slowdown of 400, half a second gives 300 * 0.5 - 400 * 0.5 * 0.5 / 2 =
    // 150 - 50 = 100 units.
    StepSeconds(0.5);
    // A flick from 300 units a second, slowing by 400, covers 100 units in half a second; the roll alone 25.
    EXPECT_NEAR(first.Position().y - released, 100, 5);
}

TEST_F(ParentsArea, TheRollReadsItsDocumentFromTheEnglishFolderInAnyLanguage) {
    SaveManager::PrewarmInstance();
    const auto service = std::make_shared<LocalizationService>();
    CoreServices::Set<ILocalizationService>(service);
    service->SetLocale(*Locale::Parse("de"));
    AddTestAsset("configs/XML/Credits/EN/Roll.xml", "<credits><text>Music</text></credits>");
    // The German document exists as well, so finding Music and not Musik shows that the language
    // was not used to choose the folder.
    AddTestAsset("configs/XML/Credits/DE/Roll.xml", "<credits><text>Musik</text></credits>");
    LoadTestScene("- {name: Roll, template: Parents/CreditsRoll, components: {Credits: {m_FileName: Roll}}}");
    const SceneObject& roll = ObjectAt("Roll");
    const int fixtures = roll.ChildCount();
    roll.GetComponent<Credits>()->StartCredits({});
    ASSERT_EQ(roll.ChildCount() - fixtures, 1);
    EXPECT_EQ(roll.Child(fixtures).GetComponent<TextMesh>()->Text, "Music");
}

TEST_F(ParentsArea, ABadPictureEntryOfTheCreditsIsLeftOutAndTheRestRolls) {
    // Of four entries only A and B appear. The picture that is no number leaves a message in the
    // log that is not an error, and the one numbered 99 is left out too.
    AddTestAsset("configs/XML/Credits/EN/Bad.xml", R"(<credits><text>A</text><text type="image">seven</text>
        <text type="image">99</text><text>B</text></credits>)");
    LoadTestScene("- {name: Roll, template: Parents/CreditsRoll, components: {Credits: {m_FileName: Bad}}}");
    const SceneObject& roll = ObjectAt("Roll");
    const int fixtures = roll.ChildCount();
    const LogCapture log;
    roll.GetComponent<Credits>()->StartCredits({});
    EXPECT_EQ(roll.ChildCount() - fixtures, 2);
    EXPECT_TRUE(log.Contains("\"seven\" is not a number"));
    EXPECT_TRUE(log.errors.empty());
}

// Each switch of the gate screen and each key's flag reads as it was last set, also for a key that the screen
// lacks, and on the older screen of text meshes.
TEST_F(ParentsArea, TheGateScreensSwitchesAndKeyFlagsReadAsTheyWereLastSet) {
    // The override connects only the OK key of this keypad. The reset key stays unconnected, which
    // makes it the key that the screen lacks.
    LoadTestScene(R"(
- name: Screen
  template: Parents/Gate
  overrides:
    Gate/Panel/Content/Keypad: {components: {AgeGateKeypad: {m_OKButton: ./Numbers/Side/OkButton}}})");
    using Read = bool (IAgeGateViewUI::*)() const;
    using Write = void (IAgeGateViewUI::*)(bool);
    // Most of the switches share one name for reading and writing; the types of the pair pick the
    // right overload.
    const std::pair<Read, Write> switches[] = {
        {&IAgeGateViewUI::ShowChallengeMessage, &IAgeGateViewUI::ShowChallengeMessage},
        {&IAgeGateViewUI::ShowCloseButton, &IAgeGateViewUI::ShowCloseButton},
        {&IAgeGateViewUI::ShowLeavingAppDisclaimer, &IAgeGateViewUI::ShowLeavingAppDisclaimer},
        {&IAgeGateViewUI::ShowTitle, &IAgeGateViewUI::ShowTitle},
        {&IAgeGateViewUI::FullScreenCloseButtonEnabled, &IAgeGateViewUI::SetFullScreenCloseButtonEnabled},
    };
    const auto legacyView = Spawn<LegacyAgeGateViewUI>();
    for (IAgeGateViewUI* view : std::initializer_list<IAgeGateViewUI*>{
             &ComponentAt<AgeGateViewUI>("Screen/Gate"), legacyView.Get()}) {
        for (const auto& [read, write] : switches) {
            EXPECT_TRUE(std::invoke(read, *view));
            std::invoke(write, *view, false);
        }
        // Read in a pass of their own after all were switched off, so a setter that turns another
        // switch back on is caught.
        for (const auto& [read, write] : switches)
            EXPECT_FALSE(std::invoke(read, *view));
        // Index 3 is ShowTitle, so the title alone comes back on, as the objects of the newer
        // screen confirm below.
        std::invoke(switches[3].second, *view, true);
        EXPECT_TRUE(std::invoke(switches[3].first, *view));
    }
    EXPECT_TRUE(ObjectAt("Screen/Gate/Panel/Content/Top/Texts/Title").IsActive());
    EXPECT_FALSE(ObjectAt("Screen/Gate/Panel/CloseButton").IsActive());
    EXPECT_FALSE(ComponentAt<VUIButton>("Screen/Outside").IsEnabled());

    SceneObject& reset = ObjectAt("Screen/Gate/Panel/Content/Keypad/Numbers/Side/ResetButton");
    const bool resetShown = reset.IsActive();
    const auto legacyKeypad = Spawn<LegacyAgeGateKeypad>();
    for (IAgeGateKeypad* keypad : std::initializer_list<IAgeGateKeypad*>{
             &ComponentAt<AgeGateKeypad>("Screen/Gate/Panel/Content/Keypad"), legacyKeypad.Get()}) {
        EXPECT_FALSE(keypad->EnableOkButton());
        EXPECT_FALSE(keypad->EnableResetInputButton());
        keypad->EnableOkButton(true);
        keypad->EnableResetInputButton(true);
        EXPECT_TRUE(keypad->EnableOkButton());
        EXPECT_TRUE(keypad->EnableResetInputButton());
        keypad->EnableOkButton(false);
        EXPECT_FALSE(keypad->EnableOkButton());
        EXPECT_TRUE(keypad->EnableResetInputButton());
    }
    EXPECT_FALSE(ObjectAt("Screen/Gate/Panel/Content/Keypad/Numbers/Side/OkButton").IsActive());
    // The flag was remembered as true, but without a connected key no object changes, so the reset
    // button is as visible as before.
    EXPECT_EQ(reset.IsActive(), resetShown);
}

// The rating mark on the game's own screens, under the notice's logo record and the settings' tag switch.
TEST_F(ParentsArea, TheGamesRatingMarkShowsAndOpensAsTheLogoRecordSaysAndTheTagFollowsTheSettings) {
    Network::SetOnline(true);
    VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
    std::vector<std::string> logos;
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&logos](const sQueuedEvent& event) {
        if (event.EventName == "Logo")
            logos.push_back(event.Parameters.at("Logo").value());
    });
    struct Case {
        bool show;
        bool canTap;
        bool opens;
    };
    bool started = false;
    for (const Case& record : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        // The logo record is itself a string inside the JSON document, so its quotes carry
        // backslashes. It goes into the outer text as an argument, which keeps its braces from
        // being read as placeholders.
        const std::string logo = fmt::format(
            R"({{\"Show\": {}, \"CanTap\": {}, \"Url\": \"packaged:pages/rating.html\", \"UseAgeGate\": false}})",
            record.show, record.canTap);
        AddTestAsset("configs/Configs/LegalPopup.json", fmt::format(R"({{"ESRB": "{}"}})", logo));
        // The initializer runs only on the first pass; later passes let the existing configuration
        // read the changed asset again.
        if (!std::exchange(started, true))
            Resources::Load<ScriptableInitializer>("Initialization/Steps/LegalRequirements")->Initialize();
        else
            LegalRequirementsInitializer::Configuration()->Load();
        logos.clear();
        // The history grows over the passes, so each one compares with the count from before its
        // own tap.
        const std::size_t opened = Browser::History().size();
        LoadTestScene(R"(
- name: S
  template: Canvas/Screen
  children: [{name: Mark, template: Parents/RatingButton}])");
        StepFrames(2);
        EXPECT_EQ(ObjectAt("S/Mark").IsActive(), record.show) << logo;
        // A hidden mark cannot be tapped. A mark that is shown but has CanTap off is tapped and
        // must neither open the page nor log an event.
        if (record.show)
            TapOn("S/Mark");
        EXPECT_EQ(Browser::History().size(), opened + (record.opens ? 1 : 0)) << logo;
        EXPECT_EQ(logos, record.opens ? std::vector<std::string>{"ESRB"} : std::vector<std::string>{})
            << logo;
        // Removed before the next pass, so that S/Mark then finds the new object and not this one.
        DestroyNow(&ObjectAt("S"));
    }

    LoadTestScene("- {name: Bar, components: {ESRBTag: {m_Tag: ./Tag}}, children: [{name: Tag}]}");
    SettingsConfiguration& settings = SettingsInitializer::Configuration();
    EXPECT_TRUE(ObjectAt("Bar/Tag").IsActive());
    // The scene stays loaded, so the tag has to follow the new settings while it is on screen, in
    // both directions.
    settings.OnDataServerResponse({R"({"ShowESRB": false})"});
    EXPECT_FALSE(ObjectAt("Bar/Tag").IsActive());
    settings.OnDataServerResponse({R"({"ShowESRB": true})"});
    EXPECT_TRUE(ObjectAt("Bar/Tag").IsActive());
}

} // namespace

} // namespace plumette
