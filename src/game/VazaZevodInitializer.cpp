#include "game/VazaZevodInitializer.h"

#include "data/saving/SaveManager.h"
#include "framework/core/Services.h"
#include "framework/transitions/SceneTransitionManager.h"
#include "game/nails/polish/DrawingService.h"
#include "game/scene/DeviceQuality.h"

namespace plumette {

void VazaZevodInitializer::Describe(Fields<VazaZevodInitializer>& fields) {
    fields.Inherit<GameInitializer>().Add("m_Drawing", &VazaZevodInitializer::m_Drawing);
}

void VazaZevodInitializer::InitializeGame() {
    // TODO(ads): IronSourceAdWrapper::Load().

    devices::DeviceInfo::InitializeQuality();

    // TODO(content): LocaleUpdateInitializer::SetLocaleUponVersionUpdate(); start the catalogue; prewarm
    // AssetLoader.

    InitializeServices();

    // TODO(hands): prewarm ChallengeManager.

    SceneTransitionManager::PrewarmInstance();

    SaveManager& saves = SaveManager::Instance();
    saves.SetTotalSessionCount(saves.TotalSessionCount() + 1);

    // TODO(telemetry): CustomUserProperties::Initialize().

    InitializeAdUserProperties();
}

void VazaZevodInitializer::InitializeServices() {
    // TODO(menu): FtuxService and its timer, RewardService with ProgressionService, GalleryService.

    // TODO(content): register the field m_Validator when it is set.

    PlumetteServices::Set<DrawingService>(m_Drawing);
}

void VazaZevodInitializer::InitializeAdUserProperties() {
    // TODO(telemetry): push the stored "TOTAL_THIRDPARTYADS_TAPPED", then "TOTAL_THIRDPARTYADS_SEEN".
}

} // namespace plumette
