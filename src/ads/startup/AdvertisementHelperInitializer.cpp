/*
 * Starts the advertising facade and reports success as soon as that call returns, while readiness
 * is asked of the facade.
 */
#include "ads/startup/AdvertisementHelperInitializer.h"

#include "ads/core/AdvertisementHelper.h"

namespace plumette {

void AdvertisementHelperInitializer::InitializeModule() {
    AdvertisementHelper::Initialize();
    OnSuccess();
}

bool AdvertisementHelperInitializer::IsModuleInitialized() const {
    return AdvertisementHelper::Initialized();
}

} // namespace plumette
