/*
 * Drives the start-up steps from an offline launch to running steps. Nothing is requested until
 * the network comes online; then the creatives document is asked for, followed by the distribution
 * document, and the tray and hub steps start once the ads report ready after an answer. The
 * fixture loads each step as an asset by name and reads the order of requests back from the test
 * data server. A second case runs the network step with an empty project id and checks how it
 * fails.
 */
#include "ads/core/AdvertisementHelper.h"
#include "crosspromo/config/VeltoNetworkDistributionConfiguration.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "crosspromo/startup/CrossPromotionInitializers.h"
#include "crosspromo/startup/VeltoNetworkInitializer.h"
#include "engine/assets/Resources.h"
#include "framework/core/Services.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/network/Network.h"
#include "support/TestPlatform.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace testing;

class CrossPromotionStartUp : public Test {
protected:
    static std::shared_ptr<ScriptableInitializer> Step(std::string_view name) {
        return Resources::Load<ScriptableInitializer>("Initialization/Steps/" + std::string(name));
    }

    /// The documents asked of the data server so far, in order, among those of the network.
    std::vector<std::string> Asked() const {
        // A request that names both documents adds both, creatives first, because the inner loop
        // fixes that order.
        std::vector<std::string> asked;
        for (const std::string& request : m_Services.Requests("/query")) {
            for (const char* key : {"VeltoNetworkCreatives", "VeltoNetworkDistribution"}) {
                // The quotes around the key keep it from matching as part of a longer name.
                if (request.find(std::string("\"") + key + "\"") != std::string::npos)
                    asked.push_back(key);
            }
        }
        return asked;
    }

    TestServices m_Services;
    // Built from the settings of m_Services, which must therefore be declared first.
    TestPlatform m_Platform{m_Services.Settings()};
};

TEST_F(CrossPromotionStartUp, OfflineItWaitsThenAsksForCreativesThenDistributionThenStartsOncePerAnswer) {
    Network::SetOnline(false);
    for (const char* name : {"SaveManager", "DataServerClient", "VeltoNetwork", "CrossPromo", "ABTest"})
        Step(name)->Initialize();
    std::vector<std::string> started;
    // The steps are assets, which may outlive the test: their handlers end with it.
    std::vector<std::shared_ptr<ScriptableInitializer>> steps;
    // Declared after the vectors, so it is destroyed before them and no handler outlives the list
    // it writes to.
    const Tracked listener;
    for (const char* name : {"CrossPromoTray", "VeltoNetworkHub", "VeltoNetworkHubButton"}) {
        steps.push_back(Step(name));
        steps.back()->Succeeded.Add(&listener, [&started, name] { started.push_back(name); });
    }

    EXPECT_TRUE(Step("VeltoNetwork")->IsInitialized());
    EXPECT_TRUE(CoreServices::Get<IVeltoNetworkService>());
    StepSeconds(2);
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_FALSE(VeltoNetworkCrossPromotionInitializer::Creatives());

    Network::SetOnline(true);
    // The configuration can exist before its answer, so the wait needs both conditions.
    ASSERT_TRUE(StepUntil([&] {
        return VeltoNetworkDistributionUtility::Configuration() &&
               VeltoNetworkDistributionUtility::Configuration()->DidReceiveServerResponse();
    }));
    EXPECT_TRUE(VeltoNetworkCrossPromotionInitializer::Creatives());
    EXPECT_THAT(Asked(), ElementsAre("VeltoNetworkCreatives", "VeltoNetworkDistribution"));
    // The answer alone starts no step; the ads signal below is still needed.
    EXPECT_THAT(started, IsEmpty());

    // Nothing asks again when the internet comes back a second time.
    Network::SetOnline(false);
    StepFrames(5);
    Network::SetOnline(true);
    StepSeconds(1);
    EXPECT_THAT(Asked(), SizeIs(2));

    AdvertisementHelper::AdvertisementsReady();
    // The second signal finds the wait already used up, so each name still appears once.
    AdvertisementHelper::AdvertisementsReady();
    EXPECT_THAT(started, ElementsAre("CrossPromoTray", "VeltoNetworkHub", "VeltoNetworkHubButton"));

    // Each later answer of the distribution document waits for the ads again, and starts the steps again.
    started.clear();
    auto& distribution = *VeltoNetworkDistributionUtility::Configuration();
    // An error counts as an answer too: it starts nothing by itself but arms a new wait for the
    // ads.
    distribution.OnDataServerError(distribution);
    EXPECT_THAT(started, IsEmpty());
    AdvertisementHelper::AdvertisementsReady();
    EXPECT_THAT(started, ElementsAre("CrossPromoTray", "VeltoNetworkHub", "VeltoNetworkHubButton"));
}

TEST_F(CrossPromotionStartUp, TheNetworkStepNeedsAProjectId) {
    LogCapture log;
    AddTestAsset("settings/Initialization/FrameworkSettings.yaml",
                 "{type: FrameworkSettings, m_Settings: [{type: VeltoNetworkSettings, m_ProjectID: ''}]}");
    Step("SaveManager")->Initialize();
    const auto network = SettingsAsset::Create<VeltoNetworkInitializer>();
    bool failed = false;
    network->Failed.Add([&] { failed = true; });
    network->Initialize();
    EXPECT_TRUE(failed);
    // The service is registered although the step failed; only its user is absent.
    EXPECT_TRUE(CoreServices::Get<IVeltoNetworkService>());
    EXPECT_FALSE(VeltoNetworkService::User());
    EXPECT_TRUE(log.Contains("project id"));
}

} // namespace
} // namespace plumette
