/*
 * Turns YAML tables of sounds and spoken lines into tasks that make Ogg files. The tables are read
 * and checked while planning, and what a sound depends on is written into its task's recipe, tunes
 * included, so that a change to any of it changes the recipe. The lambdas then do the slow work
 * through a Studio: make the raw waves, mix them, apply effects, trim or loop, and set the
 * loudness last. Spoken lines share one file of voice settings, and some also yield a settings
 * asset.
 */
#include "pack/Sounds.h"

#include "pack/Studio.h"
#include "pack/Tables.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace plumette::pack {
namespace {

/// Raise this when a change to the code changes the sounds, so that cached ones are made again.
constexpr int kSoundVersion = 1;
// The loudness of a finished sound whose entry gives no `level`.
constexpr double kEffectDecibels = -24;
// The loudness that a layer is brought to before its own gain. Being low, it leaves headroom when
// several layers are summed.
constexpr double kLayerDecibels = -30;
constexpr double kSpeechDecibels = -19;
constexpr auto kVoiceFile = "audio/voice.yaml";
constexpr auto kLinesFolder = "audio/Audio/VO";
constexpr auto kVoiceoversFolder = "Voiceovers";

// The type of the fallback decides how the value is read: 0.0 reads a double, while 120 reads an
// int and refuses 92.5. Only a missing key gives the fallback; a value of the wrong type throws.
template <class T>
T Optional(const YAML::Node& node, T fallback) {
    return node ? node.as<T>() : fallback;
}

/// One ingredient of a sound: a tune in ABC or, failing that, a SoX recipe.
struct Layer {
    std::string Abc;
    std::string Sox;
    double StartSeconds;
    double Decibels;
};

// A tune wins over notes, and both win over `sox`. `Abc` stays empty only for a SoX layer, which
// is how SoundTask tells the two apart.
Layer ReadLayer(const YAML::Node& node, const fs::path& folder) {
    Layer layer{"", Optional<std::string>(node["sox"], ""), Optional(node["at"], 0.0),
                Optional(node["gain"], 0.0)};
    if (node["tune"]) {
        layer.Abc = ReadFile(folder / node["tune"].as<std::string>());
    } else if (node["notes"]) {
        // Wraps bare notes in the header that ABC needs. A plain letter lasts a sixteenth, so at
        // tempo 120 C4 is a quarter note of 0.5 s. The closing rest z8 adds 1 s at that tempo, in
        // which the last notes can ring out.
        layer.Abc = fmt::format(
            "X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n{} z8\n",
            Optional(node["tempo"], 120), Optional(node["instrument"], 0), node["notes"].as<std::string>());
    } else if (layer.Sox.empty()) {
        throw YAML::Exception(node.Mark(), "a layer needs one of tune, notes and sox");
    }
    return layer;
}

// Pace, semitones, liveliness and effects have no fallback here, so the settings must give them
// all.
Task SpeechTask(const fs::path& ogg, const std::string& words, const YAML::Node& settings) {
    Voice voice{settings["pace"].as<double>(), settings["semitones"].as<double>(),
                settings["liveliness"].as<double>()};
    const auto effects = settings["effects"].as<std::string>();
    for (const auto& entry : settings["lexicon"]) {
        // Only the entries that the line uses, so that a new one does not record every line again.
        if (strcasestr(words.c_str(), entry.first.Scalar().c_str()))
            voice.Lexicon.push_back(
                fmt::format("(\"{}\" nil {})", entry.first.Scalar(), entry.second.Scalar()));
    }
    return {ogg,
            fmt::format("line {} {} {} {} {} {} {}\n{}", kSoundVersion, ogg.string(), voice.Pace,
                        voice.Semitones, voice.Liveliness, effects, fmt::join(voice.Lexicon, ""), words),
            [=](const fs::path& output) {
                // One channel for speech. The effects run before Trim, so that an echo they add is
                // kept and any silence they leave is cut.
                Studio studio(1);
                Wave wave = studio.Process(studio.Speak(words, voice), effects);
                wave.Trim();
                wave.Level(kSpeechDecibels);
                wave.SaveOgg(output / ogg);
            }};
}

/// The settings asset that tells the game's scheduler how to treat a line.
std::string VoiceoverAsset(const YAML::Node& line, const YAML::Node& roles) {
    const auto roleName = Optional<std::string>(line["role"], "remark");
    if (!roles[roleName])
        throw YAML::Exception(line.Mark(), "unknown role " + roleName);
    // A YAML node is a handle to shared data. Without the clone, the type and voice-overs of one
    // line would be written into the role and turn up in the next line that uses it.
    YAML::Node asset = YAML::Clone(roles[roleName]);
    asset["type"] = line["random"] ? "RandomVoiceover" : line["sequence"] ? "VoiceoverSequence" : "Voiceover";
    // A line with `say` has neither list, so nothing is appended for it. An element named Hello
    // becomes Voiceovers/Hello.
    for (const YAML::Node& element : line["random"] ? line["random"] : line["sequence"])
        asset["m_Voiceovers"].push_back(fmt::format("{}/{}", kVoiceoversFolder, element.as<std::string>()));
    return YAML::Dump(asset) + "\n";
}

} // namespace

