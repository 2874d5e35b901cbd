#pragma once

#include "base/Event.h"
#include "base/TypeName.h"
#include "base/Value.h"
#include "base/Version.h"

namespace plumette {

class DynamicConfiguration;

/// The "Metadata" block of a configuration document.
class Metadata {
public:
    /// The block that describes the module which a configuration class belongs to.
    template <std::derived_from<DynamicConfiguration> Configuration>
    static ValueTable CreateHashtable() {
        return CreateHashtable(TypeName<Configuration>());
    }
    static ValueTable CreateHashtable(std::string_view className);

    /// Takes the version from a document's root table, if it names one.
    void Load(const ValueTable& root);

    Version GetVersion() const { return m_Version; }
    void SetVersion(Version version);

    /// With the previous version and the new one. The first version of all raises nothing.
    Event<Version, Version> VersionChanged;

private:
    Version m_Version;
};

} // namespace plumette
