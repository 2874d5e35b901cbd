/*
 * Lists each element with its object's rectangle while it is enabled, which is how FindElement and
 * the rectangle's change notices reach it, and marks the layout dirty on both occasions.
 */
#include "engine/canvas/Element.h"

#include "engine/canvas/layout/Layout.h"

namespace plumette::canvas {

AnchoredRect& Element::GetRect() const {
    if (!m_Rect)
        m_Rect = &AnchoredRect::Of(Object());
    return *m_Rect;
}

void Element::MarkLayoutDirty() const {
    if (IsActiveAndEnabled())
        Layout::MarkDirty(GetRect());
}

void Element::OnEnable() {
    GetRect().m_Elements.push_back(this);
    MarkLayoutDirty();
}

void Element::OnDisable() {
    if (!m_Rect)
        return;
    std::erase(m_Rect->m_Elements, this);
    Layout::MarkDirty(*m_Rect);
}

} // namespace plumette::canvas
