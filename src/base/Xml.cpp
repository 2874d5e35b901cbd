/*
 * Copies XML between pugixml's node tree and plain XmlElement structs, so callers handle no
 * pugixml types. Parse loads the document and Read copies it recursively; Append does the reverse
 * for ToString. The searches by element name return pointers into the element's own tree, which
 * hold only while that tree lives and its child vectors are unchanged.
 */
#include "base/Xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace plumette {
namespace {

// Read calls itself once per level, and this bounds the stack it uses. The root has depth 0, so
// 129 nested levels pass and the next one throws.
constexpr int kDeepest = 128;

XmlElement Read(pugi::xml_node node, XmlText text, int depth) {
    if (depth > kDeepest)
        throw XmlError("The XML is nested too deeply");
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            const XmlElement& read = element.children.emplace_back(Read(child, text, depth + 1));
            // The child's text already includes that of its own descendants, so adding it here,
            // between the surrounding pieces, keeps document order.
            if (text == XmlText::Inner)
                element.text += read.text;
        } else {
            // The parse options drop comments and processing instructions, so what arrives here is
            // text or CDATA.
            element.text += child.value();
        }
    }
    return element;
}

void Append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(name.c_str()) = value.c_str();
    // The joined text goes in as one piece ahead of all children, wherever its parts once stood.
    if (!element.text.empty())
        node.text() = element.text.c_str();
    for (const XmlElement& child : element.children)
        Append(node, child);
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document, XmlText text) {
    pugi::xml_document parsed;
    // White space on its own is kept only when it is the sole content of an element.
    const pugi::xml_parse_result result = parsed.load_buffer(
        document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        const auto line = 1 + std::ranges::count(document.substr(0, result.offset), '\n');
        throw XmlError(fmt::format("Malformed XML on line {}: {}", line, result.description()));
    }
    return Read(parsed.document_element(), text, 0);
}

std::optional<XmlElement> XmlElement::TryParse(std::string_view document) {
    try {
        return Parse(document);
    } catch (const XmlError&) {
        return std::nullopt;
    }
}

std::optional<std::string> XmlElement::Attribute(std::string_view attribute) const {
    const std::string* value = attributes.Find(attribute);
    return value ? std::optional(*value) : std::nullopt;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto child = std::ranges::find(children, childName, &XmlElement::name);
    return child == children.end() ? nullptr : &*child;
}

std::vector<const XmlElement*> XmlElement::Children(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children) {
        if (child.name == childName)
            found.push_back(&child);
    }
    return found;
}

std::vector<const XmlElement*> XmlElement::Descendants(std::string_view descendantName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children) {
        if (child.name == descendantName)
            found.push_back(&child);
        // A match is searched as well, so matches nested inside it follow it in the result.
        std::ranges::copy(child.Descendants(descendantName), std::back_inserter(found));
    }
    return found;
}

XmlElement& XmlElement::AddChild(std::string childName, std::string childText) {
    return children.emplace_back(XmlElement{.name = std::move(childName), .text = std::move(childText)});
}

std::string XmlElement::ToString(bool indented) const {
    pugi::xml_document document;
    Append(document, *this);
    std::ostringstream out;
    document.document_element().print(out, "  ", indented ? pugi::format_indent : pugi::format_raw);
    return out.str();
}

} // namespace plumette
