#pragma once

#include "base/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumette {

/// Text that is not well-formed XML. The message names the line.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a parsed element's `text` holds: its own text pieces, or all the text inside it, in document order.
enum class XmlText { Own, Inner };

/// An XML element with everything below it, as plain data. A prefix is simply part of a name
/// ("android:name"), declared or not.
struct XmlElement {
    std::string name;
    OrderedMap<std::string, std::string> attributes;
    /// The element's own text and CDATA pieces, joined; read with XmlText::Inner, its children's text too,
    /// each where it stands ("a <b>bold</b> word" gives "a bold word", where its own is "a  word"). White
    /// space between child elements is dropped.
    std::string text;
    std::vector<XmlElement> children;

    /// The document's root element. Throws XmlError.
    static XmlElement Parse(std::string_view document, XmlText text = XmlText::Own);
    static std::optional<XmlElement> TryParse(std::string_view document);

    std::optional<std::string> Attribute(std::string_view attribute) const;
    /// The first direct child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
    std::vector<const XmlElement*> Children(std::string_view childName) const;
    /// At any depth, in document order.
    std::vector<const XmlElement*> Descendants(std::string_view descendantName) const;

    /// The reference holds until the next child is added.
    XmlElement& AddChild(std::string childName, std::string childText = "");

    /// Without a declaration; on one line unless `indented`.
    std::string ToString(bool indented = false) const;
    bool operator==(const XmlElement&) const = default;
};

} // namespace plumette
