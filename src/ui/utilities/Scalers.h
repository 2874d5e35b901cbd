#pragma once

// Components that fit a part of a screen to the device.

#include "engine/canvas/layout/LayoutGroups.h"

namespace plumette {

/// Keeps the cells of a grid with a fixed number of columns square, and in step with a parent's width.
class GridLayoutGroupScaler : public canvas::Element {
public:
    static void Describe(Fields<GridLayoutGroupScaler>& fields);

    void OnRectChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<canvas::AnchoredRect> m_ParentRectTransform;
    Ref<canvas::Grid> m_LayoutGroup;
    Vec2 m_InitialCellSize{};
    Vec2 m_InitialSpacing{};
};

/// Scales its object once, when the screen has the chosen orientation.
class OrientationSpecificScaler : public Component {
public:
    enum class eOrientation { LANDSCAPE, PORTRAIT };
    BOOST_DESCRIBE_NESTED_ENUM(eOrientation, LANDSCAPE, PORTRAIT)

    static void Describe(Fields<OrientationSpecificScaler>& fields);

protected:
    void OnCreate() override;

private:
    eOrientation m_Orientation = eOrientation::LANDSCAPE;
    Vec3 m_Scale{1};
};

/// Draws the anchors of its rectangle in, once, to clear any notch.
class SafeAreaPadding : public Component {
protected:
    void OnCreate() override;
};

} // namespace plumette
