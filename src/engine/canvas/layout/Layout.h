#pragma once

#include "engine/canvas/Element.h"

/// Lays out, after the late frame, the rectangles in which something has changed, and no others.
namespace plumette::canvas::Layout {

void MarkDirty(AnchoredRect& rect);
/// Calls back once, when the next update has laid everything out.
void AfterUpdate(Callback<> callback);

/// Lays out what is dirty now, without waiting for the frame to do it.
void Update();
/// Lays out this rectangle and those under it now.
void Rebuild(AnchoredRect& root);

/// What a rectangle asks for, with nothing left negative. Its LayoutElement comes first, then its fixed
/// size, then the most that any of its other elements needs.
Extent Measure(const AnchoredRect& rect, Axis axis);

/// How many trees have been laid out in this run.
int RebuildCount();

} // namespace plumette::canvas::Layout
