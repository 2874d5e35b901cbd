#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace plumette {

class Driver;
struct DriverOptions;

/// A journey written one command to a line. `#` starts a comment; double quotes keep spaces in a word.
struct PlayScript {
    struct Step {
        /// "FILE:LINE: TEXT"
        std::string where;
        std::function<void(Driver&)> run;
    };

    /// How a launch ends, for all but the last, which quits.
    enum class End { Quit, Kill, Close };

    /// What happens in one launch of the game. `restart`, `kill` and `close` each end one.
    struct Launch {
        std::vector<Step> steps;
        End end = End::Quit;
        /// Empty for the scene of the options.
        std::string scene;
    };

    /// Throws std::invalid_argument, naming the line, for an unknown command or a bad argument.
    static PlayScript Parse(std::istream& text, const std::string& fileName);
    static std::string CommandHelp();

    /// Reports a failure on standard error, with a screenshot. Returns the exit status.
    int Play(DriverOptions options) const;

    std::vector<Launch> launches;
};

} // namespace plumette
