/*
 * Takes the IronSource wrapper from its configuration document to a closed advertisement, with
 * `MediationSdk` recording each library call as a line of text. `StartMediation` brings up the
 * wrapper and the facade, after which the tests preload, show and close the `MainMenu` entry.
 * Results are read from four sides: the facade's events, the handler's statuses, the close
 * telemetry and the recorded calls. `statuses` and `closes` grow through a whole test, so a test
 * with several attempts clears `statuses` between them or counts on.
 */
#include "ads/AdTestNetwork.h"
#include "ads/config/AdWrapperConfiguration.h"
#include "ads/records/AdService.h"
#include "ads/sdk/IronSourceAdWrapper.h"
#include "data/saving/SaveManager.h"
#include "platform/ads/MediationSdk.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette::testads {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Status = eAdvertisementServiceStatus;

std::string MediationDocument(std::string_view more = "") {
    // `more` goes in as the last members of the object, and a key given there again overrides the
    // earlier one: `"Enabled": false` turns off a document that starts with true. The comma is
    // added only when something follows, which keeps the JSON valid. Doubled braces are fmt's way
    // to write a single one.
    return fmt::format(R"({{"Enabled": true, "SDKPrimaryID": "app-key", "SDKSecondaryID": "quality-key",
        "InterstitialsFirstRun": true, "AdHandlerWaitTime": 2, "AdQualityLogLevel": 3,
        "Locations": [{{"Location": "MainMenu", "Id": "menu", "Type": "Interstitial", "Enabled": true,
                        "PaidFrequency": 1}}]{}{}}})",
                       more.empty() ? "" : ", ", more);
}

class MediationWrapper : public AdRoad {
protected:
    MediationWrapper() {
        m_Statuses = [this](AdStatusListener& record) { statuses.push_back(record.Status()); };
        // Telemetry carries every kind of event, so only the closing of an interstitial is kept,
        // with its parameters.
        VeltoTelemetry::EventLogged().Add(&m_Listener, [this](const sQueuedEvent& event) {
            if (event.EventName == "CloseThirdPartyInterstitial")
                closes.push_back(event.Parameters);
        });
    }

    /// Registers the wrapper, serves its document and the facade's, and waits for the library to come up.
    /// Gives the facade's events since its answer.
    std::vector<std::string> StartMediation(const std::string& document = MediationDocument()) {
        // The order matters: `Mediation()` can find the wrapper only after `Load`, and the
        // document must be in place before the facade starts. The status callback is registered
        // after that, so `statuses` begins with the first request of the test.
        IronSourceAdWrapper::Load();
        Mediation().Configuration()->OnDataServerResponse({.Data = document});
        AdvertisementHelper::Initialize();
        StartFacade({"IRONSOURCE"});
        AdvertisementStatusHandler::RegisterAdvertisementCallbacks(m_Statuses);
        StepSeconds(2);
        // Hands over the events and leaves the list empty, so later expectations do not see the
        // start again.
        return std::exchange(g_Events, {});
    }

    static IronSourceAdWrapper& Mediation() {
        return *AdvertisementHelper::GetAdWrapper<IronSourceAdWrapper>();
    }

    /// Preloads the main menu's entry, then shows it.
    static void PreloadAndShow() {
        AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
        // Drops what the preload reported, so the next call of `Events` gives the show alone.
        Events();
        AdvertisementHelper::ShowAdvertisement("MainMenu", 0, "", false);
        // Returns with the advertisement still open; the caller has to close it.
        EXPECT_TRUE(StepUntil([] { return MediationSdk::IsShowing(); }, 3));
    }

    static int CallsOf(std::string_view call) {
        // Compares the whole line, arguments included: `init app-key` does not match an `init`
        // with another key.
        return static_cast<int>(std::ranges::count(MediationSdk::Calls(), call));
    }

    std::vector<Status> statuses;
    std::vector<TelemetryParameters> closes;
    Callback<AdStatusListener&> m_Statuses;
};

