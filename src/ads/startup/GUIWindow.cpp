/*
 * Lays out a centred window and, each late frame, switches the game's touch handling and event
 * system off while the first touch is inside it and on again otherwise.
 */
#include "ads/startup/GUIWindow.h"

#include "engine/canvas/controls/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/elements/VUIImage.h"

namespace plumette {

void GUIWindow::OnCreate() {
    const auto screen = Vec2(Screen::Size());
    const float width = screen.x / SIZE_DIVISOR, height = screen.y / SIZE_DIVISOR;
    // A screen of 1300 by 2600 gives a window of 1000 by 2000 at x 150, y 100.
    s_WindowRect = {(screen.x - width) * 0.5f, TOP_EDGE, width, height};
    if (!s_Background)
        s_Background = Texture::Create(Image(1, 1, Color{0, 0, 0, BACKGROUND_ALPHA}));
}

void GUIWindow::OnDestroy() {
    // Without this, a window destroyed under a finger would leave the game's touches off.
    EnableTouches();
}

void GUIWindow::OnLateFrame() {
    const auto touches = Input::Touches();
    DrawWindow(touches.empty() ? std::nullopt : std::optional(touches.front().position));
}

void GUIWindow::DrawWindow(std::optional<Vec2> pointer) {
    // Kept, so that EnableTouches switches on the same system that was switched off.
    if (!s_EventSystem)
        s_EventSystem = canvas::EventSystem::Current();
    // The rectangle's top edge is measured from the top of the screen.
    const bool isOver =
        pointer && s_WindowRect.Contains({pointer->x, static_cast<float>(Screen::Height()) - pointer->y});
    // With a height of 2600, a pointer at y 2400 is 200 below the top, so inside a window that
    // starts at 100.
    if (isOver)
        DisableTouches();
    else
        EnableTouches();
    DrawConsoleWindow(0);
}

void GUIWindow::DrawConsoleWindow(int /*id*/) {
    if (VUIImage* image = BackgroundImage();
        image && (!image->GetSprite() || image->GetSprite()->texture != s_Background)) {
        // Reached only when the image shows something else, not on every frame.
        image->SetTexture(s_Background);
        image->SetColor(Color::White());
    }
    s_FontSize = std::min(Screen::Width(), Screen::Height()) / 40;
}

void GUIWindow::DisableTouches() {
    // Only a change of state gets through, so a window that blocked nothing never switches touches
    // on.
    if (m_IsBlockingTouches)
        return;
    if (!TouchManager::IsInstanceNull())
        TouchManager::Instance().SetIsHandlingTouches(false);
    if (s_EventSystem)
        s_EventSystem->SetEnabled(false);
    m_IsBlockingTouches = true;
}

void GUIWindow::EnableTouches() {
    if (!m_IsBlockingTouches)
        return;
    if (!TouchManager::IsInstanceNull())
        TouchManager::Instance().SetIsHandlingTouches(true);
    if (s_EventSystem)
        s_EventSystem->SetEnabled(true);
    m_IsBlockingTouches = false;
}

} // namespace plumette
