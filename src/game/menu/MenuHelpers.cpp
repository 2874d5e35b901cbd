/*
 * Shortcuts shared by the menu's code: the service getters look their service up again at each
 * call, and the others wrap voice playback, one telemetry event and the GUI camera's view size.
 */
#include "game/menu/MenuHelpers.h"

#include "engine/render/Camera.h"
#include "framework/core/Services.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/telemetry/GameTelemetryEvents.h"
#include "media/voice/VOController.h"

namespace plumette {

ProgressionService& menu::Progression() {
    return PlumetteServices::Require<ProgressionService>();
}

FtuxService& menu::Ftux() {
    return PlumetteServices::Require<FtuxService>();
}

void menu::SpeakThen(std::string_view line, Callback<> next) {
    if (VOController::IsVOAvailable(line))
        VOController::Play(line, nullptr, [next] { next(); });
    else
        next();
}

void menu::LogFtuxEvent(std::string name) {
    FtuxTelemetryEvent(std::move(name)).LogEvent();
}

float menu::HalfScreenWidth() {
    // The view's full width is halved, so a view 20 units wide gives 10.
    return CameraManager::Instance().GUICamera()->ViewSize().x / 2;
}

} // namespace plumette