TEST_F(MediationWrapper, StartsTheLibraryAsAChildrensAppOnceAndIsReadyAfterItsQualityComponent) {
    const std::vector<std::string> started = StartMediation();
    const std::string id = SaveManager::Instance().Load("AD_QUALITY_ID", "");
    // The id did not exist before the start, so 36 characters, the length of a UUID in text form,
    // show that one was made and saved.
    EXPECT_EQ(id.size(), 36u);
    // `ElementsAre` fixes the order as well as the content. Consent and the child flags must reach
    // the library before `init`, and the quality component comes last with the saved id.
    EXPECT_THAT(MediationSdk::Calls(),
                ElementsAre("setConsent false", "setMetaData do_not_sell true",
                            "setMetaData is_deviceid_optout true", "setMetaData is_child_directed true",
                            "setMetaData AdMob_TFCD true", "setMetaData Vungle_coppa true",
                            "setMetaData DesktopHouseAds_coppa true", "init app-key",
                            "adQuality.setUserConsent false", "adQuality.initialize quality-key " + id));
    EXPECT_THAT(started, ElementsAre("ready"));
    EXPECT_TRUE(Mediation().Initialized());
    EXPECT_FALSE(AdvertisementHelper::CanToggleAdvertisement());

    // A changed document and a second start of the facade must not initialise the library again,
    // so the count stays at one.
    Mediation().Configuration()->OnDataServerResponse(
        {.Data = MediationDocument(R"("TestModeEnabled": true)")});
    StartFacade({"IRONSOURCE"});
    StepSeconds(2);
    EXPECT_EQ(CallsOf("init app-key"), 1);
}

TEST_F(MediationWrapper, TheFlagOfANetworkOutsideTheBuildIsSetOnlyWhenAsked) {
    // Called without `StartMediation`. The exact list of calls in the test above shows that a
    // normal start does not set this flag.
    IronSourceAdWrapper::SetSuperAwesomeFlags();
    EXPECT_THAT(MediationSdk::Calls(), ElementsAre("setMetaData SuperAwesome_coppa true"));
}

TEST_F(MediationWrapper, ReusesTheStoredQualityId) {
    const std::string stored = "0b6c1f4e-3a2d-4c5b-9e8f-7a6b5c4d3e2f";
    // Must be saved before the start, which would otherwise make an id of its own.
    SaveManager::Instance().Save("AD_QUALITY_ID", stored);
    StartMediation();
    EXPECT_EQ(CallsOf("adQuality.initialize quality-key " + stored), 1);
    EXPECT_EQ(SaveManager::Instance().Load("AD_QUALITY_ID", ""), stored);
}

TEST_F(MediationWrapper, ADisabledDocumentNeverStartsTheLibrary) {
    EXPECT_THAT(StartMediation(MediationDocument(R"("Enabled": false)")), IsEmpty());
    EXPECT_THAT(MediationSdk::Calls(), IsEmpty());
}

TEST_F(MediationWrapper, WithoutTheQualityKeyTheWrapperStaysUnready) {
    EXPECT_THAT(StartMediation(MediationDocument(R"("SDKSecondaryID": "")")), IsEmpty());
    // The library itself was started, yet no `ready` came: readiness waits for the quality
    // component, which has no key here.
    EXPECT_EQ(CallsOf("init app-key"), 1);
}

TEST_F(MediationWrapper, AShownAdOpensWaitsForTheCloseAndReportsHowItClosed) {
    StartMediation();
    PreloadAndShow();
    EXPECT_TRUE(AdvertisementHelper::IsAttemptingToShowAd());
    // Time alone does not end a show. The attempt lasts until the close, however long the player
    // watches.
    StepSeconds(5);
    EXPECT_TRUE(AdvertisementHelper::IsAttemptingToShowAd());
    MediationSdk::Close();
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    // The facade reports each start as well as the handler.
    EXPECT_THAT(statuses, ElementsAre(Status::AD_CACHE_REQUESTED, Status::AD_CACHE_REQUESTED,
                                      Status::AD_DISPLAY_REQUESTED, Status::AD_DISPLAY_REQUESTED,
                                      Status::AD_DISPLAYED, Status::AD_DISMISSED));
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].at("close_reason"), "Play");
    EXPECT_EQ(closes[0].at("ad_provider"), "DesktopHouseAds");
    EXPECT_EQ(closes[0].at("entry_point_details"), "MainMenu");
    EXPECT_EQ(SaveManager::Instance().Load("LAST_SUCCESSFUL_SERVICE", ""), "IRONSOURCE");
    EXPECT_EQ(SaveManager::Instance().Load("INTERSTITIAL_WATCHED_COUNT", 0), 1);

    // The handler of a finished request hears nothing more.
    statuses.clear();
    // Raises the library's signals by hand after the close; a handler still subscribed would add
    // statuses here.
    MediationSdk::Interstitial().opened();
    MediationSdk::Interstitial().closed();
    EXPECT_THAT(statuses, IsEmpty());

    PreloadAndShow();
    MediationSdk::Click();
    // Gives the click two frames before the close. The click turns the reason from `Play` into
    // `PromptOpen`.
    StepFrames(2);
    MediationSdk::Close();
    Events();
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[1].at("close_reason"), "PromptOpen");
    // The second advertisement of the session; telemetry parameters are compared as text.
    EXPECT_EQ(closes[1].at("position_number_session"), "2");
}

