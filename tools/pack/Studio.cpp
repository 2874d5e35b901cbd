/*
 * Makes and treats sounds by running command-line programs on files in a scratch folder. Play,
 * Synthesise, Speak and Process each write their input there, run their tools and end in Sox,
 * which brings the result to one rate, channel count and sample format and loads it as a Wave. The
 * file names are fixed, so each step overwrites the files of the last and one Studio can do only
 * one thing at a time. A tool that fails, or reports an error in print, becomes an exception.
 */
#include "pack/Studio.h"

#include <fmt/format.h>
#include <glib.h>

#include <sstream>

namespace plumette::pack {
namespace {

constexpr auto kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// Runs a program, with no shell, and returns all that it printed.
std::string Run(std::vector<std::string> arguments) {
    // The pointers lead into the strings of `arguments`, which must not change until the program
    // has ended. The list ends with a null, as argv must.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    g_autofree gchar* output = nullptr;
    g_autofree gchar* errors = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, pointers.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &errors, &status, nullptr))
        throw std::runtime_error("cannot run " + arguments[0]);
    std::string printed = std::string(errors) + output;
    // The message is cut at the first blank line. Without one, find gives npos and substr keeps
    // everything.
    if (status != 0)
        throw std::runtime_error(
            fmt::format("{} failed: {}", arguments[0], printed.substr(0, printed.find("\n\n"))));
    return printed;
}

} // namespace

Studio::Studio(int channels) : m_Channels(channels), m_Folder(fs::temp_directory_path()) {}

Wave Studio::Play(const std::string& abc) {
    WriteFile(File("tune.abc"), abc);
    // A bar of the wrong length only earns a warning, yet it puts the voices out of step.
    const std::string report = Run({"abc2midi", File("tune.abc"), "-o", File("tune.mid")});
    // npos is the largest size_t, so min picks whichever word comes first and gives npos only if
    // both are absent. The message is the rest of that line.
    if (const size_t at = std::min(report.find("Error"), report.find("Warning")); at != report.npos)
        throw std::runtime_error(report.substr(at, report.find('\n', at) - at));
    // Renders to a file instead of a sound device. Samples are loaded only for the instruments
    // that the tune uses.
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.chorus.active=0", "-o",
         "synth.reverb.room-size=0.45", "-r", std::to_string(Wave::kRate), "-O", "float", "-F",
         File("tune.wav"), kSoundFont, File("tune.mid")});
    return Sox(File("tune.wav"), "");
}

Wave Studio::Synthesise(const std::string& effects) {
    return Sox("-n", effects);
}

Wave Studio::Speak(const std::string& words, const Voice& voice) {
    WriteFile(File("line.txt"), words);
    WriteFile(File("line.htsvoice"), voice.TunedModel());
    // Builds one Scheme expression whose (begin stays open until the call below adds the last
    // bracket. {:?} writes the path as a quoted, escaped string. The voice is chosen first,
    // because lex.add.entry adds to the lexicon in use.
    std::string setUp = fmt::format(
        R"((begin (voice_cmu_us_slt_arctic_hts) (set! hts_engine_params '(("-m" {:?}) ("-r" {}))))",
        File("line.htsvoice"), voice.Pace);
    for (const std::string& entry : voice.Lexicon)
        setUp += fmt::format(" (lex.add.entry '{})", entry);
    // Festival reports its errors in print, and exits happily.
    if (const std::string report =
            Run({"text2wave", "-eval", setUp + ")", "-o", File("line.wav"), File("line.txt")});
        report.find("ERROR") != report.npos)
        throw std::runtime_error("text2wave failed: " + report);
    // Lowers the speech to about 0.71 of its amplitude as headroom; the final loudness is set
    // later by Level.
    return Sox(File("line.wav"), "gain -3");
}

Wave Studio::Process(const Wave& wave, const std::string& effects) {
    if (effects.empty())
        return wave;
    wave.SaveWav(File("dry.wav"));
    return Sox(File("dry.wav"), effects);
}

Wave Studio::Sox(const std::string& input, const std::string& effects) {
    const std::string rate = std::to_string(Wave::kRate), channels = std::to_string(m_Channels);
    // -R makes noise repeatable.
    std::vector<std::string> arguments{"sox", "-R", "-V1"};
    // The null input has no format of its own, so its rate and channels are given in front of it.
    // SoX applies options to the file that follows them.
    if (input == "-n")
        arguments.insert(arguments.end(), {"-r", rate, "-c", channels});
    arguments.insert(arguments.end(),
                     {input, "-r", rate, "-c", channels, "-e", "float", "-b", "32", File("wet.wav")});
    // Splits at white space alone: "gain -3" becomes two arguments. Quotes have no meaning here,
    // so an argument cannot contain a space.
    std::istringstream words(effects);
    for (std::string word; words >> word;)
        arguments.push_back(word);
    Run(std::move(arguments));
    return Wave::Load(File("wet.wav"));
}

} // namespace plumette::pack
