#pragma once

#include "engine/input/Collider.h"
#include "framework/core/Observer.h"
#include "toolkit/touch/TouchComponents.h"

namespace plumette {

class UIButton;

/// A window, its own box collider, through which one long object is dragged and flicked along an axis.
/// The content is cut off at the window's two edges. Observers get a TouchPhase: Began, Moved or Ended.
class ScrollableView : public Subject, public ITouchable {
public:
    static void Describe(Fields<ScrollableView>& fields);

    // World coordinates along the axis.
    float GetScrollViewTopOrLeft() const { return EdgeOf(Window(), -1); }
    float GetScrollViewBottomOrRight() const { return EdgeOf(Window(), +1); }
    float GetScrollingObjectTopOrLeft() const { return EdgeOf(Content(), -1); }
    float GetScrollingObjectBottomOrRight() const { return EdgeOf(Content(), +1); }

    void SnapTopOrLeft() { Snap(-1); }
    void SnapBottomOrRight() { Snap(+1); }
    void MoveWithDelta(float delta);
    /// Brings the content's clipping up to date.
    virtual void Refresh();

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    virtual void ClipBoxToScreen();

private:
    int Axis() const { return m_IsVertical ? 1 : 0; }
    float Run() const { return m_IsVertical ? -1 : 1; }
    BoxCollider& Window() const;
    BoxCollider& Content() const;
    /// Side -1 is the top or left.
    float EdgeOf(const BoxCollider& box, float side) const;
    void Snap(float side);
    void Coast();

    Ref<SceneObject> m_ScrollingObject;
    std::vector<Ref<UIButton>> m_ButtonsToCancelOnMove;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_IsVertical = true;
    bool m_IsClipBoxToScreen = false;
    Ref<Transform> m_ParentRoot;
    bool m_HandleMultiTouches = true;
    std::string m_VerticalClipShader = "Velto Studios/Clip Height Alpha";
    std::string m_HorizontalClipShader = "Velto Studios/Clip Width Alpha";
    std::string m_VerticalTextClipShader = "Velto Studios/Clipped Height 3D Text Shader";
    std::string m_HoriontalTextClipShader = "Velto Studios/Clipped Width 3D Text Shader";

    std::optional<TouchableComponent> m_TouchableComponent;
    Vec2 m_LastTouchPosition{};
    double m_LastTouchTime = 0;
    bool m_IsDragging = false;
    bool m_IsAutoMoving = false;
    float m_DragSpeed = 0;
    // As they were at the last refresh.
    Vec3 m_LastPosition{};
    Bounds m_ContentBox;
};

} // namespace plumette
