#pragma once

#include "native/buildtools/PluginRecords.h"

#include <array>
#include <functional>

namespace plumette::android {

/// What one of the studio's plugins needs in the exported Android project, read from its definition file.
class Plugin {
public:
    using NodePredicate = std::function<bool(const XmlElement&)>;

    static constexpr std::string_view kExtension = "plugin";
    static constexpr std::string_view kIos = "iOS";
    static constexpr std::string_view kAndroid = "Android";
    static constexpr std::string_view kGooglePlay = "GooglePlay";
    static constexpr std::string_view kAmazon = "Amazon";
    static constexpr std::string_view kSamsung = "Samsung";
    static constexpr std::string_view kUnknown = "Unknown";
    static constexpr std::array kPlatforms{kIos, kAndroid};

    /// Elements that `nodePredicate` refuses are skipped.
    explicit Plugin(std::filesystem::path filePath, NodePredicate nodePredicate = {});

    const std::filesystem::path& PluginFile() const { return m_PluginFile; }
    static bool IsSatisfied(const NodePredicate& predicate, const XmlElement& value);

    /// Adds the entries of the "Android" and "GooglePlay" platforms to the lists. Throws for unreadable XML,
    /// a missing attribute or a repeated key; what was read before then stays.
    void Load();

    std::vector<Activity> Activities;
    std::vector<Service> Services;
    std::vector<std::string> AppendsToManifest;
    /// From insertion tag to source.
    OrderedMap<std::string, std::string> InsertsIntoPlayerActivity;
    std::vector<MetaData> MetaDatas;
    std::vector<Provider> Providers;
    std::vector<FileCopy> FileCopies;
    std::vector<FileMove> FileMoves;
    std::vector<FileRemove> FileRemoves;
    std::vector<android::FileInserts> FileInserts;
    std::vector<ManifestPermission> ManifestPermissions;
    std::vector<ManifestRepository> ManifestRepositories;
    std::vector<ManifestDependency> ManifestDependencies;
    std::vector<CompileFileDependency> CompileFileDependencies;
    std::vector<ManifestPermission> CustomManifestPermissions;
    std::vector<ReplaceText> ReplaceTexts;
    std::vector<TargetSdkVersion> TargetSdkVersions;
    std::vector<Receiver> Receivers;
    std::vector<Library> Libraries;
    OrderedMap<std::string, std::string> Properties;
    std::vector<Feature> Features;
    /// Without those of receivers.
    std::vector<XmlElement> IntentFilters;

private:
    std::vector<const XmlElement*> Select(const XmlElement& platform, std::string_view name) const;
    void LoadPlatform(const XmlElement& platform);
    void AppendFragment(const std::string& source);
    void CollectIntentFilters(const XmlElement& parent);

    std::filesystem::path m_PluginFile;
    NodePredicate m_NodePredicate;
};

} // namespace plumette::android
