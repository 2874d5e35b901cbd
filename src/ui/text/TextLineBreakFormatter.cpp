/*
 * Mends wrapped lines that begin with punctuation by putting line feeds into the label's own text.
 * FormatText reads the lines of the current layout, has InsertBreaks compute a new text, sets it
 * and repeats, since each break can shift the lines after it. The two print functions only write
 * to the log.
 */
#include "ui/text/TextLineBreakFormatter.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/canvas/layout/Layout.h"

namespace plumette::TextLineBreakFormatter {
namespace {

constexpr std::u32string_view kAvoidAtStartOfLine = U"，,。！？：;」』］｝＞》〉－⋯）（、";

} // namespace

void FormatText(canvas::Label* text) {
    if (!text) {
        Log::Warning("Cannot find text to reformat.");
        return;
    }
    canvas::Layout::Update();
    // Ends as soon as a pass changes nothing. The byte length of the first text caps the passes,
    // and an empty text gets none.
    for (size_t passesLeft = text->Text().size(); passesLeft > 0; --passesLeft) {
        const std::string broken = ToUtf8(InsertBreaks(ToCodePoints(text->Text()), text->Layout().Lines()));
        if (broken == text->Text())
            return;
        text->SetText(broken);
    }
}

std::u32string InsertBreaks(std::u32string_view content, std::span<const TextLayout::Line> lines) {
    std::u32string broken(content);
    size_t shift = 0;
    // The first line has no line before it to take a character from, so the loop starts at 1.
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t start = lines[i].start;
        if (start >= content.size() || kAvoidAtStartOfLine.find(content[start]) == content.npos)
            continue;
        // Steps back over a whole run of marks. If "ABC！？" wraps before "？", the search passes "！"
        // and finds C, giving "AB", a feed, then "C！？".
        const size_t at = content.find_last_not_of(kAvoidAtStartOfLine, start - 1);
        // Moving a whole line down mends nothing, and a '>' may be the end of a tag.
        if (at == content.npos || at <= lines[i - 1].start || content[at] == U'\n' || content[at] == U'>')
            continue;
        // Line starts refer to the original content, so each position is moved by the feeds
        // already put in: after one feed, position 9 becomes 10.
        broken.insert(at + shift++, 1, U'\n');
    }
    return broken;
}

void PrintTextGenerator(const TextLayout& generator) {
    Log::Message("characterCount: {}", generator.Characters().size());
    Log::Message("lineCount: {}", generator.Lines().size());
    for (size_t i = 0; i < generator.Lines().size(); ++i) {
        const TextLayout::Line& line = generator.Lines()[i];
        Log::Message("line {}: characters {} to {}, left {}, width {}, top {}, baseline {}, height {}", i,
                     line.start, line.end, line.left, line.width, line.top, line.baseline, line.height);
    }
    Log::Message("extents: {} x {}", generator.Size().x, generator.Size().y);
}

void PrintTextGenerationSettings(const TextStyle& settings) {
    Log::Message("font: {}", settings.font ? settings.font->Name() : "default");
    Log::Message("fontSize: {}", settings.fontSize);
    Log::Message("scaleFactor: {}", settings.scale);
    Log::Message("fontStyle: {}", EnumName(settings.fontStyle));
    Log::Message("alignment: {}", EnumName(settings.alignment));
    Log::Message("lineSpacing: {}", settings.lineSpacing);
    Log::Message("wrapWidth: {}", settings.wrapWidth);
    Log::Message("richText: {}", settings.richText);
}

} // namespace plumette::TextLineBreakFormatter
