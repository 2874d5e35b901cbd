// The stage as text: a Stickers element with one Sticker for each, topmost first.

#include "base/Format.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "game/trays/stickers/StickerOnStageManager.h"

namespace plumette {
namespace {

// The ampersand goes first: replaced later, it would escape the entities already put in, and "<"
// would end as "&amp;lt;". In this order a<b&c becomes a&lt;b&amp;c.
std::string Escaped(std::string text) {
    for (const auto& [plain, entity] :
         {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}})
        text = Replace(text, plain, entity);
    return text;
}

/// The attributes x, y and z, each with the suffix after its name.
std::string VectorAttributes(Vec3 vector, std::string_view suffix) {
    return fmt::format("x{0}=\"{1}\"\ny{0}=\"{2}\"\nz{0}=\"{3}\"\n", suffix, FormatFloat(vector.x),
                       FormatFloat(vector.y), FormatFloat(vector.z));
}

// Reads three attributes such as xR, yR and zR, in that order, so the error names the first bad
// one. A missing attribute is parsed as empty text, and a value that parses as NaN or infinity is
// refused too.
Vec3 ReadVector(const XmlElement& element, const std::string& suffix) {
    const auto read = [&](const std::string& axis) {
        const auto number = ParseFloat(element.Attribute(axis + suffix).value_or(""), NumberStyle::Any);
        if (!number || !std::isfinite(*number))
            throw XmlError("A sticker's " + axis + suffix + " is not a number");
        return *number;
    };
    return {read("x"), read("y"), read("z")};
}

// Merges the attributes of each Parameters child into one map. A name found in two children
// throws, rather than letting their order decide which value counts.
StickerOnStageManager::Parameters ReadParameters(const XmlElement& element) {
    StickerOnStageManager::Parameters parameters;
    for (const XmlElement* child : element.Children("Parameters")) {
        for (const auto& [name, value] : child->attributes) {
            if (!parameters.try_emplace(name, value).second)
                throw XmlError("A sticker's parameter " + name + " is given twice");
        }
    }
    return parameters;
}

} // namespace

std::string StickerOnStageManager::CreationToXML() {
    std::string elements;
    for (const auto& sticker : StickersOnStage()) {
        const auto controller = sticker->GetComponentInChildren<TransformableController>();
        const Transform& pose = controller ? controller->GetTransform() : sticker->GetTransform();
        // One flag picks the space for position, rotation and scale alike. The text does not
        // record which space was used.
        const bool inWorld = m_UseGlobalCoordinates;
        elements += fmt::format("<Sticker id=\"{}\"\n{}{}{}sheetName=\"{}\"/>\n",
                                Escaped(sticker->GetComponent<DroppedItem>()->ItemId()),
                                VectorAttributes(inWorld ? pose.Position() : pose.LocalPosition(), ""),
                                VectorAttributes(inWorld ? pose.EulerAngles() : pose.LocalEulerAngles(), "R"),
                                VectorAttributes(inWorld ? pose.WorldScale() : pose.LocalScale(), "S"),
                                Escaped(sticker->SheetName()));
    }
    // An empty stage still gives a root element, which XMLToCreation reads as no stickers.
    return elements.empty() ? "<Stickers/>\n" : "<Stickers>\n" + elements + "</Stickers>\n";
}

// Adds to whatever is on the stage; the load button clears it before. Stickers A, B, C in the text
// are added as C, B, A, which leaves A on top.
void StickerOnStageManager::XMLToCreation(std::string_view creationAsXML) {
    const XmlElement root = XmlElement::Parse(creationAsXML);
    // Each goes on top of its sheet, so the last is added first.
    const auto elements = root.Children("Sticker");
    for (const XmlElement* element : elements | std::views::reverse) {
        AddSticker(element->Attribute("id").value_or(""), ReadVector(*element, ""), ReadVector(*element, "R"),
                   ReadVector(*element, "S"), ReadParameters(*element), true,
                   element->Attribute("sheetName").value_or(DEFAULT_SHEET_NAME));
    }
    // Runs after the last sticker is added, so that one pass for each sheet covers the whole load.
    for (const auto& [name, sheet] : m_StickerSheets)
        ReorderStickerDepth(name);
}

} // namespace plumette
