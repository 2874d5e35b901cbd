#pragma once

#include "game/scene/layout/ScreenScalers.h"

namespace plumette {

/// Pins the hub button's container to a corner or an edge of the object that it is on, by half the button's
/// size: its scale, times the box of its collider when it has one.
class VeltoNetworkHubButtonUIAnchorScale : public ScaleByDeviceScreenSize {
public:
    enum class eScreenPosition {
        TOP_LEFT = 0,
        TOP_RIGHT = 1,
        BOTTOM_RIGHT = 2,
        BOTTOM_LEFT = 3,
        RIGHT_EDGE = 4,
        LEFT_EDGE = 5,
        TOP_EDGE = 6,
        BOTTOM_EDGE = 7
    };
    BOOST_DESCRIBE_NESTED_ENUM(eScreenPosition, TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, RIGHT_EDGE,
                               LEFT_EDGE, TOP_EDGE, BOTTOM_EDGE)

    static void Describe(Fields<VeltoNetworkHubButtonUIAnchorScale>& fields);

    void UpdateScale() override;

    eScreenPosition m_ScreenPosition = eScreenPosition::BOTTOM_LEFT;
    Ref<SceneObject> m_VeltoNetworkHubButtonContainer;
    Ref<SceneObject> m_VeltoNetworkHubButtonTransform;
};

} // namespace plumette
