#pragma once

#include "engine/canvas/graphics/Label.h"

/// Breaks a text anew so that no wrapped line starts with closing punctuation.
namespace plumette::TextLineBreakFormatter {

void FormatText(canvas::Label* text);

/// One pass: the content with a line feed before the last ordinary character ahead of each offending line.
/// A line that cannot be mended so, as after a hard break, is left alone.
std::u32string InsertBreaks(std::u32string_view content, std::span<const TextLayout::Line> lines);

/// For looking into a layout by hand: its counts, each of its lines, then its extents, a log line each.
void PrintTextGenerator(const TextLayout& generator);
/// Every setting of a layout's style, a log line each.
void PrintTextGenerationSettings(const TextStyle& settings);

} // namespace plumette::TextLineBreakFormatter
