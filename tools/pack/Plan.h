#pragma once

#include "pack/Builder.h"

namespace plumette::pack {

/// The tasks that build everything below `source`, and fetch the fonts.
std::vector<Task> PlanBuild(const fs::path& source);

} // namespace plumette::pack
