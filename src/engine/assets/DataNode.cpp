/*
 * Turns YAML text into a tree of nodes that own their data and remember their file and line. Parse
 * hands the yaml-cpp tree to a builder, which copies it recursively and checks it on the way.
 * ParseFile adds a cache shared by all threads. The readers check a node's kind before they use
 * it, and report a mismatch through Fail, which puts the position in front of the message.
 */
#include "engine/assets/DataNode.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace plumette {

class DataNodeBuilder {
public:
    /// Aliases let a few lines stand for a great many nodes, or for a node that holds itself: both are
    /// refused.
    static constexpr std::size_t kMostNodes = 200'000;

    explicit DataNodeBuilder(std::shared_ptr<const std::string> file) : m_File(std::move(file)) {}

    DataNode Build(const YAML::Node& source) {
        DataNode node;
        node.m_File = m_File;
        node.m_Line = source.Mark().line + 1;
        // Counts visits, not written nodes: a list of 10 plain items that is reached through 10
        // aliases adds 110.
        if (++m_Count > kMostNodes)
            node.Fail(fmt::format("the aliases make more than {} nodes", kMostNodes));
        // Only the nodes above this one are compared, so using the same anchor twice side by side
        // is fine.
        if (std::ranges::any_of(m_Open, [&](const YAML::Node& open) { return open.is(source); }))
            node.Fail("an alias names a node that holds it");
        m_Open.push_back(source);
        // A null node matches none of the branches and keeps the default kind.
        if (source.IsScalar()) {
            node.m_Kind = DataNode::Kind::Scalar;
            node.m_Text = source.Scalar();
            // yaml-cpp gives a quoted scalar without a tag of its own the tag "!".
            node.m_Quoted = source.Tag() == "!";
        } else if (source.IsSequence()) {
            node.m_Kind = DataNode::Kind::List;
            for (const YAML::Node& item : source)
                node.m_Children.push_back(Build(item));
        } else if (source.IsMap()) {
            // Set before the entries are read, because Find below refuses a node that is not a
            // map.
            node.m_Kind = DataNode::Kind::Map;
            for (const auto& entry : source) {
                DataNode value = Build(entry.second);
                value.m_Key = entry.first.Scalar();
                // An entry reports the line of its key, even when its value starts further down.
                value.m_Line = entry.first.Mark().line + 1;
                if (node.Find(value.m_Key))
                    value.Fail(fmt::format("'{}' is given twice", value.m_Key));
                node.m_Children.push_back(std::move(value));
            }
        }
        m_Open.pop_back();
        return node;
    }

private:
    std::shared_ptr<const std::string> m_File;
    /// The nodes that are being built, from the root down.
    std::vector<YAML::Node> m_Open;
    std::size_t m_Count = 0;
};

namespace {

template <class Number>
Number ParseNumber(const DataNode& node, std::string_view expected) {
    const std::string& text = node.Text();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole text: "12px" stops at the "p" and is refused, as is "1.5"
    // for a whole number. Leading spaces, a plus sign and values out of range are refused too.
    if (error != std::errc{} || end != text.data() + text.size())
        node.Fail(fmt::format("expected {}, found '{}'", expected, text));
    return value;
}

} // namespace

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return DataNodeBuilder(file).Build(YAML::Load(std::string(text)));
    } catch (const YAML::Exception& error) {
        // Syntax errors become DataErrors as well, so callers need to catch one type only.
        // yaml-cpp counts lines from 0.
        throw DataError(fmt::format("{}:{}: {}", *file, error.mark.line + 1, error.msg));
    }
}

namespace {

/// The last reading of each file, with the text it was read from.
struct ParsedFile {
    std::string text;
    DataNode root;
};

struct ParsedFiles {
    std::mutex mutex;
    std::map<std::filesystem::path, ParsedFile> files;
};

ParsedFiles& Parsed() {
    // Never destroyed, so a file can still be read while other statics are being destroyed.
    static auto* parsed = new ParsedFiles;
    return *parsed;
}

} // namespace

DataNode DataNode::ParseFile(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream)
        throw DataError(file.string() + ":1: the file cannot be read");
    std::ostringstream read;
    // An empty file sets the fail bit of this stream, but the text is then simply empty and parses
    // to a null node.
    read << stream.rdbuf();
    std::string text = std::move(read).str();

    // Screens read the same files each time they open, and parsing costs far more than a copy.
    ParsedFiles& parsed = Parsed();
    {
        const std::scoped_lock lock(parsed.mutex);
        const auto found = parsed.files.find(file);
        // The file is read each time and its text compared, so an edited file is parsed again
        // without anyone having to clear the cache. The copy is made while the lock is held.
        if (found != parsed.files.end() && found->second.text == text)
            return found->second.root;
    }
    // Parsed without the lock, so other files need not wait. Two threads may parse the same file
    // at once, and the later one replaces the entry. If parsing throws, the earlier entry stays.
    DataNode root = Parse(text, file.string());
    const std::scoped_lock lock(parsed.mutex);
    parsed.files.insert_or_assign(file, ParsedFile{std::move(text), root});
    return root;
}

const std::string& DataNode::Text() const {
    // In "color: #ff0000" YAML takes the value for a comment and yields null, hence the hint about
    // quotes.
    if (!IsScalar())
        Fail(IsNull() ? "expected a value (quote one that starts with #)" : "expected a single value");
    return m_Text;
}

bool DataNode::Bool() const {
    // Just these two spellings count; "yes" and "True" are refused.
    if (Text() != "true" && Text() != "false")
        Fail(fmt::format("expected true or false, found '{}'", m_Text));
    return m_Text == "true";
}

long long DataNode::Integer() const {
    return ParseNumber<long long>(*this, "a whole number");
}

double DataNode::Number() const {
    return ParseNumber<double>(*this, "a number");
}

std::span<const DataNode> DataNode::Items() const {
    if (!IsList() && !IsNull())
        Fail("expected a list");
    // The span points into this node, which must outlive it.
    return m_Children;
}

std::span<const DataNode> DataNode::Entries() const {
    if (!IsMap() && !IsNull())
        Fail("expected a map");
    return m_Children;
}

DataNode DataNode::KeyNode() const {
    DataNode key;
    key.m_Kind = Kind::Scalar;
    key.m_Line = m_Line;
    // With the file and line copied, a failure to read the key points to where it was written.
    key.m_File = m_File;
    key.m_Text = m_Key;
    return key;
}

const DataNode* DataNode::Find(std::string_view key) const {
    // Fails on a scalar or a list; null has no entries, so there every key is simply not found.
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, key, &DataNode::m_Key);
    return found == entries.end() ? nullptr : &*found;
}

const DataNode& DataNode::operator[](std::string_view key) const {
    const DataNode* found = Find(key);
    if (!found)
        Fail(fmt::format("'{}' is missing", key));
    return *found;
}

void DataNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& entry : Entries()) {
        if (std::ranges::find(keys, entry.m_Key) == keys.end())
            entry.Fail(fmt::format("'{}' is not one of: {}", entry.m_Key, fmt::join(keys, ", ")));
    }
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}", m_File ? *m_File : "<empty>", m_Line, problem));
}

} // namespace plumette
