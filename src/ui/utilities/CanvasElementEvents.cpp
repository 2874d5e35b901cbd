/*
 * Waits for the layout update after an enable or a forced rebuild, then raises its three events in
 * a fixed order.
 */
#include "ui/utilities/CanvasElementEvents.h"

#include "engine/canvas/layout/Layout.h"

namespace plumette {

void CanvasElementEvents::ForceRebuild() {
    canvas::Layout::Rebuild(GetRect());
    AwaitLayout();
}

void CanvasElementEvents::OnEnable() {
    Element::OnEnable();
    AwaitLayout();
}

void CanvasElementEvents::AwaitLayout() {
    // Several requests before the update share one report.
    if (!std::exchange(m_IsWaiting, true))
        canvas::Layout::AfterUpdate({this, &CanvasElementEvents::Report});
}

void CanvasElementEvents::Report() {
    // Cleared first, so a listener may call ForceRebuild and get another report.
    m_IsWaiting = false;
    if (!IsActiveAndEnabled())
        return;
    Rebuilt();
    LayoutCompleted();
    GraphicUpdateCompleted();
}

} // namespace plumette
