#pragma once

#include "pack/Builder.h"

namespace plumette::pack {

/// An SVG file: its path below the source folder, and its text.
struct PictureSource {
    fs::path File;
    std::string Text;
};

/// Makes a texture of its own at each scale, and its description.
Task PictureTask(PictureSource picture);

/// Packs `sprites` into pages beside `file`, an atlas.yaml that holds `settings`.
Task AtlasTask(const fs::path& file, const std::string& settings, std::vector<PictureSource> sprites);

/// Prints what the textures that the build made take on the GPU, against the same pictures in full RGBA.
void ReportSavings(const fs::path& output);

/// Draws every picture below `folder` with its name, on a backdrop that shows light and dark edges.
void WriteContactSheet(const fs::path& folder, const fs::path& png, int cellSize);

} // namespace plumette::pack
