#pragma once

#include <string>
#include <string_view>

namespace plumette {

/// Why the game cannot start, as a box on the desktop tells a player who sees no terminal. The terminal gets
/// the whole reason, with its paths; the box says in the desktop's language what the player can do.
enum class StartupProblem { AlreadyOpen, CannotSave, CannotStart };

struct StartupNotice {
    std::string title;
    std::string message;
};

/// `locale` is as the environment gives it, such as "fr_CA.UTF-8"; an unknown language gets English.
StartupNotice NoticeFor(StartupProblem problem, std::string_view locale);
/// The locale that the desktop's messages follow.
std::string MessagesLocale();

} // namespace plumette
