/*
 * Reads a plugin's definition file into lists of records, one list for each kind of entry. Load
 * parses the XML, tests the plugin element and hands the Android platforms to LoadPlatform, which
 * picks elements by tag through Select and leaves their conversion to the record types. The lists
 * are only ever appended to, so a second Load on the same object would add the entries again, or
 * throw at a key that is already there.
 */
#include "native/buildtools/Plugin.h"

#include "base/Files.h"
#include "base/Log.h"

namespace plumette::android {

Plugin::Plugin(std::filesystem::path filePath, NodePredicate nodePredicate)
    : m_PluginFile(std::move(filePath)), m_NodePredicate(std::move(nodePredicate)) {
    // Tests the member because the parameter has been moved from by now.
    if (m_PluginFile.empty())
        throw std::invalid_argument("\"filePath\" must not be empty");
}

bool Plugin::IsSatisfied(const NodePredicate& predicate, const XmlElement& value) {
    // Calling an empty std::function would throw, so a missing predicate counts as consent.
    return !predicate || predicate(value);
}

void Plugin::Load() {
    XmlElement document;
    // Wrapping the parsed root in an outer element makes the root itself a descendant, so the
    // search below can find it.
    document.children.push_back(XmlElement::Parse(Files::ReadOrThrow(m_PluginFile)));

    const auto plugins = document.Descendants("plugin");
    // Only the first plugin element is tested. If it is refused, the lists stay as they were and
    // no error is raised.
    if (plugins.empty() || !IsSatisfied(m_NodePredicate, *plugins.front()))
        return;
    for (const XmlElement* platform : document.Descendants("platform")) {
        if (const auto name = platform->Attribute("name"); name == kAndroid || name == kGooglePlay)
            LoadPlatform(*platform);
    }
}

std::vector<const XmlElement*> Plugin::Select(const XmlElement& platform, std::string_view name) const {
    auto elements = platform.Descendants(name);
    std::erase_if(elements,
                  [this](const XmlElement* element) { return !IsSatisfied(m_NodePredicate, *element); });
    return elements;
}

void Plugin::LoadPlatform(const XmlElement& platform) {
    // The record type is deduced from the list, so a new kind of entry needs just a list and a
    // static Read that takes the element.
    const auto collect = [&]<class Record>(std::string_view name, std::vector<Record>& records) {
        for (const XmlElement* element : Select(platform, name))
            records.push_back(Record::Read(*element));
    };
    const auto collectPairs = [&](std::string_view name, const char* keyName, const char* valueName,
                                  auto& map) {
        for (const XmlElement* element : Select(platform, name)) {
            const std::string key = RequiredAttribute(*element, keyName);
            const std::string value = RequiredAttribute(*element, valueName);
            // Both platforms fill the same map, so a key given under "Android" and again under
            // "GooglePlay" throws too.
            if (map.contains(key))
                throw std::runtime_error(fmt::format("<{}> repeats the key \"{}\"", name, key));
            map[key] = value;
        }
    };

    collect("activity", Activities);
    collect("service", Services);
    for (const XmlElement* element : Select(platform, "append_to_manifest"))
        AppendFragment(RequiredAttribute(*element, "source"));
    collectPairs("insert_into_player_activity", "insertTag", "source", InsertsIntoPlayerActivity);
    collect("meta_data", MetaDatas);
    collect("provider", Providers);
    collect("copy_file", FileCopies);
    collect("move_file", FileMoves);
    collect("remove_file", FileRemoves);
    collect("file_inserts", FileInserts);
    collect("permission", ManifestPermissions);
    collect("mavenurl", ManifestRepositories);
    collect("dependence", ManifestDependencies);
    collect("compile_file", CompileFileDependencies);
    collect("custom-permission", CustomManifestPermissions);
    collect("replace_text", ReplaceTexts);
    collect("target_sdk_version", TargetSdkVersions);
    collect("receiver", Receivers);
    for (const XmlElement* element : Select(platform, "library"))
        Libraries.push_back(Library::Read(*element, m_PluginFile.parent_path()));
    collectPairs("property", "key", "value", Properties);
    collect("feature", Features);
    CollectIntentFilters(platform);
}

// The source is looked up in the "Android" folder beside the definition file. A file that can't be
// read is logged and skipped, so the rest of the plugin still loads.
void Plugin::AppendFragment(const std::string& source) {
    const auto file = std::filesystem::absolute(m_PluginFile.parent_path() / kAndroid / source);
    const auto text = Files::Read(file);
    if (!text)
        Log::Error("Couldn't append the following file to the Android manifest: {}", file.string());
    else if (!text->empty())
        AppendsToManifest.push_back(*text);
}

void Plugin::CollectIntentFilters(const XmlElement& parent) {
    for (const XmlElement& child : parent.children) {
        // Filters directly below a receiver are left to Receiver::Read. The test needs the
        // parent's name, which Select does not give, hence the separate walk.
        if (child.name == "intent-filter" && parent.name != "receiver" && IsSatisfied(m_NodePredicate, child))
            IntentFilters.push_back(child);
        CollectIntentFilters(child);
    }
}

} // namespace plumette::android
