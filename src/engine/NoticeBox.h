#pragma once

#include "engine/render/Image.h"
#include "engine/text/TextLayout.h"

#include <string>
#include <string_view>

namespace plumette {

/// A message and an OK button, drawn by the game itself with its own fonts: the desktop's own boxes draw
/// with the window system's fonts, which stop at the first letter that they lack. It needs no GPU.
class NoticeBox {
public:
    /// Throws when the game's fonts are missing.
    explicit NoticeBox(std::string_view message);

    IVec2 Size() const { return m_Size; }
    /// In pixels from the bottom left, as the picture's rows run.
    const Rect& Button() const { return m_Button; }
    const TextLayout& Message() const { return m_Message; }
    /// Where the message's top left corner lies.
    Vec2 MessageCorner() const { return m_MessageCorner; }

    Image Draw(bool buttonHeld = false) const;

private:
    TextLayout m_Message;
    TextLayout m_Label;
    Image m_Icon;
    IVec2 m_Size{};
    Vec2 m_MessageCorner{};
    Rect m_Button;
};

/// Shows the box in a small window of its own, titled `title`, until its button is clicked, Return or
/// Escape is pressed or the window is closed. False when the box or the window cannot be made. It needs no
/// window of the game's.
bool ShowNoticeBox(const std::string& title, std::string_view message);

} // namespace plumette
