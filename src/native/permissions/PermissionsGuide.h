#pragma once

#include "framework/flow/View.h"

namespace plumette {

class BoxCollider;

/// A screen that frames the system's dialog with guidance while it asks for the camera, and then closes.
class PermissionsGuide : public View {
public:
    static void Describe(Fields<PermissionsGuide>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void RequestMicPermission();
    void OnPermissionsComplete(std::string_view result);

protected:
    void OnCreate() override;

private:
    void PlaceTexts();
    void PlaceArrow();

    Ref<Transform> m_Arrow;
    Ref<BoxCollider> m_TopText;
    Ref<BoxCollider> m_LeftText;
    Ref<BoxCollider> m_RightText;
    Ref<BoxCollider> m_BottomText;
};

} // namespace plumette