Task SoundTask(const fs::path& ogg, const YAML::Node& node, const fs::path& folder) {
    std::vector<Layer> layers;
    if (node["layers"]) {
        // With `layers`, a tune or recipe beside it is refused, as it would otherwise be ignored
        // without a word.
        RequireKnownKeys(node, {"layers", "effects", "level", "loop"});
        for (const YAML::Node& layer : node["layers"]) {
            RequireKnownKeys(layer, {"tune", "notes", "instrument", "tempo", "sox", "at", "gain"});
            layers.push_back(ReadLayer(layer, folder));
        }
    } else {
        // The short form is a single layer written straight into the entry. It may not give `at`
        // or `gain`, so ReadLayer falls back to 0 for both.
        RequireKnownKeys(node, {"tune", "notes", "instrument", "tempo", "sox", "effects", "level", "loop"});
        layers.push_back(ReadLayer(node, folder));
    }
    const auto effects = Optional<std::string>(node["effects"], "");
    const double decibels = Optional(node["level"], kEffectDecibels),
                 loopSeconds = Optional(node["loop"], 0.0);

    // The recipe takes in the text of each layer's ABC and not the name of its file, so editing a
    // tune changes the recipe.
    Task task{ogg, fmt::format("sound {} {} {} {} {}", kSoundVersion, ogg.string(), decibels, loopSeconds,
                               effects)};
    for (const Layer& layer : layers)
        task.Recipe +=
            fmt::format("\n{} {} {}\n{}", layer.StartSeconds, layer.Decibels, layer.Sox, layer.Abc);
    task.Make = [=](const fs::path& output) {
        Studio studio(2);
        // Must have as many channels as the Studio, since Add sums the samples one by one.
        Wave mix(2);
        for (const Layer& layer : layers) {
            Wave wave = layer.Abc.empty() ? studio.Synthesise(layer.Sox) : studio.Play(layer.Abc);
            // Levelling first makes gains comparable however loud the raw waves are: a gain of 6
            // puts a layer at -24. The final Level moves the whole mix, so the gains mainly set
            // the balance between layers.
            wave.Level(kLayerDecibels + layer.Decibels);
            mix.Add(wave, layer.StartSeconds);
        }
        mix = studio.Process(mix, effects);
        // A loop must keep its exact length, so it is folded and not trimmed.
        if (loopSeconds > 0)
            mix.Fold(loopSeconds);
        else
            mix.Trim();
        mix.Level(decibels);
        mix.SaveOgg(output / ogg);
    };
    return task;
}

std::vector<Task> SoundTasks(const fs::path& source, const fs::path& file) {
    std::vector<Task> tasks;
    for (const auto& entry : YAML::LoadFile(source / file)) {
        // An entry named door in audio/Audio/house.sounds.yaml makes audio/Audio/door.ogg.
        const fs::path ogg = file.parent_path() / (entry.first.Scalar() + ".ogg");
        tasks.push_back(SoundTask(ogg, entry.second, source / file.parent_path()));
    }
    return tasks;
}

std::vector<Task> LineTasks(const fs::path& source, const fs::path& file) {
    const YAML::Node voice = YAML::LoadFile(source / kVoiceFile);
    std::vector<Task> tasks;
    for (const auto& entry : YAML::LoadFile(source / file)) {
        const std::string& name = entry.first.Scalar();
        const YAML::Node line = entry.second;
        // The three tests count as 0 or 1, so both a line with none of the keys and one with two
        // are refused. IsMap comes first because a plain value cannot be looked up by key.
        if (!line.IsMap() || bool(line["say"]) + bool(line["random"]) + bool(line["sequence"]) != 1)
            throw YAML::Exception(entry.first.Mark(), "a line needs one of say, random and sequence");
        RequireKnownKeys(line, {"say", "random", "sequence", "role"});
        // Lines with `random` or `sequence` have no recording of their own; they only name other
        // voice-overs.
        if (line["say"])
            tasks.push_back(
                SpeechTask(file.parent_path() / (name + ".ogg"), line["say"].as<std::string>(), voice));
        // Tables elsewhere hold translations, which share the resources of these.
        if (file.parent_path() == kLinesFolder)
            tasks.push_back(WriteTask(fs::path("settings") / kVoiceoversFolder / (name + ".yaml"),
                                      VoiceoverAsset(line, voice["roles"])));
    }
    return tasks;
}

} // namespace plumette::pack
