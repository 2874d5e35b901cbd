/*
 * Converts the XML elements of a plugin definition into plain records, and some of those into
 * lines for the build script. Plugin calls the Read functions on the elements it has selected.
 * Required attributes go through RequiredAttribute, which throws when one is missing but accepts
 * an empty value; optional ones stay unset or fall back to a default.
 */
#include "native/buildtools/PluginRecords.h"

#include "base/Format.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <limits>

namespace plumette::android {
namespace {

// For values that become parts of a path: an empty name would turn into the file ".zip", and an
// empty folder would drop out of the path unnoticed.
std::string NonEmptyAttribute(const XmlElement& element, std::string_view attribute) {
    std::string value = RequiredAttribute(element, attribute);
    if (value.empty())
        throw std::runtime_error(
            fmt::format("The attribute \"{}\" of <{}> is empty", attribute, element.name));
    return value;
}

} // namespace

std::string RequiredAttribute(const XmlElement& element, std::string_view attribute) {
    if (auto value = element.Attribute(attribute))
        return std::move(*value);
    throw std::runtime_error(fmt::format("<{}> lacks the attribute \"{}\"", element.name, attribute));
}

Activity Activity::Read(const XmlElement& element) {
    Activity activity{RequiredAttribute(element, "name")};
    // The name is known to be present here, so a count above one means that there are others to
    // keep.
    if (element.attributes.size() > 1) {
        activity.Attributes = element.attributes;
        activity.Attributes->erase("name");
    }
    return activity;
}

Provider Provider::Read(const XmlElement& element) {
    return {RequiredAttribute(element, "name"), RequiredAttribute(element, "authorities")};
}

Receiver Receiver::Read(const XmlElement& element) {
    Receiver receiver{RequiredAttribute(element, "name")};
    // A missing priority leaves -1, which sorts last, but one that can't be parsed becomes 0,
    // which sorts first.
    if (const auto priority = element.Attribute("priority"))
        receiver.Priority = ParseInt(*priority, NumberStyle::Any).value_or(0);
    for (const XmlElement* filter : element.Children("intent-filter")) {
        const std::string action = RequiredAttribute(*filter, "action-name");
        // The assignment below would silently overwrite the first entry, so a repeated action is
        // refused beforehand.
        if (receiver.IntentFilterActions.contains(action))
            throw std::runtime_error(
                fmt::format("The receiver {} lists \"{}\" twice", receiver.Name, action));
        receiver.IntentFilterActions[action] = filter->Attribute("action-permission");
    }
    return receiver;
}

std::weak_ordering Receiver::operator<=>(const Receiver& other) const {
    // A negative priority ranks as the largest int: 5, -1 and 0 sort as 0, 5, -1. Receivers of
    // equal rank may still differ in name, hence the weak ordering.
    const auto rank = [](int priority) { return priority < 0 ? std::numeric_limits<int>::max() : priority; };
    return rank(Priority) <=> rank(other.Priority);
}

MetaData MetaData::Read(const XmlElement& element) {
    // The element's text counts only when there is no "value" attribute; an empty attribute still
    // wins over it.
    return {RequiredAttribute(element, "name"), element.Attribute("value").value_or(element.text)};
}

Feature Feature::Read(const XmlElement& element) {
    return {RequiredAttribute(element, "name"), RequiredAttribute(element, "required")};
}

ManifestPermission ManifestPermission::Read(const XmlElement& element) {
    // The values follow the order in which the fields are declared. The last four share one type,
    // so a swapped pair would still compile.
    return {RequiredAttribute(element, "name"), element.Attribute("label"),
            element.Attribute("maxSdkVersion"), element.Attribute("protectionLevel"),
            element.Attribute("node")};
}

ManifestRepository ManifestRepository::Read(const XmlElement& element) {
    return {RequiredAttribute(element, "name")};
}

std::string ManifestRepository::ToString() const {
    return fmt::format("url '{}'", Name);
}

ManifestDependency ManifestDependency::Read(const XmlElement& element) {
    ManifestDependency dependency{RequiredAttribute(element, "name"), RequiredAttribute(element, "version")};
    if (const auto configuration = element.Attribute("configuration"))
        dependency.Configuration = *configuration;
    return dependency;
}

std::string ManifestDependency::ToString() const {
    // Nothing is put between name and version, so one of them must bring the colon: "group:lib:"
    // and "1.2" give api 'group:lib:1.2'.
    return fmt::format("{} '{}{}'", Configuration, Name, Version);
}

CompileFileDependency CompileFileDependency::Read(const XmlElement& element) {
    const std::filesystem::path file = RequiredAttribute(element, "name");
    // The split is at the last dot and any folder is dropped: "libs/core.ui.aar" gives "core.ui"
    // and "aar", without the dot.
    return {file.stem(), std::string(TrimStart(file.extension().string(), "."))};
}

std::string CompileFileDependency::ToString() const {
    return fmt::format("compile(name: '{}', ext:'{}')", FilenameWithoutExtension, Extension);
}

FileCopy FileCopy::Read(const XmlElement& element) {
    return {RequiredAttribute(element, "file"), RequiredAttribute(element, "sourceFolder"),
            RequiredAttribute(element, "targetFolder")};
}

FileRemove FileRemove::Read(const XmlElement& element) {
    return {RequiredAttribute(element, "file"), RequiredAttribute(element, "targetFolder")};
}

FileInserts FileInserts::Read(const XmlElement& element) {
    // The attribute "targetFolder" fills the field SourceFolder, which is empty when the attribute
    // is missing.
    return {RequiredAttribute(element, "file"), RequiredAttribute(element, "key"),
            RequiredAttribute(element, "value"), element.Attribute("targetFolder").value_or("")};
}

ReplaceText ReplaceText::Read(const XmlElement& element) {
    return {RequiredAttribute(element, "file"), RequiredAttribute(element, "oldValue"),
            RequiredAttribute(element, "newValue")};
}

TargetSdkVersion TargetSdkVersion::Read(const XmlElement& element) {
    // A missing value throws, while one that can't be parsed gives 0.
    return {ParseInt(RequiredAttribute(element, "value")).value_or(0)};
}

Library Library::Read(const XmlElement& element, const std::filesystem::path& pluginFolder) {
    std::string name = NonEmptyAttribute(element, "name");
    // "Core" becomes "Core.zip", while "Core.ZIP" stays as it is. With the source folder "libs"
    // the path then ends in "Android/libs/.library/Core.zip".
    if (!ContainsIgnoreCase(name, ".zip"))
        name += ".zip";
    Library library{pluginFolder / "Android" / NonEmptyAttribute(element, "sourceFolder") / ".library" /
                    name};
    // The attribute may be left out, but once present it must not be empty.
    if (element.Attribute("jarPath"))
        library.JarPath = NonEmptyAttribute(element, "jarPath");
    return library;
}

} // namespace plumette::android
