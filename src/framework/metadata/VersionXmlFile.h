#pragma once

#include "base/Xml.h"

#include <filesystem>

namespace plumette {

/// A module's description: `<module name="..." version="..." sdk_version="..."/>`.
class VersionXmlFile {
public:
    /// Throws when the file is missing or is not XML.
    void Load(const std::filesystem::path& file);

    std::optional<std::string> Name() const { return m_ModuleNode.Attribute("name"); }
    std::optional<std::string> Version() const { return m_ModuleNode.Attribute("version"); }
    std::optional<std::string> SdkVersion() const { return m_ModuleNode.Attribute("sdk_version"); }
    /// An attribute that the file lacks is not added.
    void SetAttributeValue(std::string_view name, std::string value);

private:
    XmlElement m_ModuleNode;
};

} // namespace plumette
