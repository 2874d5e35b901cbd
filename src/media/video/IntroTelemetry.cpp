/*
 * Turns a video's file name and stage into a telemetry event, and logs nothing for names it does
 * not know.
 */
#include "media/video/IntroTelemetry.h"

#include "base/Text.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <fmt/format.h>

namespace plumette {

void IntroTelemetry::Log(std::string_view fileName, std::string_view stage, const char* result) const {
    const auto is = [&](std::string_view name) {
        return isCaseSensitive ? fileName == name : EqualsIgnoreCase(fileName, name);
    };
    // A started "Intro" gives "Intro.Game_Started", without parameters because its result is null.
    const char* subject = is("VeltoSplashScreen") ? "Velto" : is("Intro") ? "Game" : nullptr;
    if (!subject)
        return;
    TelemetryParameters parameters;
    if (result)
        parameters["result"] = result;
    VeltoTelemetry::LogEvent(fmt::format("Intro.{}_{}", subject, stage), parameters);
}

} // namespace plumette
