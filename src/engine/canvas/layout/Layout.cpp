/*
 * Collects the rectangles that have changed and lays out the trees they belong to. MarkDirty
 * queues the root of a change, Update takes the queue and calls Rebuild on each root that no other
 * queued one covers, and Rebuild repeats Arrange until the sizes stay the same. The queue, the
 * waiting callbacks and the tree being rebuilt sit in one shared State, whose creation at first
 * use also registers Update with the world.
 */
#include "engine/canvas/layout/Layout.h"

#include "base/ScopeExit.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/scene/World.h"

namespace plumette::canvas::Layout {
namespace {

/// Sizes can depend on one another, as a square cell's width on its height. This ends any that never settle.
constexpr int kMostPasses = 4;

struct State {
    State() { World::AddSystem(Phase::Layout, &Update); }

    std::vector<Ref<AnchoredRect>> dirty;
    std::vector<Callback<>> waiting;
    Ref<SceneObject> rebuilding;
    int rebuildCount = 0;
};

State& Get() {
    // Never deleted, so calls made while the program shuts down still find it.
    static auto& state = *new State;
    return state;
}

/// The highest rectangle whose layout depends on this one.
AnchoredRect& RootOf(AnchoredRect& rect) {
    // The climb ends at the first parent without a LayoutGroup, even if there is one higher up.
    AnchoredRect* parent = rect.ParentRect();
    return parent && FindElement<LayoutGroup>(*parent) ? RootOf(*parent) : rect;
}

// The order matters: a rectangle first fits itself, then places its children in the size that
// results, and only then do the children do the same. `sizes` records each result for Rebuild to
// compare.
void Arrange(const AnchoredRect& rect, Axis axis, std::vector<float>& sizes) {
    const std::vector<Element*> elements = rect.Elements();
    for (Element* element : elements)
        element->FitSelf(axis);
    for (Element* element : elements)
        element->ArrangeChildren(axis);
    sizes.push_back(rect.Size()[axis]);
    for (const AnchoredRect* child : rect.ChildRects())
        Arrange(*child, axis, sizes);
}

} // namespace

void MarkDirty(AnchoredRect& rect) {
    if (!rect.Object().IsActiveInHierarchy())
        return;
    State& state = Get();
    AnchoredRect& root = RootOf(rect);
    // Changes inside the tree that Rebuild is working on are not queued, since its own passes pick
    // them up. Queueing them would make layouts cause further layouts.
    const bool isBeingRebuilt = state.rebuilding && root.Object().IsUnder(*state.rebuilding);
    if (!isBeingRebuilt && std::ranges::find(state.dirty, &root) == state.dirty.end())
        state.dirty.emplace_back(&root);
}

void AfterUpdate(Callback<> callback) {
    Get().waiting.push_back(std::move(callback));
}

void Update() {
    State& state = Get();
    for (int pass = 0; pass < kMostPasses && !(state.dirty.empty() && state.waiting.empty()); ++pass) {
        // The list is taken out first, so that what gets marked during a rebuild goes into a fresh
        // list for the next pass. Anything left after the last pass waits for the next Update.
        const auto dirty = std::exchange(state.dirty, {});
        for (AnchoredRect* rect : dirty) {
            if (!rect || !rect->Object().IsActiveInHierarchy())
                continue;
            const auto covers = [rect](const AnchoredRect* other) {
                return other && other != rect && rect->Object().IsUnder(other->Object());
            };
            // A rectangle under another dirty one is laid out along with it. The root is looked up
            // again, as the parents may have changed since the marking.
            if (std::ranges::none_of(dirty, covers))
                Rebuild(RootOf(*rect));
        }
        // Callbacks run after the rebuilds of this pass. What they mark dirty or add here is
        // handled in the next one.
        for (const Callback<>& callback : std::exchange(state.waiting, {}))
            callback();
    }
}

void Rebuild(AnchoredRect& root) {
    State& state = Get();
    ++state.rebuildCount;
    // Rebuild can be called within another, so the outer tree is put back at the end.
    const Ref<SceneObject> outer = std::exchange(state.rebuilding, &root.Object());
    const ScopeExit restore([&] { state.rebuilding = outer; });

    std::vector<float> before;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        std::vector<float> sizes;
        for (const Axis axis : kBothAxes)
            Arrange(root, axis, sizes);
        // The first pass compares with an empty list, so a tree takes at least two passes, the
        // second to confirm the first.
        if (std::exchange(before, sizes) == sizes)
            break;
    }
}

Extent Measure(const AnchoredRect& rect, Axis axis) {
    // Starting at 0 makes an element that answers -1 count for nothing.
    Extent extent{0, 0, 0};
    for (Element* element : rect.Elements()) {
        const Extent own = element->Measure(axis);
        extent = {std::max(extent.min, own.min), std::max(extent.preferred, own.preferred),
                  std::max(extent.flexible, own.flexible)};
    }
    if (const auto fixed = rect.FixedSize(axis))
        extent = {*fixed, *fixed, 0};
    if (const auto* element = FindElement<LayoutElement>(rect))
        extent = element->Override(axis, extent);
    // A minimum of 80 with a preferred size of 50 gives 80 for both.
    extent.preferred = std::max(extent.preferred, extent.min);
    return extent;
}

int RebuildCount() {
    return Get().rebuildCount;
}

} // namespace plumette::canvas::Layout
