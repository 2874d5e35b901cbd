/*
 * Turns brace-delimited text into a tree of nodes, lets callers find and change them, and writes
 * the tree back. Parsing first cuts the text into lines with at most one brace each, then builds
 * the tree with a stack of open scopes. m_Nodes owns the top-level nodes in file order, while
 * m_RootNodes only points into it, so the two must change together. Writing runs the other way:
 * each scope gathers its children's lines and indents them.
 */
#include "native/buildtools/GradleFile.h"

#include "base/Files.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumette {
namespace {

constexpr std::string_view kBlanks = "\t\n ";

void RequireText(std::string_view text, std::string_view name) {
    if (text.empty())
        throw std::invalid_argument(fmt::format("\"{}\" must not be empty", name));
}

bool IsMarker(std::string_view line) {
    return Trim(line, kBlanks) == GradleFile::kGeneratedMarker;
}

// A brace ends the line gathered so far, so "} else {" becomes "}" and " else  {", and is written
// back as two lines.
void CutAtBraces(std::string_view piece, std::vector<std::string>& lines) {
    std::string buffer;
    const auto emit = [&](std::string_view ending) {
        if (!IsBlank(buffer))
            lines.push_back(std::exchange(buffer, {}).append(ending));
    };
    // The marker that a brace leaves on a line goes too: written back, it would stand on a line of its own,
    // and the next reading would drop it, so that the script read differently each time that it is written.
    const auto emitText = [&] {
        if (IsMarker(buffer))
            buffer.clear();
        emit("");
    };
    for (const char c : piece) {
        if (c == '{') {
            emit(" {");
        } else if (c == '}') {
            emitText();
            lines.emplace_back("}");
        } else {
            buffer += c;
        }
    }
    emitText();
}

/// Lines that each open a scope, close one, or hold no brace; the exporter's marker goes wherever it stands.
std::vector<std::string> SplitLines(std::string_view content) {
    std::vector<std::string> lines;
    for (const std::string& untrimmed : Split(content, "\n")) {
        const std::string_view piece = Trim(untrimmed, kBlanks);
        if (piece.find_first_of("{}") != piece.npos)
            CutAtBraces(piece, lines);
        else if (piece != GradleFile::kGeneratedMarker)
            lines.emplace_back(piece);
    }
    return lines;
}

NodeList ParseNodes(std::string_view content) {
    NodeList nodes;
    if (content.empty())
        return nodes;

    std::vector<std::unique_ptr<ScopeNode>> open;
    for (const std::string& line : SplitLines(content)) {
        if (line.ends_with('{')) {
            open.push_back(std::make_unique<ScopeNode>(std::string(Trim(line, "{ "))));
        } else if (line.ends_with('}')) {
            if (open.empty())
                throw std::runtime_error("The build script has a \"}\" that closes no scope");
            // A scope joins its parent only when it closes. For "a { b { } }", b goes into a
            // first, and a then reaches the top level.
            auto closed = std::move(open.back());
            open.pop_back();
            if (open.empty())
                nodes.push_back(std::move(closed));
            else
                open.back()->AppendNode(std::move(closed));
        } else if (open.empty()) {
            // Blank lines become nodes of their own at the top level, while AppendText drops them
            // inside a scope.
            nodes.push_back(std::make_unique<TextNode>(line));
        } else {
            open.back()->AppendText(line);
        }
    }
    if (!open.empty())
        throw std::runtime_error(
            fmt::format("The build script never closes the scope \"{}\"", open.back()->Name()));
    return nodes;
}

bool IsScopeNamed(const INode& node, std::string_view name) {
    const auto* scope = dynamic_cast<const ScopeNode*>(&node);
    return scope && scope->Name() == name;
}

/// Empty for a scope.
std::string_view TextOf(const INode& node) {
    const auto* text = dynamic_cast<const TextNode*>(&node);
    return text ? text->GetValue() : std::string_view();
}

} // namespace

void TextNode::SetValue(std::string_view value) {
    m_Value = std::string(Trim(value, "\n")) + '\n';
}

void ScopeNode::AppendText(std::string_view line) {
    if (!line.empty())
        AppendNode(std::make_unique<TextNode>(line));
}

void ScopeNode::AppendNode(std::unique_ptr<INode> node) {
    if (node)
        m_ChildNodes.push_back(std::move(node));
}

