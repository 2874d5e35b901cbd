/*
 * Reads the window size option and turns the outcome of a parse into an exit status; a bad size
 * throws inside the option's callback and ends as a one-line error with status 2.
 */
#include "app/CommandLine.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/render/Window.h"

#include <CLI/CLI.hpp>

namespace plumette {
namespace {

/// No smaller than the player can make the window, which is what every screen is laid out for.
constexpr IVec2 kLeastSize = Window::kSmallestSize;
constexpr IVec2 kMostSize{8192, 8192};

IVec2 ReadSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Text without an x, or a side that is no number, counts as 0 and so fails the range check:
    // "1024" becomes 0x0.
    const IVec2 size = cross == std::string_view::npos ? IVec2{}
                                                       : IVec2(ParseInt(text.substr(0, cross)).value_or(0),
                                                               ParseInt(text.substr(cross + 1)).value_or(0));
    if (size != glm::clamp(size, kLeastSize, kMostSize))
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, such as 1024x768, from {}x{} to {}x{}",
                                               kLeastSize.x, kLeastSize.y, kMostSize.x, kMostSize.y));
    return size;
}

} // namespace

// The callback keeps a reference to size, so size must outlive the parse. Its value at this call
// is the default that the help shows.
void AddSizeOption(CLI::App& parser, IVec2& size) {
    parser
        .add_option_function<std::string>(
            "--size", [&size](const std::string& text) { size = ReadSize(text); },
            fmt::format("The screen's size in pixels ({}x{} by default)", size.x, size.y))
        ->type_name("WxH");
}

std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // CLI::Success derives from ParseError, so it must be caught first, or --help would end
        // with status 2.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        Log::PrintLine(fmt::format("{}: {} (see --help)", parser.get_name(), error.what()));
        return 2;
    }
}

} // namespace plumette
