#pragma once

#include "base/Value.h"

namespace plumette {

/// A player's place in one test. The save store keeps one of these.
struct ABTestUserGroup {
    static ABTestUserGroup FromTable(const Value& table);
    ValueTable ToTable() const;

    static std::optional<ABTestUserGroup> Load();
    void Save() const;
    static void ClearSavedData();

    bool IsComplete() const { return !Name.empty() && !Variant.empty() && !ConfigsAffected.empty(); }
    std::string JoinedConfigs() const;

    std::string Name;
    std::string Variant;
    /// The keys of the documents that differ for this group.
    std::vector<std::string> ConfigsAffected;
};

} // namespace plumette
