#pragma once

#include "pack/Builder.h"

namespace YAML {
class Node;
}

namespace plumette::pack {

/// Makes `ogg` from one entry of a table of sounds, whose tunes lie in `folder`.
Task SoundTask(const fs::path& ogg, const YAML::Node& node, const fs::path& folder);

/// One task for each entry of the table of effects and music at `file` below `source`.
std::vector<Task> SoundTasks(const fs::path& source, const fs::path& file);

/// For each entry of a table of spoken lines, its recording and its voice-over resource.
std::vector<Task> LineTasks(const fs::path& source, const fs::path& file);

} // namespace plumette::pack
