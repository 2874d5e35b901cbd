#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace plumette {

class Texture;
class VUIImage;

namespace canvas {
class EventSystem;
}

/// In screen pixels, with the top edge measured from the top of the screen.
struct GUIWindowRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

/// Base of the on-screen debug consoles of advertising: a window of a fixed share of the screen that keeps
/// the game's touches from whatever lies under it. Nothing in the shipped game creates one.
class GUIWindow : public Component {
public:
    using Rect = GUIWindowRect;

    static constexpr float SIZE_DIVISOR = 1.3f;
    static constexpr float TOP_EDGE = 100;
    static constexpr float BACKGROUND_ALPHA = 0.7f;

    static const Rect& WindowRect() { return s_WindowRect; }
    /// One pixel of black at BACKGROUND_ALPHA, which the content stretches over the whole window.
    static const std::shared_ptr<Texture>& Background() { return s_Background; }
    static int FontSize() { return s_FontSize; }
    bool IsBlockingTouches() const { return m_IsBlockingTouches; }

    /// Draws one pass: blocks touches while the pointer, in pixels from the bottom left, is over the window.
    void DrawWindow(std::optional<Vec2> pointer);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    /// The window's content; a derived console draws its own after calling this.
    virtual void DrawConsoleWindow(int id);
    virtual void EnableTouches();
    virtual void DisableTouches();
    /// Where the window's background is shown; none for a window without content of its own.
    virtual VUIImage* BackgroundImage() { return nullptr; }

private:
    // Shared by every window.
    static inline int s_FontSize = 16;
    static inline Rect s_WindowRect;
    static inline std::shared_ptr<Texture> s_Background;
    static inline Ref<canvas::EventSystem> s_EventSystem;

    bool m_IsBlockingTouches = false;
};

} // namespace plumette
