/*
 * Adapts layout to the device in three ways: grid cells by a parent's width, scale by orientation,
 * and anchors by the safe area. The grid scaler records the original sizes when enabled,
 * recomputes them whenever its rectangle changes, and puts them back when disabled. The other two
 * act once, in OnCreate.
 */
#include "ui/utilities/Scalers.h"

#include "engine/render/Screen.h"
#include "native/device/ScreenSafeArea.h"

namespace plumette {

void GridLayoutGroupScaler::Describe(Fields<GridLayoutGroupScaler>& fields) {
    fields.Add("m_ParentRectTransform", &GridLayoutGroupScaler::m_ParentRectTransform);
}

void GridLayoutGroupScaler::OnRectChanged() {
    // The rectangle may change before OnEnable has found the grid, and zero columns would divide
    // by zero below.
    if (!m_LayoutGroup || !m_ParentRectTransform || m_LayoutGroup->Columns() < 1)
        return;
    const float columns = static_cast<float>(m_LayoutGroup->Columns());
    // For a width of 600, 3 columns and a spacing of 20, the side is 200 - 20 * 3 / 2 = 170.
    const float side = m_ParentRectTransform->Width() / columns - m_LayoutGroup->Spacing().x * columns / 2;
    m_LayoutGroup->SetCellSize(Vec2(side));
    // Spacing grows with the cells: a first size of 100 and spacing of 20 give 34 for a side of
    // 170. The check avoids dividing by zero.
    if (m_InitialCellSize.x > 0)
        m_LayoutGroup->SetSpacing(m_InitialSpacing * (side / m_InitialCellSize.x));
}

void GridLayoutGroupScaler::OnEnable() {
    Element::OnEnable();
    m_LayoutGroup = GetComponent<canvas::Grid>();
    if (!m_LayoutGroup)
        return;
    // Zero means not yet recorded, so enabling again keeps the first values.
    if (m_InitialCellSize == Vec2())
        m_InitialCellSize = m_LayoutGroup->CellSize();
    if (m_InitialSpacing == Vec2())
        m_InitialSpacing = m_LayoutGroup->Spacing();
    // The rectangle may have its final size already.
    OnRectChanged();
}

void GridLayoutGroupScaler::OnDisable() {
    Element::OnDisable();
    if (!m_LayoutGroup)
        return;
    m_LayoutGroup->SetCellSize(m_InitialCellSize);
    m_LayoutGroup->SetSpacing(m_InitialSpacing);
}

void OrientationSpecificScaler::Describe(Fields<OrientationSpecificScaler>& fields) {
    fields.Add("m_Orientation", &OrientationSpecificScaler::m_Orientation);
    fields.Add("m_Scale", &OrientationSpecificScaler::m_Scale);
}

void OrientationSpecificScaler::OnCreate() {
    const IVec2 screen = Screen::Size();
    // Both comparisons are strict, so a square screen matches neither orientation and stays
    // unscaled.
    if (m_Orientation == eOrientation::PORTRAIT ? screen.x < screen.y : screen.x > screen.y)
        GetTransform().SetLocalScale(GetTransform().LocalScale() * m_Scale);
}

void SafeAreaPadding::OnCreate() {
    auto& rect = canvas::AnchoredRect::Of(Object());
    const Vec2 insets = ScreenSafeArea::NormalizedSymmetricInsets();
    // Anchors are fractions of the parent: an inset of 0.05 turns a span of 0 to 1 into 0.05 to
    // 0.95.
    rect.SetAnchors(rect.AnchorMin() + insets, rect.AnchorMax() - insets);
}

} // namespace plumette
