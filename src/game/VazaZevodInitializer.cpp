/*
 * Starts the game's systems in a fixed order: ads, device quality, locale and assets first, then
 * the services, then the managers, the session count and the user properties. The drawing service
 * and the validator come in through the described fields, while the other services are made on the
 * spot. Once in PlumetteServices they are found by type, as a challenge finds the validator and
 * PersistantObjectManager the drawing service.
 */
#include "game/VazaZevodInitializer.h"

#include "ads/sdk/IronSourceAdWrapper.h"
#include "content/assets/AssetLoader.h"
#include "content/localisation/LocalizationInitializer.h"
#include "data/saving/SaveManager.h"
#include "engine/assets/AssetCatalogue.h"
#include "framework/core/Services.h"
#include "framework/transitions/SceneTransitionManager.h"
#include "game/AssetValidator.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/photo/PictureHand.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/menu/progression/RewardService.h"
#include "game/nails/polish/DrawingService.h"
#include "game/scene/DeviceQuality.h"
#include "game/telemetry/CustomUserProperties.h"
#include "game/trays/creations/CreationPersistencyManager.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {

void VazaZevodInitializer::Describe(Fields<VazaZevodInitializer>& fields) {
    fields.Inherit<GameInitializer>().Add("m_Drawing", &VazaZevodInitializer::m_Drawing);
    fields.Add("m_Validator", &VazaZevodInitializer::m_Validator);
}

void VazaZevodInitializer::InitializeGame() {
    IronSourceAdWrapper::Load();

    devices::DeviceInfo::InitializeQuality();

    LocaleUpdateInitializer::SetLocaleUponVersionUpdate();
    AssetCatalogue::Initialize();
    AssetLoader::PrewarmInstance();

    // Must come before any challenge is built: Challenge::BuildChallenge looks the validator up
    // just then, and without one it takes every item as available.
    InitializeServices();

    ChallengeManager::PrewarmInstance();

    SceneTransitionManager::PrewarmInstance();

    SaveManager& saves = SaveManager::Instance();
    // A stored total of 4 becomes 5 here, ahead of the user properties, so whatever they read of
    // it includes this session.
    saves.SetTotalSessionCount(saves.TotalSessionCount() + 1);

    CustomUserProperties::Initialize();

    InitializeAdUserProperties();
}

void VazaZevodInitializer::InitializeServices() {
    const auto ftux = std::make_shared<FtuxService>();
    PlumetteServices::Set<FtuxService>(ftux);
    // One unfinished part of the two is enough to start the timer.
    if (!ftux->IsFtuxCompleted() || !ftux->IsFreestyleFtuxCompleted())
        ftux->StartFtuxTimer();
    PlumetteServices::Set<ProgressionService>(
        std::make_shared<ProgressionService>(std::make_shared<RewardService>()));
    PlumetteServices::Set<GalleryService>(std::make_shared<GalleryService>());
    // The album clears its drafts as it loads; the game's other pictures are cleared here.
    PictureHand::RemoveDrafts();
    CreationPersistencyManager::RemoveDrafts();

    if (m_Validator)
        PlumetteServices::Set<AssetValidator>(m_Validator);

    PlumetteServices::Set<DrawingService>(m_Drawing);
}

void VazaZevodInitializer::InitializeAdUserProperties() {
    // A counter that was never saved loads as 0 and is sent as "0".
    for (const char* key : {"TOTAL_THIRDPARTYADS_TAPPED", "TOTAL_THIRDPARTYADS_SEEN"})
        VeltoTelemetry::SetUserProperty(key, std::to_string(SaveManager::Instance().Load(key, 0)));
}

} // namespace plumette
