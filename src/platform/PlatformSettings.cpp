/*
 * Holds the platform's settings as one flat map from dotted keys to a text or a list of texts.
 * Load reads the shipped file first, which fixes the keys and the kind of each; the overrides and
 * setters can then replace values but not add keys or change kinds. The map belongs to the run and
 * is dropped when the platform stops, so Load has to come before the getters in each run.
 */
#include "platform/PlatformSettings.h"

#include "platform/PerRun.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <map>
#include <variant>

namespace plumette::PlatformSettings {
namespace {

using Texts = std::vector<std::string>;
using Setting = std::variant<std::string, Texts>;

struct Settings {
    // The transparent comparison lets Find look up a string_view without building a string.
    std::map<std::string, Setting, std::less<>> byKey;
};

enum class NewKeys { Add, Refuse };

// A missing key and a key of the other kind throw alike. The reference points into the map, which
// is how Set and SetList write through it.
template <class T>
T& Find(std::string_view key) {
    auto& settings = PerRun<Settings>().byKey;
    const auto found = settings.find(key);
    if (found == settings.end() || !std::holds_alternative<T>(found->second))
        throw std::invalid_argument(fmt::format("No platform setting \"{}\" of that kind", key));
    return std::get<T>(found->second);
}

Setting ReadValue(const YAML::Node& node) {
    if (node.IsSequence())
        return node.as<Texts>();
    // A name without a value becomes an empty text, so its key exists and Number answers nothing
    // for it. Numbers stay text until Number parses them.
    return node.IsNull() ? std::string() : node.as<std::string>();
}

// Nested maps are flattened: "fill" inside "adMediation" is stored as "adMediation.fill". A null
// section, such as an empty file, adds nothing.
void ReadSection(const YAML::Node& section, const std::string& prefix, NewKeys newKeys) {
    if (!section.IsMap() && !section.IsNull())
        throw YAML::Exception(section.Mark(), "expected \"name: value\" pairs");

    auto& settings = PerRun<Settings>().byKey;
    for (const auto& entry : section) {
        const std::string key = prefix + entry.first.as<std::string>();
        if (entry.second.IsMap()) {
            ReadSection(entry.second, key + ".", newKeys);
            continue;
        }
        Setting value = ReadValue(entry.second);
        if (newKeys == NewKeys::Refuse) {
            const auto shipped = settings.find(key);
            if (shipped == settings.end())
                throw YAML::Exception(entry.first.Mark(), fmt::format("unknown setting \"{}\"", key));
            if (shipped->second.index() != value.index()) {
                // Names the kind that the shipped value has, which is the opposite of the one just
                // read.
                const char* kind = std::holds_alternative<Texts>(value) ? "one value" : "a list";
                throw YAML::Exception(entry.first.Mark(), fmt::format("\"{}\" takes {}", key, kind));
            }
        }
        settings[key] = std::move(value);
    }
}

void Read(const std::filesystem::path& file, NewKeys newKeys) {
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error(fmt::format("The settings file {} does not exist", file.string()));
    try {
        ReadSection(YAML::LoadFile(file.string()), "", newKeys);
    } catch (const YAML::Exception& error) {
        // The parser counts lines from 0 and gives -1 where it knows no position: 4 is reported as
        // 5, and -1 as 1.
        const int line = std::max(error.mark.line, 0) + 1;
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, error.msg));
    }
}

} // namespace

std::string Text(std::string_view key) {
    return Find<std::string>(key);
}

std::string Origin(std::string_view key) {
    const std::string host = Text(key);
    return host.empty() || host.find("://") != host.npos ? host : "https://" + host;
}

std::vector<std::string> List(std::string_view key) {
    return Find<Texts>(key);
}

std::optional<std::int64_t> Number(std::string_view key) {
    const std::string& text = Find<std::string>(key);
    if (text.empty())
        return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Overflow sets the error, and stopping early leaves `end` short, so "12px" is refused instead
    // of read as 12.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("The setting \"{}\" must be a whole number", key));
    return number;
}

void Set(std::string_view key, std::string text) {
    Find<std::string>(key) = std::move(text);
}

void SetList(std::string_view key, std::vector<std::string> texts) {
    Find<Texts>(key) = std::move(texts);
}

void Load(const std::filesystem::path& shipped, std::initializer_list<std::filesystem::path> overrides) {
    Read(shipped, NewKeys::Add);
    // A later file overwrites the same key, so the last one that names it wins.
    for (const std::filesystem::path& file : overrides) {
        if (!file.empty())
            Read(file, NewKeys::Refuse);
    }
}

} // namespace plumette::PlatformSettings
