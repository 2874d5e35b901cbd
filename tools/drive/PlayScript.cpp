/*
 * Turns a script into launches of the game, each a list of steps, and plays them. Parse splits a
 * line into Words, finds its first word in kCommands and lets the entry's reader take the
 * arguments, so a bad argument shows before the game starts. A reader gives back a Call, a closure
 * that holds its arguments until PlayLaunch hands it a Driver. Play runs the launches in order,
 * each in its own process and all over one data folder, and stops at the first that fails.
 */
#include "drive/PlayScript.h"

#include "drive/Driver.h"
#include "drive/Gate.h"
#include "support/TempFolder.h"

#include <cstring>
#include <iomanip>
#include <sstream>

namespace plumette {
namespace {

/// The words of a line, taken one by one.
class Words {
public:
    // A `#` starts a comment only where a word would begin: `tap Item#2` keeps both words whole,
    // while `tap Item #2` stops after `Item`. A quoted `"#2"` is kept, since the first character
    // seen there is the quote.
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
            m_Words.push_back(word);
    }

    bool IsEmpty() const { return m_Words.empty(); }

    // Takes the front word away, so each reader goes on where the last one stopped. The error
    // names no line; ReadLine adds that and the usage.
    std::string Text() {
        if (IsEmpty())
            throw std::invalid_argument("an argument is missing");
        std::string word = std::move(m_Words.front());
        m_Words.pop_front();
        return word;
    }

    float Number() {
        const std::string word = Text();
        if (const auto number = ReadNumber(word))
            return *number;
        throw std::invalid_argument(fmt::format("'{}' is not a number", word));
    }

    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }

    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string word = Text();
        for (const auto& [name, value] : choices) {
            if (name == word)
                return value;
        }
        throw std::invalid_argument(fmt::format("'{}' is not one of the choices", word));
    }

    // The last character is the unit, all before it the number: `+1.5h` gives 1.5 * 3600 = 5400
    // seconds. A bare `30` fails, since `0` is no unit.
    std::chrono::seconds Span() {
        static const std::map<char, double> kUnits{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
        const std::string word = Text();
        const auto number = ReadNumber(std::string_view(word).substr(0, word.size() - 1));
        // The number is tested first because `back()` needs a word that is not empty. For an empty
        // word the length wraps round, the substring stays empty and ReadNumber refuses it.
        if (!number || !kUnits.contains(word.back()))
            throw std::invalid_argument(fmt::format("'{}' is not a span such as +12h", word));
        return std::chrono::seconds(std::llround(*number * kUnits.at(word.back())));
    }

private:
    std::deque<std::string> m_Words;
};

using Action = std::function<void(Driver&)>;

/// Write `Call{...}`: braces evaluate the arguments in order.
struct Call {
    // Keeps copies of the arguments, so the action can run long after the Words are gone. Default
    // arguments do not apply through a member pointer, so a reader must pass every one.
    template <class Signature, class... Args>
    Call(Signature Driver::*method, Args... args)
        : action([=](Driver& driver) { (driver.*method)(args...); }) {}
    explicit Call(Action action) : action(std::move(action)) {}

    Action action;
};

