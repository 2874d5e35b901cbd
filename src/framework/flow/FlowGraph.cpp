/*
 * Turns an XML resource into a graph of views and actions that can be looked up by key. Loading
 * parses the text, reads the root's options, then the global actions, and then the views in
 * repeated passes, since a view copies what it inherits from a base that must already be in the
 * graph. Each node is filled completely before it is stored behind a pointer to const, so views
 * can share actions. A value that can't be parsed throws and costs the whole graph, while a
 * duplicate key is only logged and the first entry stays.
 */
#include "framework/flow/FlowGraph.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Xml.h"
#include "engine/assets/Resources.h"

namespace plumette {
namespace {

// Turns a failed parse into an exception, which unwinds to the catch in FlowGraph::Load.
template <class T>
T Require(std::optional<T> parsed, std::string_view text) {
    if (!parsed)
        throw std::invalid_argument(fmt::format("'{}' is not in a correct format.", text));
    return *parsed;
}

std::string TextOf(const XmlElement& element, std::string_view attribute) {
    return element.Attribute(attribute).value_or("");
}

// An absent or empty attribute leaves the flag untouched, so whatever the caller put there
// beforehand is the default.
void ReadInto(bool& flag, const XmlElement& element, std::string_view attribute) {
    if (const std::string text = TextOf(element, attribute); !text.empty())
        flag = Require(ParseBool(text), text);
}

// Serves both float and std::optional<float>, where assigning also makes the optional hold a
// value. Bools go to the overload above, as a non-template wins an equal match.
template <class Number>
void ReadInto(Number& number, const XmlElement& element, std::string_view attribute) {
    if (const std::string text = TextOf(element, attribute); !text.empty())
        number = Require(ParseFloat(text, NumberStyle::Any), text);
}

Value ParameterValue(const XmlElement& parameter) {
    const std::string type = TextOf(parameter, "type");
    const std::string& text = parameter.text;
    if (type == "string")
        return text;
    if (type == "bool")
        return Require(ParseBool(text), text);
    if (type == "float")
        return Require(ParseFloat(text, NumberStyle::Any), text);
    if (type == "int")
        return Require(ParseInt(text, NumberStyle::Any), text);
    // An unknown or missing type isn't an error: the parameter is kept under its key with a
    // default Value, and its text is dropped.
    return {};
}

template <class Node>
std::shared_ptr<Node> FindIn(const OrderedMap<std::string, std::shared_ptr<Node>>& nodes,
                             std::string_view key) {
    const auto* found = nodes.Find(key);
    return found ? *found : nullptr;
}

void ReadOptions(FlowOptions& options, const XmlElement& root) {
    ReadInto(options.clearActionQueue, root, "clearActionQueue");
    ReadInto(options.loadingDepth, root, "loadingDepth");
    ReadInto(options.overlayDepth, root, "overlayDepth");
    ReadInto(options.popupDepth, root, "popupDepth");
    ReadInto(options.popupDepthOffset, root, "popupDepthOffset");
    // Cleared first, so this option, unlike those above, doesn't carry over from the previous
    // graph when the attribute is absent.
    options.overlayOffset.reset();
    ReadInto(options.overlayOffset, root, "overlayOffset");
}

/// False while the view's base is not there yet, and for a key that is taken.
bool TryAddView(FlowGraph& graph, const XmlElement& element) {
    const std::string baseKey = TextOf(element, "base");
    const auto base = graph.FindView(baseKey);
    if (!baseKey.empty() && !base)
        return false;
    const auto view = std::make_shared<const ViewNode>(ViewNode::Read(element, base.get()));
    // A duplicate returns false as well, so its element stays pending and is tried again in the
    // next pass, if there is one.
    const bool added = graph.views.try_emplace(view->Key, view).second;
    if (!added)
        Log::Warning("A view with the key {} already exists", view->Key);
    return added;
}

FlowGraph ReadGraph(const XmlElement& root, const FlowOptions& options) {
    FlowGraph graph{.options = options};
    for (const XmlElement* element : root.Children("action")) {
        const auto action = std::make_shared<const ActionNode>(ActionNode::Read(*element));
        if (!graph.flowActions.try_emplace(action->Key, action).second)
            Log::Message("An action with the key {} already exists in the FlowManager", action->Key);
    }

    // A view may come before its base, so passes are repeated for as long as they add any.
    for (auto pending = root.Children("view"); !pending.empty();) {
        // With C based on B, B based on A, and the order C, B, A, the first pass adds A, the
        // second B and the third C. A missing or circular base ends in a pass that removes
        // nothing, which stops the loop; the views added so far remain in the graph.
        if (std::erase_if(pending, [&graph](const XmlElement* view) { return TryAddView(graph, *view); }) ==
            0) {
            Log::Error("There are remaining views to be added, however no more views can be qualified. "
                       "Fix your inheritance hierarchies!");
            break;
        }
    }
    return graph;
}

} // namespace

ActionNode ActionNode::Read(const XmlElement& element) {
    ActionNode action{.Key = TextOf(element, "key"), .View = TextOf(element, "view")};
    // Flags that the element doesn't set keep the defaults of the struct, which are true for
    // Reposition and Overlay.
    ReadInto(action.Loading, element, "loading");
    ReadInto(action.Popup, element, "popup");
    ReadInto(action.Reload, element, "reload");
    ReadInto(action.Reposition, element, "reposition");
    ReadInto(action.Overlay, element, "overlay");
    ReadInto(action.UnstackAllPopup, element, "unstackAllPopup");
    ReadInto(action.UnstackPreviousPopup, element, "unstackPreviousPopup");
    ReadInto(action.Queue, element, "queue");

    // Set before the document's parameters are read, so a parameter with the same key is reported
    // as a duplicate and can't replace it.
    action.Parameters[ACTION_PARAM] = action.Key;
    for (const XmlElement* parameter : element.Children("parameter")) {
        const std::string key = TextOf(*parameter, "key");
        if (!action.Parameters.try_emplace(key, ParameterValue(*parameter)).second)
            Log::Message("A parameter with the key {} already exists in the action {}", key, action.Key);
    }
    return action;
}

ViewNode ViewNode::Read(const XmlElement& element, const ViewNode* base) {
    // Stands in for a missing base, so that the fallbacks below yield the plain defaults without
    // further null checks.
    const ViewNode none;
    const ViewNode& inherited = base ? *base : none;
    const std::string exitsOnBack = TextOf(element, "exitsOnBack");

    ViewNode view;
    // The key is inherited too, so a derived view without its own would collide with its base in
    // TryAddView.
    view.Key = element.Attribute("key").value_or(inherited.Key);
    view.Name = element.Attribute("name").value_or(inherited.Name);
    view.DefaultAction = element.Attribute("defaultAction").value_or(inherited.DefaultAction);
    // Only the exact text "true" sets it; other text gives false and doesn't fail the load, unlike
    // the flags read through ReadInto.
    view.ExitsOnBack = exitsOnBack.empty() ? inherited.ExitsOnBack : exitsOnBack == "true";
    // The view's own name ranks above the base's context name: with a base context of "Menu", a
    // view named "Shop" that sets no contextName gets "Shop".
    view.ContextName =
        element.Attribute("contextName").value_or(element.Attribute("name").value_or(inherited.ContextName));
    // These three start from the struct's defaults and not from the base's values.
    ReadInto(view.OverlayOffset, element, "overlayOffset");
    ReadInto(view.TrackTelemetry, element, "trackTelemetry");
    ReadInto(view.ClearActionQueue, element, "clearActionQueue");

    // The view's own entries go in before the inherited ones. As the first of a key stays, this
    // order is what lets a view override its base, and each override logs a message. The base was
    // merged the same way, so one step brings in the whole chain.
    for (const XmlElement* parameter : element.Children("parameter"))
        view.AddParameter(TextOf(*parameter, "key"), ParameterValue(*parameter));
    for (const XmlElement* action : element.Children("action"))
        view.AddAction(std::make_shared<const ActionNode>(ActionNode::Read(*action)));
    for (const auto& [key, action] : inherited.Actions)
        view.AddAction(action);
    for (const auto& [key, value] : inherited.Parameters)
        view.AddParameter(key, value);
    return view;
}

void ViewNode::AddParameter(const std::string& key, Value value) {
    if (!Parameters.try_emplace(key, std::move(value)).second)
        Log::Message("A parameter with the key {} already exists in the view {}", key, Key);
}

void ViewNode::AddAction(std::shared_ptr<const ActionNode> action) {
    // The pointer is copied, not moved, because the key and the message still read through it.
    if (!Actions.try_emplace(action->Key, action).second)
        Log::Message("An action with the key {} already exists in the view {}", action->Key, Key);
}

// Null for an unknown key, upon which FlowManager falls back to the global actions.
std::shared_ptr<const ActionNode> ViewNode::GetAction(std::string_view key) const {
    return FindIn(Actions, key);
}

FlowGraph FlowGraph::Load(std::string_view path, const FlowOptions& previous) {
    // The root's values are read first and stand, as far as they were read, when something later fails.
    FlowOptions options = previous;
    try {
        const auto text = Resources::LoadText(path);
        if (!text)
            throw std::invalid_argument("There is no such resource.");
        const XmlElement root = XmlElement::Parse(*text);
        // Fills the local copy attribute by attribute. If popupDepth is malformed, the three
        // options before it have their new values, while popupDepth and those after it keep the
        // previous ones.
        ReadOptions(options, root);
        return ReadGraph(root, options);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", path, error.what());
        return {.options = options};
    }
}

std::shared_ptr<const ViewNode> FlowGraph::FindView(std::string_view key) const {
    return FindIn(views, key);
}

std::shared_ptr<const ActionNode> FlowGraph::FindGlobalAction(std::string_view key) const {
    return FindIn(flowActions, key);
}

} // namespace plumette
