#pragma once

// Which modules the game is built with, and at which versions.

#include "base/Version.h"
#include "framework/core/Singleton.h"

namespace plumette {

class VersionXmlFile;

/// A module's version. In data: its text form, such as "1.4.0" or "1.4.0-dev".
struct SerializableVersion {
    static constexpr std::string_view DEV_SUFFIX = "-dev";

    /// Takes the last dotted number of a text such as "7.1_1.4.0-dev"; 0.0 when that is no version. Also
    /// sets the release text that every record shares.
    static SerializableVersion Parse(std::string_view text, bool ignoreSdkVersion = false);
    static Version TryParseVersion(std::string_view text);
    /// The part of the text that Parse read last which names the release ("7.1" of "7.1_1.4.0", or "1.4.0"
    /// when it ignored the SDK's version); empty until something parses. Loading a record from data does
    /// not parse, so in the running game it stays empty.
    static const std::string& ReleaseVersion() { return s_ReleaseVersion; }

    std::string ToString() const { return IsDev ? Value + std::string(DEV_SUFFIX) : Value; }
    std::optional<Version> ToVersion() const { return Version::Parse(Value); }

    std::string Value;
    bool IsDev = false;

private:
    friend void ReadPlain(SerializableVersion& version, const DataNode& node);

    /// Parse without the shared release text, which it writes into `release` instead.
    static SerializableVersion Read(std::string_view text, bool ignoreSdkVersion, std::string& release);

    static inline std::string s_ReleaseVersion;
};

void ReadPlain(SerializableVersion& version, const DataNode& node);

struct ModuleMetadata {
    static void Describe(Fields<ModuleMetadata>& fields);

    std::string Name;
    SerializableVersion Version;
    /// Only for a module that wraps an outside SDK.
    std::optional<SerializableVersion> SdkVersion;
};

class ProjectMetadata : public ScriptableSingleton<ProjectMetadata> {
public:
    static constexpr std::string_view kResourcePath = "Metadata/ProjectMetadata";
    static void Describe(Fields<ProjectMetadata>& fields);

    const std::vector<ModuleMetadata>& ModulesMetadata() const { return m_ModulesMetadata; }
    /// Letter case is ignored. Null when there is no such module.
    const ModuleMetadata* GetModuleMetadata(std::string_view name) const;

    // Rebuilding the list from the "version.xml" files below a folder is for authoring; the game never does.
    static std::filesystem::path ExternalModulesPath();
    /// None, and an error logged, when the folder is missing.
    static std::optional<std::vector<ModuleMetadata>>
    GetModulesMetadata(const std::filesystem::path& folder = ExternalModulesPath());
    static ModuleMetadata GetMetadata(const VersionXmlFile& file);
    /// With no folder the list is empty, so that lookups still answer.
    void UpdateProjectMetadataInfo() {
        m_ModulesMetadata = GetModulesMetadata().value_or(std::vector<ModuleMetadata>{});
    }

private:
    std::vector<ModuleMetadata> m_ModulesMetadata;
};

/// A text that tells this project's server documents from those of the studio's other apps.
class UniqueProjectIdentifier : public SettingsAsset {
public:
    static void Describe(Fields<UniqueProjectIdentifier>& fields);

    /// Empty when the project has none.
    static std::string GlobalIdentifier();
    const std::string& Identifier() const { return m_UniqueIdentifier; }

private:
    std::string m_UniqueIdentifier;
};

} // namespace plumette
