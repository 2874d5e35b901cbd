/*
 * Builds property-list nodes as XML elements that can be nested and written out as text. Adding a
 * node to an array or dictionary copies its element, so a child must be filled before it is added:
 * later changes to it do not reach the parent.
 */
#pragma once

// Builders of property-list XML.

#include "base/Xml.h"

#include <algorithm>

namespace plumette {

class PlistNode {
public:
    const XmlElement& Element() const { return m_Element; }
    std::string ToString() const { return m_Element.ToString(); }

protected:
    explicit PlistNode(XmlElement element) : m_Element(std::move(element)) {}

    XmlElement m_Element;
};

class PlistString : public PlistNode {
public:
    explicit PlistString(std::string value) : PlistNode({.name = "string", .text = std::move(value)}) {}
};

class PlistArray : public PlistNode {
public:
    PlistArray() : PlistNode({.name = "array"}) {}

    void Add(const PlistNode& node) { m_Element.children.push_back(node.Element()); }
};

class PlistDictionary : public PlistNode {
public:
    explicit PlistDictionary(XmlElement existing = {.name = "dict"}) : PlistNode(std::move(existing)) {}

    // Key and value are stored as neighbouring elements, so they must be appended together and in
    // this order. Adding a key again appends a second pair and replaces nothing.
    void Add(std::string key, const PlistNode& value) {
        m_Element.AddChild("key", std::move(key));
        m_Element.children.push_back(value.Element());
    }

    /// Nested dictionaries are searched too.
    bool Contains(std::string_view key) const {
        return std::ranges::count(m_Element.Descendants("key"), key, &XmlElement::text) > 0;
    }
};

} // namespace plumette
