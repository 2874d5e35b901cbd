#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace plumette {

/// A version of two to four numbers. One that is not written is -1, so 1.0 comes before 1.0.0.
struct Version {
    int major = 0, minor = 0, build = -1, revision = -1;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const Version&) const = default;
};

} // namespace plumette
