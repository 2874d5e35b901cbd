/*
 * Lays out four text areas and an arrow around the place where the system's permission dialog
 * appears, asks for the camera, and closes on the answer. Layout happens in OnCreate, the request
 * in OnViewLoaded, and the answer comes back by method name to OnPermissionsComplete.
 */
#include "native/permissions/PermissionsGuide.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "framework/flow/FlowManager.h"
#include "game/scene/cameras/CameraManager.h"
#include "native/permissions/Permissions.h"

namespace plumette {
namespace {

// Used both to list the method and to request the answer, so the two names cannot drift apart.
constexpr const char* kAnswerMethod = "OnPermissionsComplete";
constexpr Vec2 kArrowOffset{-20, -40};

// Changes x and y only; z stays as the scene set it.
void MoveKeepingDepth(Transform& transform, Vec2 position) {
    transform.SetPosition({position, transform.Position().z});
}

void Place(BoxCollider& box, Vec2 center, Vec2 size) {
    MoveKeepingDepth(box.GetTransform(), center);
    box.Size = {size, 1};
}

} // namespace

void PermissionsGuide::Describe(Fields<PermissionsGuide>& fields) {
    using Self = PermissionsGuide;
    fields.Inherit<View>().Add("m_Arrow", &Self::m_Arrow);
    fields.Add("m_TopText", &Self::m_TopText).Add("m_BottomText", &Self::m_BottomText);
    fields.Add("m_LeftText", &Self::m_LeftText).Add("m_RightText", &Self::m_RightText);
    fields.Method("RequestMicPermission", &Self::RequestMicPermission)
        .Method(kAnswerMethod, &Self::OnPermissionsComplete);
}

void PermissionsGuide::OnCreate() {
    View::OnCreate();
    // The four text boxes must be assigned, since they are used without a test; the arrow may be
    // missing.
    PlaceTexts();
    if (m_Arrow)
        PlaceArrow();
    // Without a flow manager the view starts itself, so that the permission is still requested.
    if (FlowManager::IsInstanceNull())
        OnViewLoaded({});
}

void PermissionsGuide::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    const auto status = Permissions::GetDeviceStatus(Permissions::eMediaType::CAMERA);
    // Only an undecided camera is asked for. A granted or restricted one goes straight to the
    // closing step.
    if (status == Permissions::eStatusType::UNKNOWN)
        Permissions::RequestPermission(Permissions::eMediaType::CAMERA, Object().Name(), kAnswerMethod);
    else
        OnPermissionsComplete(EnumName(status));
}

void PermissionsGuide::RequestMicPermission() {
    Permissions::RequestPermission(Permissions::eMediaType::MIC, Object().Name(), kAnswerMethod);
}

// The answer is not read: a refusal closes the screen just as a grant does, and so does the answer
// to the microphone request.
void PermissionsGuide::OnPermissionsComplete(std::string_view /*result*/) {
    FlowManager::Instance().TriggerAction("CLOSE");
}

void PermissionsGuide::PlaceTexts() {
    const Camera& camera = *CameraManager::Instance().GUICamera();
    // Viewport (0, 0) and (1, 1) are opposite corners, so these are the visible edges in world
    // units.
    const Vec2 min = camera.ViewportToWorldPoint({0, 0, 0});
    const Vec2 max = camera.ViewportToWorldPoint({1, 1, 0});
    const Vec2 dialogMin = Permissions::NativePopupBounds.Min();
    const Vec2 dialogMax = Permissions::NativePopupBounds.Max();
    const float screenWidth = max.x - min.x;
    const float dialogHeight = dialogMax.y - dialogMin.y;

    // Each box fills the gap between a screen edge and the dialog. With max.y 100 and dialogMax.y
    // 60, the top one is centred at 80 and is 40 high. The sizes stay positive only while the
    // dialog lies inside the view.
    Place(*m_TopText, {0, (max.y + dialogMax.y) / 2}, {screenWidth, max.y - dialogMax.y});
    Place(*m_BottomText, {0, (min.y + dialogMin.y) / 2}, {screenWidth, dialogMin.y - min.y});
    Place(*m_LeftText, {(min.x + dialogMin.x) / 2, 0}, {dialogMin.x - min.x, dialogHeight});
    Place(*m_RightText, {(max.x + dialogMax.x) / 2, 0}, {max.x - dialogMax.x, dialogHeight});
}

void PermissionsGuide::PlaceArrow() {
    const Bounds& button = Permissions::NativeOkButtonBounds;
    // The arrow sits 20 units left of and 40 below the button's minimum corner.
    const Vec2 position = Vec2(button.Min()) + kArrowOffset;
    MoveKeepingDepth(*m_Arrow, position);
    // Turns the arrow's up axis from its own position towards the button's centre.
    m_Arrow->SetUp({Vec2(button.center) - position, 0});
}

} // namespace plumette
