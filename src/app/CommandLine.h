#pragma once

#include "base/Math.h"

#include <optional>

namespace CLI {
class App;
}

namespace plumette {

/// Adds `--size WxH`, which the game and its tools share.
void AddSizeOption(CLI::App& parser, IVec2& size);

/// The exit status when the program is to end here: after `--help`, or after one line on a bad option.
std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv);

} // namespace plumette
