#pragma once

// A pretend ad network for the tests of the ad road: a wrapper and a handler whose answers each test sets.

#include "ads/config/AdWrapperConfiguration.h"
#include "ads/config/AdvertisementHelperConfiguration.h"
#include "ads/core/AdvertisementHelper.h"
#include "ads/wrapper/AdWrapper.h"
#include "data/server/DataServerRequest.h"
#include "engine/scene/Templates.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/network/Network.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "toolkit/touch/TouchManager.h"

#include <gmock/gmock.h>

namespace plumette::testads {

/// What one pretend network does when asked.
struct Network {
    enum class Answer { Succeed, Fail, Silent };
    Answer load = Answer::Succeed;
    Answer show = Answer::Succeed;
    /// Whether the wrapper says that the ads are loaded; no answer counts as loaded.
    AdWrapper::LoadState loaded;
    /// False for a network of the studio's own, which lets the parents switch ads off.
    bool isAdsSDK = true;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
};

inline std::map<std::string, Network, std::less<>> g_Networks;
/// The facade's events, in order.
inline std::vector<std::string> g_Events;
/// The services whose rules a show request asked, in order.
inline std::string g_Asked;

class TestAdConfiguration : public AdWrapperConfiguration {
public:
    explicit TestAdConfiguration(std::string key) : m_Key(std::move(key)) {}
    std::string Key() const override { return "TestAds" + m_Key; }

private:
    std::string m_Key;
};

class TestAdHandler : public AdHandler {
protected:
    void LoadInterstitialAd(const std::string& id) override {
        Network& network = g_Networks[ServiceName()];
        network.loads.push_back(id);
        if (network.load == Network::Answer::Succeed)
            CacheSuccess("");
        else if (network.load == Network::Answer::Fail)
            CacheFailed("no fill");
    }
    void LoadVideoAd(const std::string& id) override { LoadInterstitialAd(id); }
    void LoadHubButtonAd(const std::string& id) override { LoadInterstitialAd(id); }

    void CallService() override {
        AdHandler::CallService();
        Network& network = g_Networks[ServiceName()];
        network.shows.push_back(m_AdBeingProcessed.Id);
        if (network.show == Network::Answer::Succeed) {
            Listener()->SendServiceStatus(eAdvertisementServiceStatus::AD_DISPLAYED);
            AdShowSuccess(AdRewardInfo::eRewardResult::NONE);
        } else if (network.show == Network::Answer::Fail) {
            AdShowFailed(AdRewardInfo::eRewardResult::NONE);
        }
    }
};

class TestAdWrapper : public AdWrapper {
public:
    /// The network's document, as the data server would deliver it.
    void Answer(const std::string& json) { m_Configuration->OnDataServerResponse({.Data = json}); }

    void Initialize() override {
        AdWrapper::Initialize();
        if (Initialized())
            SetInitComplete();
    }
    LoadState IsInterstitialLoaded(const AdEntry&) override { return g_Networks[ModuleKey()].loaded; }
    LoadState IsVideoAdLoaded(const AdEntry& entry) override { return IsInterstitialLoaded(entry); }
    LoadState IsRewardAdLoaded(const AdEntry& entry) override { return IsInterstitialLoaded(entry); }
    LoadState IsHubButtonAdLoaded(const AdEntry& entry) override { return IsInterstitialLoaded(entry); }
    bool IsAdsSDK() const override { return g_Networks[ModuleKey()].isAdsSDK; }
    void CreateInstance() override { GetHandlerInstance<TestAdHandler>(); }
    void ShowInterstitial(const std::string& location, const std::string& locationPrefix, float reward,
                          int frequency, Callback<bool> callback, bool ignoreTimers) override {
        g_Asked += ModuleKey();
        AdWrapper::ShowInterstitial(location, locationPrefix, reward, frequency, std::move(callback),
                                    ignoreTimers);
    }

protected:
    std::shared_ptr<DynamicConfiguration> GetWrapperConfiguration() override {
        return std::make_shared<TestAdConfiguration>(ModuleKey());
    }
};

constexpr std::string_view kFlow = R"(
<flow>
  <action key="CLOSE"/>
  <action key="MENU" view="MENU"/>
  <action key="GAME" view="GAME"/>
  <view key="MENU" name="Menu"/>
  <view key="GAME" name="Game"/>
</flow>)";

