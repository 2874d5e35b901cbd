#pragma once

#include "pack/Builder.h"

namespace plumette::pack {

/// The tasks that build everything below `source`, copy what lies below `generated` (if given), and fetch the
/// fonts.
std::vector<Task> PlanBuild(const fs::path& source, const fs::path& generated = {});

} // namespace plumette::pack
