#pragma once

// Debug markers. They are drawn only by an authoring view, so in the game just their timers run.

#include "engine/input/Collider.h"
#include "framework/core/Singleton.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class Camera;

/// What an authoring view offers the markers to draw with, in world space.
class IGizmoPainter {
public:
    virtual void DrawSphere(Vec3 centre, float radius, Color color) = 0;
    virtual void DrawLine(Vec3 from, Vec3 to, Color color) = 0;

protected:
    ~IGizmoPainter() = default;
};

class Gizmo : public Component {
public:
    static void Describe(Fields<Gizmo>& fields);

    void Hide(float hiddenTime = 0.5f);
    bool IsHidden() const { return m_IsHidden; }
    void DestroyGizmo() { Destroy(&Object()); }
    void OnDrawGizmos(IGizmoPainter& painter, const Camera* camera) const;

    static inline std::vector<Ref<Camera>> IgnoredCameras;
    bool IsAutoDestroy = true;
    float AutoDestroyDelay = 1;
    plumette::Color Color = plumette::Color::Clear();

protected:
    void OnStart() override;
    void OnFrame() override;
    virtual void Draw(IGizmoPainter& /*painter*/) const {}

private:
    void Show() { m_IsHidden = false; }

    bool m_IsHidden = false;
    Timer m_HideTimer;
    Timer m_AutoDestroyTimer;
};

class GizmoDot : public Gizmo {
public:
    static void Describe(Fields<GizmoDot>& fields);

    float Radius = 5;
    Vec3 Position{};

protected:
    void Draw(IGizmoPainter& painter) const override { painter.DrawSphere(Position, Radius, Color); }
};

class GizmoLine : public Gizmo {
public:
    static void Describe(Fields<GizmoLine>& fields);

    Vec3 BeginPosition{};
    Vec3 EndPosition{};

protected:
    void Draw(IGizmoPainter& painter) const override { painter.DrawLine(BeginPosition, EndPosition, Color); }
};

/// Outlines a collider at its position, without its turn or scale.
class GizmoPolygon : public Gizmo {
public:
    static void Describe(Fields<GizmoPolygon>& fields);

    Ref<PolygonCollider2D> Pollygon2D;

protected:
    void Draw(IGizmoPainter& painter) const override;
};

/// Where code asks for a marker. Outside an authoring view none is made, so calls may be left in.
class GizmoManager : public SingletonComponent<GizmoManager> {
public:
    virtual Ref<GizmoDot> DrawGizmoDot(Vec3 /*position*/, Color, float /*radius*/) { return nullptr; }
    virtual Ref<GizmoLine> DrawGizmoLine(Vec3 /*begin*/, Vec3 /*end*/, Color) { return nullptr; }
    virtual Ref<GizmoPolygon> DrawPolygon(const PolygonCollider2D&, Color) { return nullptr; }
};

} // namespace plumette
