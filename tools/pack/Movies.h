#pragma once

#include "pack/Builder.h"

namespace plumette::pack {

constexpr std::string_view kMovieSuffix = ".movie.yaml";

/// Makes the movie that `file` below `source` describes, and its sound as a file of its own.
Task MovieTask(const fs::path& source, const fs::path& file);

} // namespace plumette::pack
