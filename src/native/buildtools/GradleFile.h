#pragma once

// A build script as a tree of brace-delimited scopes and lines. It knows nothing of the build language.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plumette {

/// A line or a scope of a build script.
class INode {
public:
    virtual ~INode() = default;
    /// Each ends in a line feed.
    virtual std::vector<std::string> Lines() const = 0;
    /// The child of this name, or null.
    virtual INode* Item(std::string_view name) const = 0;
};

using NodeList = std::vector<std::unique_ptr<INode>>;

/// One line, kept with exactly one line feed at its end.
class TextNode final : public INode {
public:
    explicit TextNode(std::string_view value) { SetValue(value); }

    const std::string& GetValue() const { return m_Value; }
    void SetValue(std::string_view value);

    std::vector<std::string> Lines() const override { return {m_Value}; }
    INode* Item(std::string_view) const override { return nullptr; }

private:
    std::string m_Value;
};

/// A name and the nodes between its braces.
class ScopeNode final : public INode {
public:
    explicit ScopeNode(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    const NodeList& ChildNodes() const { return m_ChildNodes; }

    // Both ignore an empty argument.
    void AppendText(std::string_view line);
    void AppendNode(std::unique_ptr<INode> node);
    /// Removes every scope of this name and every line that starts with it.
    void RemoveNode(std::string_view name);

    /// The first scope of this name or line that, trimmed, starts with it.
    static INode* GetChildNodeByName(const NodeList& nodes, std::string_view name);

    std::vector<std::string> Lines() const override;
    INode* Item(std::string_view name) const override { return GetChildNodeByName(m_ChildNodes, name); }

private:
    std::string m_Name;
    NodeList m_ChildNodes;
};

/// A whole build script, written back with one tab for each level.
class GradleFile {
public:
    /// The exporter's first line, which is dropped on reading so that the next export keeps our changes.
    static constexpr std::string_view kGeneratedMarker =
        "// Generated file: remove this line to keep the next export from overwriting it";

    /// These throw when the braces do not balance, and then leave the tree as it was.
    void Read(const std::filesystem::path& filePath);
    void Parse(std::string_view content);

    void Write(const std::filesystem::path& filePath) const;
    std::string ToString() const;

    /// The last top-level scope of this name, or null.
    INode* Item(std::string_view name) const;
    /// Appends the node and lists it under the name; an earlier node of that name stays in the text.
    void SetItem(std::string name, std::unique_ptr<INode> node);

    /// By a path such as "android.defaultConfig". An unknown first name throws; a later one gives null.
    INode* GetNodeByPath(std::string_view path) const;
    /// Replaces every line of the scope that starts with `key`, or else adds one.
    void SetValueForKey(std::string_view scope, std::string_view key, std::string_view value);

private:
    NodeList m_Nodes;
    std::map<std::string, INode*, std::less<>> m_RootNodes;
};

} // namespace plumette
