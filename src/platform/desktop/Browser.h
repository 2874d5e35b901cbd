#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Opens pages in the user's browser: http and https addresses, and the game's own pages, whose address is
/// "packaged:" and a path below the assets, such as "packaged:pages/privacy.html". Anything else is refused
/// with a warning. A headless run only keeps the history.
namespace plumette::Browser {

/// What the desktop could not open, as the player may type it into a browser.
using Failed = std::function<void(const std::string& address)>;

/// Leaves the game for a link: as on a phone, the game is paused and then resumed. Where the desktop then
/// cannot open it, a dialog says so and gives the address.
bool Open(std::string_view url);
/// Opens the page and tells the game nothing. False when the address is refused; `failed` runs later if the
/// desktop cannot open it.
bool Launch(std::string_view url, Failed failed = {});
/// Says that the page could not be opened, and gives its address.
int ShowCannotOpen(const std::string& address, std::function<void(int)> onAnswer = {});

bool IsPackagedPage(std::string_view url);
/// The addresses opened in this run, as they were asked for.
const std::vector<std::string>& History();

} // namespace plumette::Browser
