#include "game/VazaZevodInitializer.h"

#include "framework/core/Services.h"

namespace plumette {

void VazaZevodInitializer::InitializeGame() {
    // TODO(ads): IronSourceAdWrapper::Load().

    // TODO(scene): InitializeQuality().

    // TODO(content): LocaleUpdateInitializer::SetLocaleUponVersionUpdate(); start the catalogue; prewarm AssetLoader.

    InitializeServices();

    // TODO(hands): prewarm ChallengeManager.

    // TODO(flow): prewarm SceneTransitionManager.

    // TODO(data): add one to SaveManager's TotalSessionCount.

    // TODO(telemetry): CustomUserProperties::Initialize().

    InitializeAdUserProperties();
}

void VazaZevodInitializer::InitializeServices() {
    // TODO(menu): FtuxService and its timer, RewardService with ProgressionService, GalleryService.

    // TODO(content): register the field m_Validator when it is set.

    // TODO(nails): register the field m_Drawing.
}

void VazaZevodInitializer::InitializeAdUserProperties() {
    // TODO(telemetry): push the stored "TOTAL_THIRDPARTYADS_TAPPED", then "TOTAL_THIRDPARTYADS_SEEN".
}

} // namespace plumette