TEST_F(MediationWrapper, NoAdSilenceAndFailureEachEndTheAttempt) {
    StartMediation();
    // `NoFill` and `Silent` both end the preload with false, and only the status tells a refusal
    // from a timeout. `Fail` lets the load pass and breaks the show instead.
    MediationSdk::SetFill(AdFill::NoFill);
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    EXPECT_THAT(Events(), ElementsAre("preload false MainMenu"));
    EXPECT_THAT(statuses,
                ElementsAre(Status::AD_CACHE_REQUESTED, Status::AD_CACHE_REQUESTED, Status::AD_CACHE_FAILED));

    statuses.clear();
    MediationSdk::SetFill(AdFill::Silent);
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    EXPECT_THAT(Events(), ElementsAre("preload false MainMenu"));
    EXPECT_THAT(statuses, ElementsAre(Status::AD_CACHE_REQUESTED, Status::AD_CACHE_REQUESTED,
                                      Status::AD_CACHE_TIME_OUT));

    statuses.clear();
    MediationSdk::SetFill(AdFill::Fail);
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    Events();
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0, "", false);
    EXPECT_THAT(Events(), ElementsAre("failure", "result"));
    EXPECT_THAT(statuses, Contains(Status::AD_DISPLAY_FAILED));
    // Nothing was ever displayed, so no close may be reported.
    EXPECT_THAT(closes, IsEmpty());
}

TEST_F(MediationWrapper, ACappedPlacementFailsTheShowWithoutAskingTheLibrary) {
    StartMediation(MediationDocument(R"("PreloadRequired": false)"));
    // Loaded first, then capped before the show.
    MediationSdk::Interstitial().ready.Add([] { MediationSdk::SetCappedPlacements({"menu"}); });
    // Without a required preload, the show does the loading itself. The `ready` callback then caps
    // `menu`, so the cap is met between a finished load and the show.
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0, "", false);
    EXPECT_THAT(Events(), ElementsAre("failure", "result"));
    EXPECT_THAT(statuses, ElementsAre(Status::AD_DISPLAY_REQUESTED, Status::AD_CACHE_REQUESTED,
                                      Status::AD_DISPLAY_REQUESTED, Status::AD_DISPLAY_FAILED));
    EXPECT_EQ(CallsOf("loadInterstitial"), 1);
    EXPECT_EQ(CallsOf("showInterstitial menu"), 0);
    // A capped placement counts as not loaded, even though its load went through.
    EXPECT_EQ(Mediation().IsInterstitialLoaded(Mediation().Configuration()->Locations().at(0)), false);

    // Capped at the load, it fails as a load.
    statuses.clear();
    // The cap is still in force, so this attempt stops before the library is asked, and the load
    // count stays at the one from the first show.
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0, "", false);
    EXPECT_THAT(Events(), ElementsAre("failure", "result"));
    EXPECT_THAT(statuses, ElementsAre(Status::AD_DISPLAY_REQUESTED, Status::AD_CACHE_REQUESTED,
                                      Status::AD_CACHE_FAILED));
    EXPECT_EQ(CallsOf("loadInterstitial"), 1);
}

} // namespace
} // namespace plumette::testads
