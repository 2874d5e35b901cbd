#pragma once

#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace plumette::pack {

/// Throws at the first key of a YAML map that is misspelt.
inline void RequireKnownKeys(const YAML::Node& table, std::initializer_list<std::string_view> known) {
    for (const auto& entry : table) {
        if (std::ranges::find(known, entry.first.Scalar()) == known.end())
            throw YAML::Exception(entry.first.Mark(), "unknown key " + entry.first.Scalar());
    }
}

} // namespace plumette::pack
