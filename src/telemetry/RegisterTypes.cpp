/*
 * Enters the telemetry types in the registry that the caller passes in, those of the Velto wrapper
 * first, then those of Amplitude and the search ad listener.
 */
#include "engine/scene/TypeRegistry.h"
#include "telemetry/analytics/AmplitudeTelemetryService.h"
#include "telemetry/core/VeltoTelemetryWrapper.h"
#include "telemetry/searchads/SearchAdAttributionDetailsListener.h"

namespace plumette {

void RegisterTelemetryTypes(TypeRegistry& types) {
    types.Add<VeltoTelemetryWrapper, VeltoTelemetryWrapperInitializer,
              VeltoTelemetryWrapperPostInitializationAction, VeltoTelemetryWrapperSettings>();
    types.Add<AmplitudeInitializer, AmplitudeSettings>();
    types.Add<SearchAdAttributionDetailsListener>();
}

} // namespace plumette
