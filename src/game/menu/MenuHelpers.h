#pragma once

#include "base/Event.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"

#include <string_view>

namespace plumette {

/// What all parts of the main menu reach for.
namespace menu {

ProgressionService& Progression();
FtuxService& Ftux();

/// Speaks a line and goes on at its end, or at once when there is no such line.
void SpeakThen(std::string_view line, Callback<> next);
void LogFtuxEvent(std::string name);
/// In world units.
float HalfScreenWidth();

} // namespace menu

} // namespace plumette
