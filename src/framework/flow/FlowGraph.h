#pragma once

// The flow graph: every screen, and the named actions that lead from one to another.

#include "base/Value.h"

#include <memory>

namespace plumette {

struct XmlElement;

/// A named transition.
struct ActionNode {
    static constexpr const char* ACTION_PARAM = "ACTION";
    static constexpr const char* FROM_PARAM = "FROM";

    static ActionNode Read(const XmlElement& element);

    std::string Key;
    /// The target's key. With none, the top view closes and the one below gains the focus.
    std::string View;
    /// Behind the loading screen, with the old views unloaded first.
    bool Loading = false;
    bool Popup = false;
    /// Loads the target again even when it is on the stack.
    bool Reload = false;
    bool Reposition = true;
    bool Overlay = true;
    bool UnstackAllPopup = false;
    bool UnstackPreviousPopup = false;
    /// Held until the running change ends, where other actions are dropped.
    bool Queue = false;
    ValueTable Parameters;
};

/// One screen.
struct ViewNode {
    static constexpr float OVERLAY_OFFSET = 1;

    static ViewNode Read(const XmlElement& element, const ViewNode* base);

    // The first of a key stays.
    void AddParameter(const std::string& key, Value value);
    void AddAction(std::shared_ptr<const ActionNode> action);
    std::shared_ptr<const ActionNode> GetAction(std::string_view key) const;
    const Value* GetParameter(std::string_view key) const { return Parameters.Find(key); }

    std::string Key;
    /// Of its scene, and of the object in it that has the View.
    std::string Name;
    float OverlayOffset = OVERLAY_OFFSET;
    /// What the back key fires.
    std::string DefaultAction;
    bool ExitsOnBack = false;
    bool TrackTelemetry = true;
    bool ClearActionQueue = false;
    std::string ContextName;
    ValueTable Parameters;
    OrderedMap<std::string, std::shared_ptr<const ActionNode>> Actions;
};

/// What the document's root element sets.
struct FlowOptions {
    bool clearActionQueue = true;
    float loadingDepth = -75;
    float overlayDepth = -2.9f;
    float popupDepth = -3;
    float popupDepthOffset = -1;
    std::optional<float> overlayOffset;
};

struct FlowGraph {
    /// Reads a resource. Any mistake in it is logged and gives an empty graph.
    /// Options that the document does not set keep their `previous` values.
    static FlowGraph Load(std::string_view path, const FlowOptions& previous = {});

    std::shared_ptr<const ViewNode> FindView(std::string_view key) const;
    std::shared_ptr<const ActionNode> FindGlobalAction(std::string_view key) const;

    OrderedMap<std::string, std::shared_ptr<const ViewNode>> views;
    OrderedMap<std::string, std::shared_ptr<const ActionNode>> flowActions;
    FlowOptions options;
};

} // namespace plumette
