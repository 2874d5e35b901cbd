#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace plumette {

namespace ModuleUtility {

/// 1, 0 or -1. Numbers are separated by "." or "_"; a missing one is 0, and other text is skipped with a
/// warning.
int CompareVersion(std::string_view versionA, std::string_view versionB);

} // namespace ModuleUtility

/// A version text that compares by its numbers.
class ModuleVersion {
public:
    explicit ModuleVersion(std::string version) : m_Version(std::move(version)) {}

    const std::string& ToString() const { return m_Version; }

    std::weak_ordering operator<=>(std::string_view other) const {
        return ModuleUtility::CompareVersion(m_Version, other) <=> 0;
    }
    std::weak_ordering operator<=>(const ModuleVersion& other) const { return *this <=> other.m_Version; }
    bool operator==(std::string_view other) const { return *this <=> other == 0; }
    bool operator==(const ModuleVersion& other) const { return *this <=> other == 0; }

private:
    std::string m_Version;
};

} // namespace plumette