struct Command {
    std::string_view usage;
    std::string_view help;
    // Null for the commands that end a launch, which ReadLine handles itself.
    Call (*read)(Words&);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

Call ReadStroke(Words& words) {
    std::vector<Target> points{words.Text(), words.Text()};
    while (!words.IsEmpty())
        points.emplace_back(words.Text());
    return {&Driver::Stroke, points};
}

Call ReadKey(Words& words) {
    return {&Driver::PressKey, words.OneOf<Key>({{"up", Key::Up},
                                                 {"down", Key::Down},
                                                 {"left", Key::Left},
                                                 {"right", Key::Right},
                                                 {"submit", Key::Submit},
                                                 {"erase", Key::Erase}})};
}

Call ReadGate(Words& words) {
    const bool rightly = words.OneOf<bool>({{"pass", true}, {"fail", false}});
    return Call([=](Driver& driver) { AnswerGate(driver, rightly); });
}

// The name is taken while the capture is set up, at parsing, so a missing one is reported before
// play begins.
Call ReadScreenshot(Words& words) {
    return Call(
        [name = words.Text()](Driver& driver) { fmt::print("{}\n", driver.Screenshot(name).string()); });
}

Call ReadTree(Words& words) {
    const bool everything = !words.IsEmpty() && words.OneOf<bool>({{"all", true}});
    return Call([=](Driver& driver) { fmt::print("{}", driver.Tree(everything)); });
}

constexpr float kPatience = Driver::kPatienceSeconds;

// The readers depend on the order in which braces evaluate: `pinch Map 2 90` must take 2 as the
// scale and 90 as the degrees, and parentheses would leave that order open. The first words of the
// usages must differ, since the lookup stops at the first match.
const Command kCommands[] = {
    {"wait SECONDS", "lets game time pass",
     [](Words& w) {
         return Call{&Driver::Wait, w.Number()};
     }},
    {"wait-view KEY [SECONDS]", "until that view is on top and open",
     [](Words& w) {
         return Call{&Driver::WaitView, w.Text(), w.NumberOr(kPatience)};
     }},
    {"wait-for TARGET [SECONDS]", "until the object is active",
     [](Words& w) {
         return Call{&Driver::WaitFor, Target(w.Text()), w.NumberOr(kPatience)};
     }},
    {"wait-gone TARGET [SECONDS]", "until it is not",
     [](Words& w) {
         return Call{&Driver::WaitGone, Target(w.Text()), w.NumberOr(kPatience)};
     }},
    {"tap TARGET", "waits until a finger can reach the target, then taps it",
     [](Words& w) {
         return Call{&Driver::Tap, Target(w.Text())};
     }},
    {"drag TARGET TARGET [SECONDS]", "drags from one to the other",
     [](Words& w) {
         return Call{&Driver::Drag, Target(w.Text()), Target(w.Text()), w.NumberOr(0.5f)};
     }},
    {"stroke TARGET TARGET...", "draws a line through the points", ReadStroke},
    {"gate pass|fail", "gives one right or wrong answer at the parental gate", ReadGate},
    {"scribble TARGET [ROWS]", "rubs back and forth over the whole object",
     [](Words& w) {
         return Call{&Driver::Scribble, Target(w.Text()), RoundToInt(w.NumberOr(12))};
     }},
    {"pinch TARGET SCALE DEGREES", "spreads and turns two fingers",
     [](Words& w) {
         return Call{&Driver::Pinch, Target(w.Text()), w.Number(), w.Number()};
     }},
    {"press TARGET", "puts a finger down",
     [](Words& w) {
         return Call{&Driver::Press, Target(w.Text())};
     }},
    {"move TARGET [SECONDS]", "moves that finger",
     [](Words& w) {
         return Call{&Driver::MoveTo, Target(w.Text()), w.NumberOr(0.3f)};
     }},
    {"release", "lifts it", [](Words&) { return Call{&Driver::Release}; }},
    {"wheel TARGET NOTCHES",
     "turns the mouse wheel over the target, a notch a frame; positive is away from you",
     [](Words& w) {
         return Call{&Driver::TurnWheel, Target(w.Text()), RoundToInt(w.Number())};
     }},
    {"back", "the back key", [](Words&) { return Call{&Driver::Back}; }},
    {"key up|down|left|right|submit|erase", "another key", ReadKey},
    {"type TEXT", "types on the keyboard",
     [](Words& w) {
         return Call{&Driver::Type, w.Text()};
     }},
    {"monkey COUNT", "random taps, drags, several fingers, the back key, pauses, focus and network",
     [](Words& w) {
         return Call{&Driver::Monkey, RoundToInt(w.Number())};
     }},
    {"back-to-menu [SECONDS]", "presses the back key until the main menu is on top and open",
     [](Words& w) {
         return Call{&Driver::ReturnToMenu, w.NumberOr(kPatience)};
     }},
    {"screenshot NAME", "writes NAME.png into the output folder", ReadScreenshot},
    {"tree [all]", "prints the touchable (or all active) objects with their screen boxes", ReadTree},
    {"expect-view KEY", "that view is on top",
     [](Words& w) {
         return Call{&Driver::ExpectView, w.Text()};
     }},
    {"expect-drawn TARGET [SHARE]", "the object shows in front of all else on at least SHARE of its box",
     [](Words& w) {
         return Call{&Driver::ExpectDrawn, Target(w.Text()), w.NumberOr(Driver::kDrawnShare)};
     }},
    {"expect-saved KEY VALUE", "the save store holds the value",
     [](Words& w) {
         return Call{&Driver::ExpectSaved, w.Text(), w.Text()};
     }},
    {"expect-event NAME", "the telemetry event was logged in this launch",
     [](Words& w) {
         return Call{&Driver::ExpectEvent, w.Text()};
     }},
    {"expect-error TEXT", "an error containing TEXT will be logged in this launch",
     [](Words& w) {
         return Call{&Driver::ExpectError, w.Text()};
     }},
    {"clock SPAN", "moves the device's clock: +12h, -30m, +2d, +45s",
     [](Words& w) {
         return Call{&Driver::AdvanceClock, w.Span()};
     }},
    {"network on|off", "connects or disconnects the device",
     [](Words& w) {
         return Call{&Driver::SetNetwork, w.OneOf<bool>({{"on", true}, {"off", false}})};
     }},
    {"ads fill|none|silent|fail", "the ad networks serve, have no ad, never answer, or fail every show",
     [](Words& w) {
         return Call{&Driver::SetAdFill, w.OneOf<AdFill>({{"fill", AdFill::Fill},
                                                          {"none", AdFill::NoFill},
                                                          {"silent", AdFill::Silent},
                                                          {"fail", AdFill::Fail}})};
     }},
    {"resize WxH", "gives the window another size, as the player does",
     [](Words& w) {
         const std::string text = w.Text();
         const std::size_t cross = text.find('x');
         const auto width = ReadNumber(text.substr(0, cross));
         // Without an `x`, `cross + 1` would wrap to 0 and the whole text would be read as the
         // height too, so `1024` would pass as 1024x1024.
         const auto height = cross == std::string::npos ? std::nullopt : ReadNumber(text.substr(cross + 1));
         if (!width || !height)
             throw std::invalid_argument(fmt::format("'{}' is not a size such as 1024x768", text));
         return Call{&Driver::Resize, IVec2(RoundToInt(*width), RoundToInt(*height))};
     }},
    {"leave", "sends the game to the background and back",
     [](Words&) { return Call{&Driver::LeaveAndReturn}; }},
    {"restart [SCENE]", "quits the game and launches it again", nullptr},
    {"kill [SCENE]", "ends the game without warning and launches it again", nullptr},
    {"close [SCENE]", "closes the window as the desktop does and launches the game again", nullptr},
};

// Adds to the last launch of the script, so there must be one already. A blank line or a pure
// comment holds no word and adds nothing.
void ReadLine(Words words, const std::string& where, PlayScript& script) {
    if (words.IsEmpty())
        return;
    const std::string name = words.Text();
    const auto command = std::ranges::find(kCommands, name, &Command::Name);
    if (command == std::end(kCommands))
        throw std::invalid_argument(fmt::format("{}: unknown command; --help lists them", where));
    try {
        if (command->read) {
            // The reader runs before the step is added, so one that throws leaves no half-made
            // step.
            script.launches.back().steps.push_back({where, command->read(words).action});
        } else {
            using enum PlayScript::End;
            // Closes the launch before this line and opens the one after it: `tap A`, `kill`, `tap
            // B` give a launch with `tap A` that ends in Kill and one with `tap B` that ends in
            // Quit, the default. A script that ends in `restart` still gets a last launch without
            // steps.
            script.launches.back().end = name == "kill" ? Kill : name == "close" ? Close : Quit;
            script.launches.emplace_back().scene = words.IsEmpty() ? "" : words.Text();
        }
        if (!words.IsEmpty())
            throw std::invalid_argument("too many arguments");
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("{}: {} (usage: {})", where, error.what(), command->usage));
    }
}

