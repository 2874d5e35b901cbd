#pragma once

#include "engine/canvas/Element.h"

namespace plumette {

/// Reports the layout pass that follows each time it is enabled, and each ForceRebuild.
class CanvasElementEvents : public canvas::Element {
public:
    /// Lays its rectangle out at once, and reports after this frame's pass.
    void ForceRebuild();

    Event<> Rebuilt;
    Event<> LayoutCompleted;
    Event<> GraphicUpdateCompleted;

protected:
    void OnEnable() override;

private:
    void AwaitLayout();
    void Report();

    bool m_IsWaiting = false;
};

} // namespace plumette