void ScopeNode::RemoveNode(std::string_view name) {
    if (name.empty())
        return;
    std::erase_if(m_ChildNodes, [&](const auto& node) {
        return IsScopeNamed(*node, name) || TextOf(*node).starts_with(name);
    });
}

INode* ScopeNode::GetChildNodeByName(const NodeList& nodes, std::string_view name) {
    RequireText(name, "name");
    for (const auto& node : nodes) {
        // A scope must match by its whole name, a line only by its start: "version" finds the line
        // "versionCode 1" but not a scope "versions".
        if (IsScopeNamed(*node, name) || Trim(TextOf(*node), kBlanks).starts_with(name))
            return node.get();
    }
    return nullptr;
}

std::vector<std::string> ScopeNode::Lines() const {
    std::vector<std::string> lines{m_Name + " {\n"};
    for (const auto& child : m_ChildNodes) {
        // Each enclosing scope adds one tab, so a line two scopes deep passes through here twice
        // and gets two.
        for (const std::string& line : child->Lines())
            lines.push_back(IsBlank(line) ? "\n" : '\t' + line);
    }
    lines.emplace_back("}\n");
    return lines;
}

void GradleFile::Read(const std::filesystem::path& filePath) {
    // A byte order mark left in place would become part of the first line, and a scope opened
    // there would not be found by its name.
    Parse(WithoutByteOrderMark(Files::ReadOrThrow(filePath)));
}

void GradleFile::Parse(std::string_view content) {
    // ParseNodes builds a separate list and throws before this assignment, which is why a failed
    // parse keeps the old tree. The assignment destroys the old nodes, so the pointers to them
    // must go next.
    m_Nodes = ParseNodes(content);
    m_RootNodes.clear();
    for (const auto& node : m_Nodes) {
        if (auto* scope = dynamic_cast<ScopeNode*>(node.get()))
            m_RootNodes[scope->Name()] = scope;
    }
}

void GradleFile::Write(const std::filesystem::path& filePath) const {
    Files::Write(filePath, ToString());
}

std::string GradleFile::ToString() const {
    std::string text;
    for (const auto& node : m_Nodes)
        text += Join(node->Lines(), "");
    return std::string(Trim(text, "\n"));
}

INode* GradleFile::Item(std::string_view name) const {
    const auto found = m_RootNodes.find(name);
    return found == m_RootNodes.end() ? nullptr : found->second;
}

void GradleFile::SetItem(std::string name, std::unique_ptr<INode> node) {
    if (!node)
        throw std::invalid_argument("\"node\" must not be null");
    // The map holds the node's own address, which stays valid when m_Nodes grows and moves its
    // owning pointers.
    m_RootNodes[std::move(name)] = m_Nodes.emplace_back(std::move(node)).get();
}

INode* GradleFile::GetNodeByPath(std::string_view path) const {
    RequireText(path, "path");
    const std::vector<std::string> names = Split(path, ".");
    INode* node = Item(names.front());
    if (!node)
        throw std::out_of_range(fmt::format("The build script has no scope \"{}\"", names.front()));
    // A line has no children, so a path that leads through one ends in null.
    for (std::size_t i = 1; node && i < names.size(); ++i)
        node = node->Item(names[i]);
    return node;
}

void GradleFile::SetValueForKey(std::string_view scope, std::string_view key, std::string_view value) {
    RequireText(key, "key");
    RequireText(value, "value");
    // The cast gives null for a missing node and for a path that ends at a line. Either way
    // nothing changes and nothing is reported.
    auto* target = dynamic_cast<ScopeNode*>(GetNodeByPath(scope));
    if (!target)
        return;

    const std::string line = fmt::format("{} {}", key, value);
    bool replaced = false;
    for (const auto& child : target->ChildNodes()) {
        // The key "version" would turn both "versionCode 7" and "versionName 1" into the same
        // line, so pass a key that no other line begins with.
        if (TextOf(*child).starts_with(key)) {
            // The cast holds because TextOf is empty for a scope and the key is not, so only a
            // TextNode can match.
            static_cast<TextNode&>(*child).SetValue(line);
            replaced = true;
        }
    }
    if (!replaced)
        target->AppendText(line);
}

} // namespace plumette
