/*
 * Builds records of modules and their versions from "version.xml" files, and finds them again by
 * name. GetModulesMetadata walks a folder, loads each description into a VersionXmlFile and lets
 * GetMetadata turn its texts into a record. Version texts, whether from XML or from data, go
 * through Read, which picks the version out of a compound text and reports the release text to its
 * caller.
 */
#include "framework/metadata/ProjectMetadata.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "framework/metadata/VersionXmlFile.h"

namespace plumette {

SerializableVersion SerializableVersion::Parse(std::string_view text, bool ignoreSdkVersion) {
    return Read(text, ignoreSdkVersion, s_ReleaseVersion);
}

SerializableVersion SerializableVersion::Read(std::string_view text, bool ignoreSdkVersion,
                                              std::string& release) {
    // With one separator left, "7.1_1.4.0-dev" splits into "7.1", "1.4.0" and "dev".
    const auto parts = Split(Replace(text, "-", "_"), "_");
    std::string candidate = parts.at(0);
    if (parts.size() > 1) {
        // The last part made only of digits and dots wins, so "dev" is passed over and "1.4.0"
        // replaces "7.1". The loop changes copies: a bare "7" is tried as "7.00", while the
        // release text below still reads "7".
        for (std::string part : parts) {
            if (const auto whole = ParseInt(part, NumberStyle::Any))
                part = fmt::format("{}.00", *whole);
            if (part.find_first_not_of("0123456789.") == std::string::npos)
                candidate = part;
        }
    }
    // Without a filled second part the first one serves, so a plain "1.4.0" is its own release
    // text.
    const bool secondIsRelease = ignoreSdkVersion && parts.size() > 1 && !parts[1].empty();
    release = parts[secondIsRelease ? 1 : 0];
    // The suffix is looked for in the text as given, because the parts have lost their dash.
    return {TryParseVersion(candidate).ToString(), text.ends_with(DEV_SUFFIX)};
}

Version SerializableVersion::TryParseVersion(std::string_view text) {
    return Version::Parse(text).value_or(Version{});
}

void ReadPlain(SerializableVersion& version, const DataNode& node) {
    // A local takes the release text, so that loading data leaves the shared one alone.
    std::string release;
    version = SerializableVersion::Read(node.Text(), false, release);
}

void ModuleMetadata::Describe(Fields<ModuleMetadata>& fields) {
    fields.Add("m_Name", &ModuleMetadata::Name);
    fields.Add("m_Version", &ModuleMetadata::Version);
    fields.Add("m_SdkVersion", &ModuleMetadata::SdkVersion);
}

void ProjectMetadata::Describe(Fields<ProjectMetadata>& fields) {
    fields.Add("m_ModulesMetadata", &ProjectMetadata::m_ModulesMetadata);
}

const ModuleMetadata* ProjectMetadata::GetModuleMetadata(std::string_view name) const {
    if (name.empty())
        throw std::invalid_argument("Parameter \"name\" is null or empty.");
    const auto found = std::ranges::find_if(m_ModulesMetadata, [name](const ModuleMetadata& module) {
        return EqualsIgnoreCase(module.Name, name);
    });
    // The pointer leads into m_ModulesMetadata, so it must not be kept across
    // UpdateProjectMetadataInfo, which replaces that list.
    return found == m_ModulesMetadata.end() ? nullptr : &*found;
}

std::filesystem::path ProjectMetadata::ExternalModulesPath() {
    return Resources::PackedFolder() / "ExternalModules";
}

std::optional<std::vector<ModuleMetadata>>
ProjectMetadata::GetModulesMetadata(const std::filesystem::path& folder) {
    std::vector<ModuleMetadata> modules;
    std::error_code error;
    // The error code covers only the opening of the folder: on failure the loop has no entries and
    // the check below reports it. An error further into the walk throws, as does a file that Load
    // or GetMetadata refuses.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.path().filename() != "version.xml")
            continue;
        VersionXmlFile file;
        file.Load(entry.path());
        modules.push_back(GetMetadata(file));
    }
    if (error) {
        Log::Error("{}: {}", folder.string(), error.message());
        return std::nullopt;
    }
    return modules;
}

ModuleMetadata ProjectMetadata::GetMetadata(const VersionXmlFile& file) {
    if (!file.Version())
        throw std::invalid_argument("The module has no version.");
    // An empty SDK version counts as none. A filled one tells Parse that the module's own version
    // may carry the SDK's in front.
    const std::string sdk = file.SdkVersion().value_or("");
    return {file.Name().value_or(""), SerializableVersion::Parse(*file.Version(), !sdk.empty()),
            sdk.empty() ? std::nullopt : std::optional(SerializableVersion::Parse(sdk))};
}

void UniqueProjectIdentifier::Describe(Fields<UniqueProjectIdentifier>& fields) {
    fields.Add("m_UniqueIdentifier", &UniqueProjectIdentifier::m_UniqueIdentifier);
}

std::string UniqueProjectIdentifier::GlobalIdentifier() {
    const auto asset = Resources::Load<UniqueProjectIdentifier>("ProjectNaming/UniqueProjectIdentifier");
    return asset ? asset->Identifier() : "";
}

void VersionXmlFile::Load(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text)
        throw std::runtime_error("There is no file " + file.string());
    XmlElement root = XmlElement::Parse(*text);
    // Another root element leaves the node without attributes, so Version() is empty and
    // GetMetadata throws.
    m_ModuleNode = root.name == "module" ? std::move(root) : XmlElement{};
}

// Changes the loaded element only; nothing is written back to the file.
void VersionXmlFile::SetAttributeValue(std::string_view name, std::string value) {
    if (std::string* attribute = m_ModuleNode.attributes.Find(name))
        *attribute = std::move(value);
}

} // namespace plumette