/// An entry of a wrapper document.
inline std::string Entry(std::string_view location, std::string_view id, std::string_view more = "") {
    return fmt::format(R"({{"Location": "{}", "Id": "{}", "Type": "Interstitial", "Enabled": true,
                          "PaidFrequency": 1{}{}}})",
                       location, id, more.empty() ? "" : ", ", more);
}

/// A network's document; `more` may give any option, and replaces the defaults of the tests.
inline std::string WrapperDocument(const std::vector<std::string>& entries, std::string_view more = "") {
    std::string list;
    for (const std::string& entry : entries)
        list += (list.empty() ? "" : ", ") + entry;
    std::string options(more);
    for (const auto& [key, value] :
         {std::pair{"Enabled", "true"}, {"InterstitialsFirstRun", "true"}, {"AdHandlerWaitTime", "1"}})
        if (more.find(fmt::format("\"{}\"", key)) == std::string_view::npos)
            options += fmt::format("{}\"{}\": {}", options.empty() ? "" : ", ", key, value);
    return fmt::format(R"({{"Locations": [{}], {}}})", list, options);
}

inline TestAdWrapper& Wrapper(const std::string& name) {
    return static_cast<TestAdWrapper&>(*AdvertisementHelper::GetAdServiceFromName(name)->Advertisement());
}

/// Ads on, through the listed services, on a device with the internet, on the view "Menu".
class AdRoad : public testing::Test {
protected:
    AdRoad() {
        g_Networks.clear();
        g_Events.clear();
        g_Asked.clear();
        plumette::Network::SetOnline(true);
        EXPECT_TRUE(StepUntil([] { return VeltoInternetReachability::Instance().IsInternetReachable(); }));
        LoadTestScene("");
        AddTestAsset("configs/AdsFlow.xml", kFlow);
        for (const std::string name : {"Menu", "Game"})
            AddTestAsset("scenes/" + name + ".yaml", "[{name: " + name + ", components: {View: }}]");
        AddTestAsset("scenes/Initialization.yaml", "");
        FlowManager::Instance().Launch("AdsFlow", "MENU");
        Settle();
        AdvertisementHelper::OnAdSuccess.Add(&m_Listener, [] { g_Events.push_back("success"); });
        AdvertisementHelper::OnAdFailure.Add(&m_Listener, [] { g_Events.push_back("failure"); });
        AdvertisementHelper::OnAdResult.Add(&m_Listener, [] { g_Events.push_back("result"); });
        AdvertisementHelper::OnPreloadResult.Add(&m_Listener, [](bool success, const std::string& location) {
            g_Events.push_back(fmt::format("preload {} {}", success, location));
        });
        AdvertisementHelper::AdvertisementsReady.Add(&m_Listener, [] { g_Events.push_back("ready"); });
    }

    static void Settle() {
        EXPECT_TRUE(StepUntil([] { return !FlowManager::Instance().IsBusy(); }));
        StepFrames();
    }

    /// Registers the services, each with a document that serves `entries`, and turns ads on.
    void Start(const std::vector<std::string>& services, const std::vector<std::string>& entries,
               std::string_view facade = "") {
        StartServices(services, WrapperDocument(entries));
        StartFacade(services, facade);
    }
    void StartServices(const std::vector<std::string>& services, const std::string& document) {
        for (const std::string& name : services) {
            AdWrapper::RegisterService<TestAdWrapper>(name);
            Wrapper(name).Answer(document);
        }
        AdvertisementHelper::Initialize();
    }
    void StartFacade(const std::vector<std::string>& listed, std::string_view more = "") {
        std::string list;
        for (const std::string& name : listed)
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
        std::string options(more);
        if (more.find("CooldownIntervals") == std::string_view::npos)
            options += std::string(options.empty() ? "" : ", ") + R"("CooldownIntervals": {"0": 0})";
        AdvertisementHelper::Configuration().OnDataServerResponse(
            {.Data = fmt::format(R"({{"Enabled": true, "ListOfAdServices": [{}], {}}})", list, options)});
        g_Events.clear();
    }

    /// Steps until no request is left, and gives the events since the last call.
    static std::vector<std::string> Events() {
        EXPECT_TRUE(StepUntil(
            [] {
                return !AdvertisementHelper::CurrentProcessingAdService() &&
                       !AdvertisementHelper::IsAttemptingToShowAd();
            },
            30));
        StepFrames(2);
        return std::exchange(g_Events, {});
    }

    TestPlatform m_Platform;
    /// Owns the handlers on the facade's events, which end with the test.
    Tracked m_Listener;
};

} // namespace plumette::testads
