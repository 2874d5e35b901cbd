#include "crosspromo/startup/VeltoNetworkHubButtonUIAnchorScale.h"

#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Veltolog.h"

namespace plumette {

void VeltoNetworkHubButtonUIAnchorScale::Describe(Fields<VeltoNetworkHubButtonUIAnchorScale>& fields) {
    using Self = VeltoNetworkHubButtonUIAnchorScale;
    fields.Inherit<ScaleByDeviceScreenSize>().Add("m_ScreenPosition", &Self::m_ScreenPosition);
    fields.Add("m_VeltoNetworkHubButtonContainer", &Self::m_VeltoNetworkHubButtonContainer);
    fields.Add("m_VeltoNetworkHubButtonTransform", &Self::m_VeltoNetworkHubButtonTransform);
}

void VeltoNetworkHubButtonUIAnchorScale::UpdateScale() {
    if (!m_VeltoNetworkHubButtonContainer || !m_VeltoNetworkHubButtonTransform) {
        Veltolog::LogError("VeltoNetworkHubButton: the button and/or its container are not set.");
        return;
    }
    Transform& container = m_VeltoNetworkHubButtonContainer->GetTransform();
    const Transform& button = m_VeltoNetworkHubButtonTransform->GetTransform();
    container.SetLocalPosition({});
    // Half the button's scale is half its size only for a picture one unit across. Ours are drawn in pixels,
    // and half the scale alone would leave three quarters of the badge beyond the corner; the collider's box
    // gives the size in units.
    Vec2 size = button.LocalScale();
    if (const Ref<Collider> collider = m_VeltoNetworkHubButtonTransform->GetComponent<Collider>())
        size *= Vec2(collider->LocalBounds().size);
    const float w = size.x / 2, h = size.y / 2, z = button.Position().z;
    Vec2 place{};
    switch (m_ScreenPosition) {
    case eScreenPosition::TOP_LEFT: place = {w, -h}; break;
    case eScreenPosition::TOP_RIGHT: place = {-w, -h}; break;
    case eScreenPosition::BOTTOM_RIGHT: place = {-w, h}; break;
    case eScreenPosition::BOTTOM_LEFT: place = {w, h}; break;
    case eScreenPosition::RIGHT_EDGE: place = {-w, 0}; break;
    case eScreenPosition::LEFT_EDGE: place = {w, 0}; break;
    case eScreenPosition::TOP_EDGE: place = {0, -h}; break;
    case eScreenPosition::BOTTOM_EDGE: place = {0, h}; break;
    }
    // Along the container's own plane, at the button's depth.
    container.SetLocalPosition({place.x, place.y, 0});
    container.SetPosition({container.Position().x, container.Position().y, z});
    if (!m_ScreenSizeData.empty())
        ScaleByDeviceScreenSize::UpdateScale();
}

} // namespace plumette
