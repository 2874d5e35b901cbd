#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Opens pages in the user's browser: http and https addresses, and the game's own pages, whose address is
/// "packaged:" and a path below the assets, such as "packaged:pages/privacy.html". Anything else is refused
/// with a warning. A headless run only keeps the history.
namespace plumette::Browser {

/// Leaves the game for a link: as on a phone, the game is paused and then resumed.
bool Open(std::string_view url);
/// Opens the page and tells the game nothing.
bool Launch(std::string_view url);

bool IsPackagedPage(std::string_view url);
/// The addresses opened in this run, as they were asked for.
const std::vector<std::string>& History();

} // namespace plumette::Browser
