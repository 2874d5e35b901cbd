#pragma once

// The entries of an Android plugin's definition file. Each Read throws when a required attribute is missing.

#include "base/Xml.h"

#include <compare>
#include <filesystem>

namespace plumette::android {

using OptionalText = std::optional<std::string>;

std::string RequiredAttribute(const XmlElement& element, std::string_view attribute);

/// A manifest component that is known by its name.
struct Activity {
    std::string Name;
    /// All but the name; nothing when the element has no others.
    std::optional<OrderedMap<std::string, std::string>> Attributes;

    static Activity Read(const XmlElement& element);
};

using Service = Activity;

/// A content provider of the manifest.
struct Provider {
    std::string Name, Authorities;

    static Provider Read(const XmlElement& element);
};

/// A broadcast receiver. Receivers sort by rising priority, those without one last.
struct Receiver {
    std::string Name;
    int Priority = -1;
    /// From each action to the permission it needs.
    OrderedMap<std::string, OptionalText> IntentFilterActions;

    static Receiver Read(const XmlElement& element);
    std::weak_ordering operator<=>(const Receiver& other) const;
};

/// A named value of the manifest.
struct MetaData {
    std::string Name, DataValue;

    static MetaData Read(const XmlElement& element);
};

/// A device feature that the plugin uses.
struct Feature {
    std::string Name, IsRequired;

    static Feature Read(const XmlElement& element);
};

/// A permission that the plugin uses or declares.
struct ManifestPermission {
    std::string Name;
    OptionalText Label, MaxSdkVersion, ProtectionLevel, Node;

    static ManifestPermission Read(const XmlElement& element);
};

/// A package repository of the build script.
struct ManifestRepository {
    std::string Name;

    static ManifestRepository Read(const XmlElement& element);
    std::string ToString() const;
};

/// A package that the build script depends on.
struct ManifestDependency {
    std::string Name, Version;
    std::string Configuration = "api";

    static ManifestDependency Read(const XmlElement& element);
    std::string ToString() const;
};

/// A local library file that the build script depends on.
struct CompileFileDependency {
    std::string FilenameWithoutExtension, Extension;

    static CompileFileDependency Read(const XmlElement& element);
    std::string ToString() const;
};

/// A file to take from one folder of the project to another.
struct FileCopy {
    std::string FileName, SourceFolder, TargetFolder;

    static FileCopy Read(const XmlElement& element);
};

using FileMove = FileCopy;

/// A file to delete from the project.
struct FileRemove {
    std::string FileName, TargetFolder;

    static FileRemove Read(const XmlElement& element);
};

/// A key and value to add to a file of the project.
struct FileInserts {
    std::string FileName, Key, Value, SourceFolder;

    static FileInserts Read(const XmlElement& element);
};

/// A text to replace in a file of the project.
struct ReplaceText {
    std::string FilePath, OldValue, NewValue;

    static ReplaceText Read(const XmlElement& element);
};

/// The API level that the plugin is built for.
struct TargetSdkVersion {
    int Value = 0;

    static TargetSdkVersion Read(const XmlElement& element);
};

/// A zipped library project below the plugin's folder.
struct Library {
    std::filesystem::path PathName;
    OptionalText JarPath;

    static Library Read(const XmlElement& element, const std::filesystem::path& pluginFolder);
};

} // namespace plumette::android
