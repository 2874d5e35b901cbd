// No text crashes the reader of the YAML files (scenes, templates, settings and the --settings file), nor
// any reader of the nodes it gives: each either answers or throws a DataError that names its line.
// Sources: engine/assets/DataNode.cpp

#include "engine/assets/DataNode.h"

#include <cstdlib>

using namespace plumette;

namespace {

void Visit(const DataNode& node) {
    const auto attempt = [](auto read) {
        try {
            read();
        } catch (const DataError& error) {
            if (std::string_view(error.what()).find(':') == std::string_view::npos)
                std::abort();
        }
    };
    attempt([&] { node.Text(); });
    attempt([&] { node.Bool(); });
    attempt([&] { node.Integer(); });
    attempt([&] { node.Number(); });
    attempt([&] { node.AllowKeys({"name", "components"}); });
    attempt([&] { node["name"]; });
    if (node.IsList()) {
        for (const DataNode& item : node.Items())
            Visit(item);
    } else if (node.IsMap()) {
        for (const DataNode& entry : node.Entries()) {
            if (node.Find(entry.Key()) != &entry)
                std::abort();
            Visit(entry.KeyNode());
            Visit(entry);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        Visit(DataNode::Parse({data, size}, "fuzz.yaml"));
    } catch (const DataError&) {
    }
    return 0;
}
