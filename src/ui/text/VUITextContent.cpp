/*
 * Turns a multi-line string into a stack of child objects taken from two pools, one for labels and
 * one for pictures. Setting a value releases the earlier children, refreshes the font data, adds a
 * child for each line in order and then asks for a new layout. Completed layouts are reported
 * onward through the component's own event.
 */
#include "ui/text/VUITextContent.h"

#include "base/Text.h"
#include "framework/extensions/SceneExtensions.h"
#include "ui/elements/VUIImage.h"
#include "ui/text/VUIText.h"
#include "ui/utilities/CanvasElementEvents.h"

#include <regex>

namespace plumette {

void VUITextContent::Describe(Fields<VUITextContent>& fields) {
    using Self = VUITextContent;
    fields.Add("m_TextAlignment", &Self::m_TextAlignment).Add("m_FontData", &Self::m_FontData);
    fields.Add("m_ImagePool", &Self::m_ImagePool).Add("m_TextPool", &Self::m_TextPool);
}

std::shared_ptr<Sprite> VUITextContent::LoadSprite(const std::string& path) {
    // "Icons/Star.png" is loaded as "Icons/Star".
    return path.empty() ? nullptr
                        : Resources::Load<Sprite>(std::filesystem::path(path).replace_extension().string());
}

void VUITextContent::SetValue(const std::string& value) {
    // Accepts either kind of quote and any letter case, but src must be the only attribute and the
    // tag must close itself.
    static const std::regex kImageTag(R"(<img src=['"]([^"']*)["']\s*/>)", std::regex::icase);
    ClearExistingContent();
    // It may be filled before it has ever been active.
    SetFontData(m_FontData);
    if (!value.empty()) {
        for (const std::string& line : Split(value, "\n")) {
            // A line with a tag gives only the picture of its first tag; text around it is not
            // shown.
            if (std::smatch tag; std::regex_search(line, tag, kImageTag))
                AddChildImage(LoadSprite(tag[1]));
            else
                AddChildText(line);
        }
    }
    // Null until OnCreate has run, in which case no rebuild is requested.
    if (m_CanvasElementEvents)
        m_CanvasElementEvents->ForceRebuild();
}

// Taken by value, so callers can pass m_FontData itself. The alignment given is always replaced by
// m_TextAlignment.
void VUITextContent::SetFontData(canvas::FontData fontData) {
    m_FontData = std::move(fontData);
    m_FontData.alignment = m_TextAlignment;
    if (m_TextPool)
        m_TextPool->FontData = m_FontData;
}

// Only children that carry a pool tag are released; others stay in place.
void VUITextContent::ClearExistingContent() {
    for (const auto& child : Object().Children()) {
        if (const auto tag = child->GetComponent<SceneObjectPoolTag>())
            tag->Release();
    }
}

void VUITextContent::OnCreate() {
    m_CanvasElementEvents = GetOrAddComponent<CanvasElementEvents>(Object());
    m_CanvasElementEvents->LayoutCompleted.Add(this, &VUITextContent::OnLayoutCompleted);
    SetFontData(m_FontData);
}

void VUITextContent::AddChildImage(const std::shared_ptr<Sprite>& sprite) {
    // Checked before the pool is used, so a missing picture takes no object and leaves no blank
    // child.
    if (!sprite)
        return;
    SceneObject& child = AddChild(*m_ImagePool);
    child.SetName(sprite->name);
    child.GetComponent<VUIImage>()->SetSprite(sprite);
}

void VUITextContent::AddChildText(const std::string& textValue) {
    VUIText& label = *AddChild(*m_TextPool).GetComponent<VUIText>();
    // The pool may have made it before it had been given the font data. The font is the locale's by now.
    canvas::FontData fontData = m_FontData;
    // Only the font is the label's own; size, alignment and the rest come from m_FontData.
    if (label.GetFontData().font)
        fontData.font = label.GetFontData().font;
    label.SetFontData(fontData);
    // An empty text has no height, but an empty line parts paragraphs.
    label.SetValue(textValue.empty() ? " " : textValue);
}

SceneObject& VUITextContent::AddChild(SceneObjectPool& pool) {
    SceneObject& child = *pool.Get();
    child.SetParent(&Object(), Keep::LocalPose);
    return child;
}

void VUITextContent::OnLayoutCompleted() {
    // Layouts that finish while this is inactive or disabled are not reported.
    if (IsActiveAndEnabled())
        LayoutCompleted();
}

} // namespace plumette
