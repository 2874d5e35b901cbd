#pragma once

#include "game/scene/layout/Alignment.h"

namespace plumette {

class Camera;

/// Keeps an object in its place relative to the edges of the view, whatever size the view is.
/// Author the object for 1024x768 and add `RepositionToResizeCam: {m_UseAbsolutePosition: true}`.
class RepositionToResizeCam : public Component {
public:
    static void Describe(Fields<RepositionToResizeCam>& fields);
    /// The part of the screen's width and height that is left when each inset is mirrored.
    static Vec2 GetSafeAreaRatiosForSymmetricInsets();

    virtual void Refresh() { Refresh(false); }
    virtual void Refresh(bool forceReposition);

    Event<> PositionUpdated;

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnCreate() override;
    void OnFrame() override { Refresh(); }

    virtual void Setup();
    virtual Vec3 GetNewPosition(float screenWidth, float screenHeight) const;
    virtual bool ShouldReposition() const { return true; }
    void Reposition() { Reposition(m_ScreenSize.x, m_ScreenSize.y); }
    void Reposition(float screenWidth, float screenHeight);

    /// The GUI camera unless given.
    Ref<Camera> m_Camera;
    eAxis m_RepositionAxis = eAxis::X_AND_Y;
    Vec2 m_DefaultSize{1024, 768};
    float m_TweakOffset = 0;
    /// Whether it keeps its distance from the nearest edge, rather than moving in proportion.
    bool m_UseAbsolutePosition = false;
    bool m_RespectSafeArea = false;

    /// The size of the view that it was last placed for, in world units.
    Vec2 m_ScreenSize{};
    Vec3 m_StartPosition{};
    bool m_Initialized = false;
};

} // namespace plumette