// Gives 1 when a step throws, else 0. `options` is a copy, so a scene named by `restart` holds for
// this launch only and the next falls back to that of the options.
int PlayLaunch(const PlayScript::Launch& launch, DriverOptions options) {
    if (!launch.scene.empty())
        options.scene = launch.scene;
    Driver driver(options);
    for (const PlayScript::Step& step : launch.steps) {
        if (options.verbose)
            fmt::print("> {}\n", step.where);
        try {
            step.run(driver);
        } catch (const std::exception& failure) {
            // Standard output may be buffered; pushing it out first keeps what earlier steps
            // printed ahead of the failure in a shared log.
            std::fflush(stdout);
            fmt::print(stderr, "{}\nfailed: {}\n", step.where, failure.what());
            fmt::print(stderr, "{}see {}\n", driver.Tree(), driver.Screenshot("failure").string());
            return 1;
        }
    }
    if (launch.end == PlayScript::End::Kill)
        driver.Kill();
    if (launch.end == PlayScript::End::Close)
        driver.CloseWindow();
    else
        driver.Finish();
    return 0;
}

} // namespace

int PlayScript::Play(DriverOptions options) const {
    // Made once, outside the loop, so that the launches share a folder and a save made before a
    // `restart` is there after it. A folder given in the options is used instead.
    const TempFolder data;
    if (options.dataDir.empty())
        options.dataDir = data.Path();
    for (const Launch& launch : launches) {
        const int status = InFreshProcess([&] { return PlayLaunch(launch, options); });
        // By the shell's rule a process ended by a signal has the status 128 plus its number: 139
        // means signal 11, a segmentation fault.
        if (status > 128)
            fmt::print(stderr, "the game crashed: {} (--verbose shows the line)\n", strsignal(status - 128));
        if (status != 0)
            return status;
    }
    return 0;
}

PlayScript PlayScript::Parse(std::istream& text, const std::string& fileName) {
    // One launch stands ready from the start, so ReadLine can use `back()`, and a script with no
    // commands still plays one launch.
    PlayScript script{.launches = {Launch{}}};
    int number = 0;
    // The counter goes up for blank and comment lines too, so it agrees with the line numbers of
    // an editor.
    for (std::string line; std::getline(text, line);)
        ReadLine(Words(line), fmt::format("{}:{}: {}", fileName, ++number, line), script);
    return script;
}

std::string PlayScript::CommandHelp() {
    // The longest usage, that of `key`, has 35 characters, so a column of 37 leaves two spaces
    // before its help.
    std::string help;
    for (const Command& command : kCommands)
        help += fmt::format("  {:<37}{}\n", command.usage, command.help);
    return help;
}

} // namespace plumette
